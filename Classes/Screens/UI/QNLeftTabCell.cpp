/*
 * Draws a tab button as a stretched background with a centred title, and shows the highlight by
 * swapping the background's picture.
 */
#include "UI/QNLeftTabCell.h"

#include "Widgets/WidgetColors.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kGapAbove = 5;
constexpr float kFontSize = 30;
constexpr float kTitleMargin = 12;

}  // namespace

QNLeftTabCell::QNLeftTabCell(Size size)
    : m_background(addChild(create<NineSlice>())), m_titleLabel(addChild(create<TextLabel>("", kFontSize))) {
    setSize(size);
    m_background->setAnchor({});
    m_background->setSize({size.width, size.height - kGapAbove});
    m_titleLabel->setPosition(size.center());
    // The margin counts on both sides: a cell 200 wide leaves 176 for the title.
    m_titleLabel->setMaxWidth(size.width - 2 * kTitleMargin);
    m_titleLabel->setOutline(kCaptionOutline);
    // This call also gives the background its first picture.
    setHightlight(false);
}

void QNLeftTabCell::setTitle(const std::string& title) {
    m_titleLabel->setText(title);
}

void QNLeftTabCell::setHightlight(bool on) {
    m_highlighted = on;
    m_background->setFrame(on ? "ui_button4_sel.png" : "ui_button4_nor.png");
}

}  // namespace qan
