/*
 * Sizes speech bubbles to their art, keeps them inside the window, and gives the smiley its timer.
 * `initBubble` sets the size that `setPosition` reads, so a bubble is placed after `init`.
 */
#include "UI/Qan/QNBubbleDialogs.h"

#include "Resources/FrameAnimations.h"
#include "UI/Qan/Panels.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kWindowMargin = 10;
constexpr float kSmileTime = 2.2f;
constexpr float kSmileY = 51;

}  // namespace

bool QNBubbleDialog::initBubble(const std::string& picture, Rect textArea) {
    if (!QNRootDialog::init()) return false;
    const Sprite* bubble = addPicture(*this, picture);
    // Without its art the bubble is as large as its text area.
    setSize(bubble ? bubble->size() : textArea.size);
    m_label->setBox(textArea.size);
    m_label->setAlignment(TextAlign::Left, VerticalAlign::Center);
    m_label->setPosition(textArea.origin);
    return true;
}

void QNBubbleDialog::setPosition(Vec2 position) {
    const Vec2 limit{windowSize().width - size().width, windowSize().height - size().height};
    // In a window 960 wide, a bubble of 260 has its limit at 700: an x of 705 becomes 690, while
    // 695 stays. Small or negative positions pass unchanged.
    if (position.x > limit.x) position.x = limit.x - kWindowMargin;
    if (position.y > limit.y) position.y = limit.y - kWindowMargin;
    QNRootDialog::setPosition(position);
}

bool QNSmileDialog::init() {
    if (!QNRootDialog::init()) return false;
    // The time runs from `init`, not from the choice of the smiley.
    postEventAfter(kSmileTime);
    return true;
}

void QNSmileDialog::setSmileIndex(int index) {
    const Sprite* bubble = addPicture(*this, "ui_smile_bg.png");
    if (auto* smiley = addChild(getSmileSprite(index))) {
        smiley->setPosition({bubble ? bubble->size().width / 2 : 0, kSmileY});
    }
}

}  // namespace qan
