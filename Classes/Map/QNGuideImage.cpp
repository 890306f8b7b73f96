/*
 * Sizes the node around its picture and fits the frame, arrow and tap area to that size, so the
 * picture is added first and setSize comes before the rest. A check on each update closes the
 * pop-up once its time has run out, if m_autoClose is set.
 */
#include "Map/QNGuideImage.h"

#include "UI/Popup.h"
#include "Widgets/VQXEventLayer.h"
#include "actions/Actions.h"
#include "core/Clock.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Size kFrameGrowth{44, 36};
constexpr Vec2 kPicturePlace{22, 20};
/// Of the arrow's lower right corner from the pop-up's.
constexpr Vec2 kArrowOffset{-120, 40};
constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr int64_t kSecondsShown = 8;

}  // namespace

QNGuideImage::QNGuideImage(const std::string& image) : m_creationTime(Clock::sharedInstance().unixSeconds()) {
    Size inside;
    if (auto* picture = addChild(create<Sprite>(image))) {
        picture->setAnchor({0, 0});
        picture->setPosition(kPicturePlace);
        inside = picture->size();
    }
    setSize({inside.width + kFrameGrowth.width, inside.height + kFrameGrowth.height});
    if (auto* frame = addChild(create<NineSlice>("guide_frame.png", size()), 1)) frame->setAnchor({0, 0});
    addArrow();
    m_tapArea = addChild(create<VQXEventLayer>());
    m_tapArea->setSize(size());
    scheduleUpdate();
}

QNGuideImage::~QNGuideImage() = default;

void QNGuideImage::addArrow() {
    auto* arrow = addChild(create<Sprite>("images/guide/guide_con.png"));
    if (!arrow) return;
    // The first two terms give the arrow's lower right corner; half a width left and half a height
    // up from there is its middle, by which it is placed.
    arrow->setPosition(Vec2(size().width, 0) + kArrowOffset + arrow->size().at({-0.5f, 0.5f}));
    arrow->runAction(act::forever(act::sequence(act::scaleTo(kPulseTime, kPulseScale), act::scaleTo(kPulseTime, 1))));
}

void QNGuideImage::setTouchCall(std::function<void()> call) {
    m_tapArea->onTap(std::move(call));
}

void QNGuideImage::update(float) {
    // Whole seconds are counted from construction, and the bound itself is excluded: made at
    // second 100, it closes at 109.
    if (m_autoClose && Clock::sharedInstance().unixSeconds() - m_creationTime > kSecondsShown) closePopup(*this);
}

}  // namespace qan
