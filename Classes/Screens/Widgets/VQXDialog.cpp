#include "Widgets/VQXDialog.h"

#include "UI/UIConstants.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"
#include "text/Utf8.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kWidth = 480;
/// The board's frame lies outside the dialog's own box, clear of the texts and buttons.
constexpr float kFrameWidth = 16;
constexpr Color kTitleColor{255, 201, 60};
constexpr float kTextWidth = 440;
constexpr float kLineHeight = 36;
/// A longer text shrinks, so that the buttons stay in the window.
constexpr int kMostLines = 12;
/// About what the most lines hold at the smallest size that the text shrinks to.
constexpr std::size_t kLongestContent = 500;
constexpr float kTextPadding = 10;
constexpr float kButtonRowHeight = 100;
constexpr Size kButtonSize{140, 80};
constexpr float kPairedButtonX = 136.66667f;
constexpr char kDefaultButtonBackground[] = "ui_button1_nor.png";
constexpr char kDefaultButtonBackground_sel[] = "ui_button1_sel.png";

void setButtonText(Button* button, const std::string& title) {
    if (!button) return;
    button->setTitle(title, ButtonState::Normal);
    button->setTitle(title, ButtonState::Highlighted);
}

/// The height of a label's row, with its padding; nothing for an empty one.
float rowHeight(const Label& label) {
    return label.text().empty() ? 0 : label.size().height + 2 * kTextPadding;
}

}  // namespace

VQXDialog::VQXDialog(VQXDialogType type, std::string content, std::string title) {
    m_title = addChild(create<TextLabel>(std::move(title), 32, kDefaultTextFont), 1);
    m_title->setAnchor({0.5f, 1});
    m_title->setColor(kTitleColor);
    m_title->setMaxWidth(kTextWidth);
    m_content = addChild(create<TextLabel>("", 26, kDefaultTextFont), 1);
    m_content->setAnchor({0, 1});

    const bool paired = type == VQXDialogType::OkCancel;
    m_confirmButton = addButton("OK", paired ? kPairedButtonX : kWidth / 2);
    if (paired) m_cancelButton = addButton("Cancel", kWidth - kPairedButtonX);
    setContent(std::move(content));
}

Button* VQXDialog::addButton(const std::string& title, float x) {
    auto* button = addChild(create<Button>(kDefaultButtonBackground, kDefaultButtonBackground_sel), 1);
    button->setTitleFont(kChaoCuTextFont, 32);
    button->setTitle(title);
    button->setTouchPriority(kDefaultTouchPriority);
    button->setSize(kButtonSize);
    button->setPosition({x, kButtonRowHeight / 2});
    return button;
}

void VQXDialog::setTitle(std::string title) {
    m_title->setText(std::move(title));
    updateView();
}

// The lines are counted as they are laid out: a width alone misses line breaks, and words that move down whole.
void VQXDialog::setContent(std::string content) {
    m_content->setBox({kTextWidth, 0});
    m_content->setText(utf8::shortened(content, kLongestContent));
    const int lines = std::min(m_content->lineCount(), kMostLines);
    m_content->setBox({kTextWidth, static_cast<float>(lines) * kLineHeight});
    m_content->setAlignment(lines == 1 ? TextAlign::Center : TextAlign::Left);
    updateView();
}

void VQXDialog::setConfirmButtonText(const std::string& title) {
    setButtonText(m_confirmButton, title);
}

void VQXDialog::setCancelButtonText(const std::string& title) {
    setButtonText(m_cancelButton, title);
}

void VQXDialog::setBackground(NineSlice* background) {
    removeChild(m_background);
    m_background = addChild(background, 0);
    updateView();
}

void VQXDialog::updateView() {
    const float height = kButtonRowHeight + rowHeight(*m_title) + rowHeight(*m_content);
    setSize({kWidth, height});
    m_title->setPosition({kWidth / 2, height - kTextPadding});
    m_content->setPosition({(kWidth - kTextWidth) / 2, height - rowHeight(*m_title) - kTextPadding});
    if (!m_background) return;
    m_background->setSize({kWidth + 2 * kFrameWidth, height + 2 * kFrameWidth});
    m_background->setPosition(size().center());
}

Button* VQXDialog::confirmButton() const {
    return m_confirmButton;
}

Button* VQXDialog::cancelButton() const {
    return m_cancelButton;
}

}  // namespace qan
