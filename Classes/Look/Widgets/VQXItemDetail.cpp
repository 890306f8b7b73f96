/*
 * Builds a panel of text lines with a column of buttons beside it, and keeps the two together
 * inside the window. The lines share a `y` that the caller holds and each call lowers, while the
 * buttons stack in one node made for the first of them. Size and buttons feed the clamping of the
 * position, so they have to be final before it is set. A touch outside ends in `hide`, which only
 * tells the listener.
 */
#include "Widgets/VQXItemDetail.h"

#include <algorithm>

#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kFontSize = 24;
constexpr float kTextX = 15;
constexpr float kValueX = 150;
constexpr float kTextWidth = VQXItemDetail::s_detailWidth - 2 * kTextX;
constexpr float kParagraphGap = 10;
/// The least room between a name and its value, and between the value and the panel's edge.
constexpr float kColumnGap = 8;

TextLabel* addText(Node& parent, const std::string& text, const std::string& font, Color color, Vec2 topLeft) {
    auto* label = parent.addChild(create<TextLabel>(text, kFontSize, font));
    label->setColor(color);
    label->setAnchor({0, 1});
    label->setPosition(topLeft);
    return label;
}

/// Shrinks a line to a width, and keeps it on the baseline that it had.
void fitLine(TextLabel& label, float width) {
    label.setMaxWidth(width);
    // The label hangs from its top, so shrinking alone would lift the baseline: at a fit scale of
    // 0.75 the line goes down by 24 * 0.25 = 6.
    label.setY(label.position().y - kFontSize * (1 - label.fitScale()));
}

}  // namespace

VQXItemDetail::VQXItemDetail() {
    TouchArea* area = TouchArea::addTo(*this, kTopTouchPriority);
    area->setHitTest([this](Vec2 world) { return containsWorldPoint(world); });
    area->onMiss([this](Vec2) { hide(); });
}

void VQXItemDetail::hide() {
    if (m_detailListener) m_detailListener->onDetailHideNotify();
}

void VQXItemDetail::addAttri(Node* parent, const std::string& text, Color color, float& y) const {
    TextLabel* label = addText(*parent, text, m_fontName, color, {kTextX, y});
    label->setBox({kTextWidth, 0});
    // The height is read after the box is set, as wrapping decides it.
    y -= label->size().height + kParagraphGap;
}

void VQXItemDetail::addAttri(Node* parent, const std::string& name, const std::string& value, Color color,
                             float& y) const {
    // The name gets 150 - 15 - 8 = 127 and the value 280 - 150 - 8 = 122.
    fitLine(*addText(*parent, name, m_fontName, color, {kTextX, y}), kValueX - kTextX - kColumnGap);
    fitLine(*addText(*parent, value, m_fontName, color, {kValueX, y}), s_detailWidth - kValueX - kColumnGap);
    y -= s_lineHeight;
}

Button* VQXItemDetail::addButton(Button* button, int id) {
    if (!button) return nullptr;
    if (!m_column) m_column = addChild(create<Node>());
    const auto above = static_cast<float>(m_column->children().size());
    const auto [width, height] = button->size();
    button->setTouchPriority(kTopTouchPriority);
    // With two buttons of height 40 above it, the third is centred at -40 * 2.5 = -100 and the
    // column becomes 120 high. The sum relies on buttons of one size.
    button->setPosition({width / 2, -height * (above + 0.5f)});
    button->onTap([this, id] { fireButtonEvent(id); });
    m_column->setSize({width, (above + 1) * height});
    placeColumn();
    return m_column->addChild(button);
}

void VQXItemDetail::setButtonsRight(bool right) {
    // Needs a column, so call it after the first `addButton`.
    if (!right || !m_column) return;
    m_buttonsRight = true;
    placeColumn();
}

void VQXItemDetail::placeColumn() {
    m_column->setPosition({m_buttonsRight ? s_detailWidth : -m_column->size().width, m_column->size().height});
}

void VQXItemDetail::fireButtonEvent(int id) {
    // Runs a copy, so the event may replace itself under the same id. An id without an event does
    // nothing.
    if (const auto event = m_events[id]) event();
}

void VQXItemDetail::setPosition(Vec2 position) {
    const Size column = m_column ? m_column->size() : Size{};
    const float left = m_buttonsRight ? 0 : column.width;
    // In a window 960 wide, a column of 100 on the left allows x from 100 to 680, and on the right
    // from 0 to 580.
    const float right = windowSize().width - size().width - (column.width - left);
    const float top = windowSize().height - std::max(size().height, column.height);
    // Where the window is too small, the left and bottom edges win.
    Layer::setPosition({std::max(std::min(position.x, right), left), std::max(std::min(position.y, top), 0.0f)});
}

}  // namespace qan
