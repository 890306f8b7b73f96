#include "UI/Qan/QNArrowDetail.h"

#include <algorithm>

#include "UI/Qan/Panels.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"

namespace qan {
namespace {

constexpr float kPadding = 12;
constexpr float kMinHeight = 70;
/// How far the arrow reaches into the box, to hide the rim there.
constexpr float kOverlap = 3;
constexpr float kFromCorner = 25;
constexpr int kContentZ = 1;
constexpr int kArrowZ = 2;

/// The picture points left, and is anchored at one end of its base.
struct ArrowPlace {
    float anchorY;
    float rotation;
    Vec2 position;
};

}  // namespace

QNArrowDetail::QNArrowDetail(Node* content) {
    m_container = addChild(create<Node>());
    m_arrow = addChild(create<Sprite>("ui_arrowdetail2.png"), kArrowZ);
    setSize({});
    setContentNode(content);
    // Keeps the touches on the box from what lies below. The box holds only words, so the area may follow it.
    addChild(create<TouchArea>(kTopTouchPriority))->setHitTest([this](Vec2 world) {
        return containsWorldPoint(world);
    });
}

void QNArrowDetail::setContentNode(Node* content) {
    if (!content) return;
    const Size padded{content->size().width + 2 * kPadding, content->size().height + 2 * kPadding};
    const Size box{padded.width, std::max(padded.height, kMinHeight)};
    m_container->removeAllChildren();
    m_container->setSize(box);
    m_container->addChild(content, kContentZ)->setPosition({kPadding, kPadding + box.height - padded.height});
    addPanel(*m_container, "ui_arrowdetail1.png", {{}, box});
    setArrowPos(m_arrowPos);
}

void QNArrowDetail::setArrowPos(QNArrowDetailArrowPos position) {
    using enum QNArrowDetailArrowPos;
    if (position < TopLeft || position > RightBottom) return;
    m_arrowPos = position;

    const auto [width, height] = m_container->size();
    const float length = m_arrow ? m_arrow->size().width : kOverlap;
    const float overhang = length - kOverlap;
    const bool onSide = position >= LeftTop;
    setSize(onSide ? Size{width + overhang, height} : Size{width, height + overhang});
    // An arrow at the top or the right needs no room below or to the left, so the box stays where it was.
    if (position == BottomLeft || position == BottomRight) m_container->setPosition({0, overhang});
    if (position == LeftTop || position == LeftBottom) m_container->setPosition({overhang, 0});
    if (!m_arrow) return;

    const ArrowPlace places[] = {
        {0, 90, {kFromCorner, height - kOverlap}},
        {1, 90, {width - kFromCorner, height - kOverlap}},
        {1, -90, {kFromCorner, length}},
        {0, -90, {width - kFromCorner, length}},
        {1, 0, {length, height - kFromCorner}},
        {0, 0, {length, kFromCorner}},
        {0, 180, {width - kOverlap, height - kFromCorner}},
        {1, 180, {width - kOverlap, kFromCorner}},
    };
    const ArrowPlace& place = places[static_cast<size_t>(position)];
    m_arrow->setAnchor({1, place.anchorY});
    m_arrow->setRotation(place.rotation);
    m_arrow->setPosition(place.position);
}

}  // namespace qan
