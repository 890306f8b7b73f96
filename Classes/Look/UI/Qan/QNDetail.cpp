/*
 * Builds a detail's panel from the top down and shows it as a pop layer. `m_y` is the shared
 * cursor: it starts at 0 and falls below zero as lines and gaps are added to `m_lines`. The height
 * is known only at `endPanel`, which sizes the pop-up, lifts the lines into place and adds the
 * board. A panel can be rebuilt by going through the same steps again.
 */
#include "UI/Qan/QNDetail.h"

#include <fmt/format.h>

#include "Localize/QNLocalizeManager.h"
#include "PBCommon.pb.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/Panels.h"
#include "UI/ScreenPoint.h"
#include "UI/StandardButton.h"
#include "scene/ColorLayer.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kMargin = 15;
constexpr float kInnerWidth = VQXItemDetail::s_detailWidth - 2 * kMargin;
constexpr float kHeadingFontSize = 26;
constexpr float kHeadingHeight = 34;
constexpr float kSeparatorGap = 10;
constexpr Color kSeparatorColor{120, 97, 69};
constexpr float kSpaceAbove = 25;
constexpr float kSpaceBelow = 30;

/// Such a colour cannot be read on the dark board without an outline.
bool isDark(Color color) {
    constexpr float kLeastBrightness = 100;
    // Weighs the channels by how bright they look: pure red gives 76.5 and counts as dark, pure
    // green gives 150.45 and does not.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < kLeastBrightness;
}

}  // namespace

Button* QNDetail::addButton(const std::string& title, int id) {
    return addButton(createButton(QNButtonType::Blue, title, QNButtonSize::Medium), id);
}

void QNDetail::show() {
    if (QNSceneLayer* screen = runningScreen()) screen->showPopLayer(this, false);
}

void QNDetail::showCentered() {
    // Half the size is taken off to centre the pop-up, so its panel must be finished before this
    // call.
    setPosition(VQXGetScreenPoint(-size().width / 2, -size().height / 2, kAlignCenter));
    show();
}

void QNDetail::hide() {
    closePopup(*this);
}

void QNDetail::beginPanel() {
    // Only the lines and the board are dropped; other children, such as buttons, stay.
    removeChild(m_lines);
    removeChild(m_background);
    m_lines = addChild(create<Node>());
    m_y = 0;
}

void QNDetail::addHeading(const std::string& heading, Color color, const std::string& note) {
    const float middle = m_y - kHeadingHeight / 2;
    float room = kInnerWidth;
    if (!note.empty()) {
        auto* noteLabel = m_lines->addChild(create<TextLabel>(note, kHeadingFontSize));
        noteLabel->setAnchor({1, 0.5f});
        noteLabel->setPosition({kMargin + kInnerWidth, middle});
        // The note is measured first, and the heading gets what is left: a note 60 wide takes 67.5
        // from its room.
        room -= noteLabel->size().width + kMargin / 2;
    }
    auto* label = m_lines->addChild(create<TextLabel>(heading, kHeadingFontSize));
    label->setColor(color);
    if (isDark(color)) label->setOutline(TextOutline{1.5f, kWhite});
    label->setMaxWidth(room);
    label->setAnchor({0, 0.5f});
    label->setPosition({kMargin, middle});
    addGap(kHeadingHeight);
}

void QNDetail::addAttributes(const MessageList<protocol::PBAttribute>& attributes) {
    if (attributes.empty()) return;
    addSeparator();
    for (const auto& attribute : attributes) {
        // The sign is always written: 5 becomes "+5" and -3 becomes "-3".
        addPair(QNLocalizeManager::sharedInstance().getPropName(attribute.id()), fmt::format("{:+}", attribute.value()),
                kOrange);
    }
    addSeparator();
}

void QNDetail::addSeparator() {
    addGap(kSeparatorGap);
    m_lines->addChild(create<ColorLayer>(kSeparatorColor, Size{kInnerWidth, 1}))->setPosition({kMargin, m_y});
    addGap(kSeparatorGap);
}

void QNDetail::endPanel() {
    setSize({s_detailWidth, kSpaceAbove - m_y + kSpaceBelow});
    m_lines->setY(size().height - kSpaceAbove);
    m_background = addPanel(*this, "ui_board14.png", {{}, size()}, -1);
}

}  // namespace qan
