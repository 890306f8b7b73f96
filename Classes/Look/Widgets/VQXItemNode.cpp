/*
 * Stacks a border, an icon and two captions by z order, and turns touches on them into taps. Each
 * change of a part or of the size ends in `placeParts`, which lays icon and captions out against
 * the node's current size. Touches arrive singly or in groups depending on the touch mode, but
 * both routes meet in the group handlers, which share `m_tapping`. A tap goes to `m_onTap` if that
 * was set, and otherwise to `m_call`.
 */
#include "Widgets/VQXItemNode.h"

#include "Widgets/TapSlip.h"
#include "Widgets/WidgetColors.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr int kBorderZ = -1;
constexpr int kIconZ = 0;
constexpr int kCaptionZ = 1;
constexpr float kNameFontSize = 20;
constexpr float kCountFontSize = 26;
constexpr float kCaptionMargin = 5;

bool isEmpty(Size size) {
    return size.width <= 0 || size.height <= 0;
}

}  // namespace

VQXItemNode::VQXItemNode() {
    enableTouches(0, TouchMode::AllAtOnce);
}

Sprite* VQXItemNode::itemImage() const {
    return m_icon;
}

TextLabel* VQXItemNode::nameLabel() const {
    return m_nameLabel;
}

TextLabel* VQXItemNode::countLabel() const {
    return m_countLabel;
}

void VQXItemNode::setItemImage(Sprite* icon) {
    removeChild(m_icon);
    m_icon = addChild(icon, kIconZ);
    // The icon gives the node its size only when neither a border nor a caller has done so.
    if (icon && isEmpty(m_innerSize) && isEmpty(size())) setSize(icon->size());
    fitIcon();
}

void VQXItemNode::setBorder(Sprite* border, Size innerSize) {
    if (border) replaceBorder(*border, innerSize);
}

void VQXItemNode::setBorder(NineSlice* border, Size size, Size innerSize) {
    if (!border) return;
    // Comes first, because `replaceBorder` takes the node's size from the border.
    border->setSize(size);
    replaceBorder(*border, innerSize);
}

void VQXItemNode::replaceBorder(Node& border, Size innerSize) {
    removeChild(m_border);
    m_border = addChild(&border, kBorderZ);
    m_innerSize = innerSize;
    setSize(border.size());
    border.setPosition(size().center());
    fitIcon();
}

void VQXItemNode::setItemName(const std::string& name, const std::string& font, Color color) {
    // The font counts only when the label is made; later calls change text and color alone.
    if (!m_nameLabel) m_nameLabel = addCaption(font, kNameFontSize, {0.5f, 0});
    m_nameLabel->setText(name);
    m_nameLabel->setColor(color);
    placeParts();
}

void VQXItemNode::setItemCount(int count, const std::string& font, Color color) {
    setItemCount(std::to_string(count), font, color);
}

void VQXItemNode::setItemCount(const std::string& count, const std::string& font, Color color) {
    if (!m_countLabel) m_countLabel = addCaption(font, kCountFontSize, {1, 0});
    m_countLabel->setText(count);
    m_countLabel->setColor(color);
    placeParts();
}

void VQXItemNode::setScale(float scale) {
    Node::setScale(scale);
    setSize({size().width * scale, size().height * scale});
    // `placeParts` leaves the border out, so it is centred here.
    if (m_border) m_border->setPosition(size().center());
    placeParts();
}

TextLabel* VQXItemNode::addCaption(const std::string& font, float fontSize, Vec2 anchor) {
    auto* label = addChild(create<TextLabel>("", fontSize, font), kCaptionZ);
    label->setAnchor(anchor);
    label->setOutline(kCaptionOutline);
    return label;
}

void VQXItemNode::fitIcon() {
    const float width = isEmpty(m_innerSize) ? size().width : m_innerSize.width;
    // An icon 80 wide in an inner width of 100 is scaled to 1.25. The height is not considered,
    // and an icon without width is skipped to avoid dividing by zero.
    if (m_icon && m_icon->size().width > 0) m_icon->setScale(width / m_icon->size().width);
    placeParts();
}

void VQXItemNode::placeParts() {
    const float captionRoom = size().width - 2 * kCaptionMargin;
    if (m_icon) m_icon->setPosition(size().center());
    if (m_nameLabel) {
        m_nameLabel->setMaxWidth(captionRoom);
        m_nameLabel->setPosition({size().width / 2, kCaptionMargin});
    }
    if (m_countLabel) {
        m_countLabel->setMaxWidth(captionRoom);
        m_countLabel->setPosition({size().width - kCaptionMargin, kCaptionMargin});
    }
}

void VQXItemNode::claimTouchesAt(int priority) {
    // In this mode `onTouchBegan` decides by its result whether the node claims the touch.
    enableTouches(priority, TouchMode::Swallow);
}

bool VQXItemNode::onTouchBegan(const Touch& touch) {
    if (!isShownAt(*this, touch.location)) return false;
    onTouchesBegan({&touch, 1});
    return true;
}

void VQXItemNode::onTouchesBegan(std::span<const Touch> touches) {
    m_tapping = isShownAt(*this, touches.front().location);
}

void VQXItemNode::onTouchesMoved(std::span<const Touch> touches) {
    // Once ended, the tap does not come back if the finger returns; only a new touch starts
    // another.
    if (endsTap(touches.front())) m_tapping = false;
}

void VQXItemNode::onTouchesEnded(std::span<const Touch>) {
    // The flag is cleared before a callback runs, so one touch gives at most one tap.
    if (!std::exchange(m_tapping, false)) return;
    // A callback that was set but is empty still keeps `m_call` from running. Both are copied
    // before the call, so they may be replaced from within it.
    if (m_onTap) {
        if (const auto tap = *m_onTap) tap();
    } else if (const auto call = m_call) {
        call(*this);
    }
}

void VQXItemNode::onTouchesCancelled(std::span<const Touch>) {
    m_tapping = false;
}

}  // namespace qan
