#include "Team/QNBuffListCell.h"

#include "Resources/Icons.h"
#include "UI/QNLongPress.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFrameSide = 60;
/// The icon leaves this much of the frame around it.
constexpr float kIconMargin = 20;
constexpr float kNameFontSize = 24;
constexpr float kNameLeft = 75;

}  // namespace

bool QNBuffListCell::init() {
    setSize(kCellSize);
    m_frame = addChild(create<Sprite>("tt_icon_bg_light.png"));
    if (!m_frame) return false;
    m_frame->setScale(kFrameSide / m_frame->size().width);
    m_frame->setPosition({kFrameSide / 2 + 5, kCellSize.height / 2});
    m_name = addChild(create<TextLabel>("", kNameFontSize));
    m_name->setAnchor({0, 0.5f});
    m_name->setPosition({kNameLeft, kCellSize.height / 2});
    m_press = addChild(create<QNLongPress>(kCellSize));
    m_press->setCallbacks(
        [this] {
            if (m_listener) m_listener->onDetailTouchBegin(toWorld({}), m_index);
        },
        [this] {
            if (m_listener) m_listener->onDetailTouchEnd();
        });
    return true;
}

void QNBuffListCell::setName(const std::string& name) {
    m_name->setText(name);
}

void QNBuffListCell::setIcon(int iconId) {
    SpriteFrame* picture = FrameCache::sharedInstance().find(getSkillIcon(iconId));
    if (!picture) return;
    if (!m_icon) {
        m_icon = m_frame->addChild(create<Sprite>());
        m_icon->setPosition(m_frame->size().center());
    }
    m_icon->setFrame(picture);
    m_icon->setScale((m_frame->size().width - kIconMargin) / m_icon->size().width);
}

}  // namespace qan
