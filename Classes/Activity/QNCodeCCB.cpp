/*
 * Lets the player send a gift code. Binding the layout supplies the code's background, the button
 * and the name label; `initUi` then lays an edit box over that background. A tap on the button
 * checks the text's length in bytes, sends it, and shows the reply's message in a dialog.
 */
#include "Activity/QNCodeCCB.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBActivity.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Dialogs.h"
#include "UI/Toasts.h"
#include "scene/NineSlice.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kEditBoxZ = 100;
constexpr float kFontSize = 22;
constexpr Color kTextColor{104, 70, 59};
constexpr Color kPlaceholderColor{59, 45, 4};

}  // namespace

void QNCodeCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_CodeBack", m_CodeBack);
    layout.require("m_OkBtn", m_OkBtn);
    layout.require("m_PlayerName", m_PlayerName);
    layout.onTap("OnOkClick", [this] { OnOkClick(); });
}

void QNCodeCCB::initUi() {
    m_PlayerName->setText(playerData().snapshot().name());
    m_editBox =
        m_CodeBack->addChild(createInput(m_CodeBack->size(), text("Main.CodeEdit"), InputMode::Text), kEditBoxZ);
    m_editBox->setAnchor({0, 0});
    m_editBox->setPosition({0, 0});
    m_editBox->setDelegate(this);
}

EditBox* QNCodeCCB::createInput(Size size, const std::string& placeholder, InputMode mode) {
    auto* background = create<NineSlice>("ui_board32.png");
    // Hidden, so that the layout's own `m_CodeBack` is what shows behind the text.
    background->setVisible(false);
    auto* box = create<EditBox>(size, background);
    box->setInputMode(mode);
    box->setMaxLength(kLongestCode);
    box->setPlaceholder(placeholder);
    box->setFont({}, kFontSize);
    box->setTextColor(kTextColor);
    box->setPlaceholderColor(kPlaceholderColor);
    return box;
}

void QNCodeCCB::OnOkClick() {
    // The tap is bound with the layout, before `initUi` makes the box.
    if (!m_editBox) return;
    // The box counts characters, the server bytes: a code of a few wide characters can still be too long.
    const std::string code = m_editBox->text();
    // At three bytes each, three characters make nine bytes and are refused here, though the box
    // would let eight characters in.
    if (code.empty() || code.size() > kLongestCode) return showPopInfo(text("Main.CodeErr"));
    codeRequest(code);
}

void QNCodeCCB::codeRequest(const std::string& code) {
    protocol::MsgExchangeCodeRequest message;
    message.set_code(code);
    // A refusal is told in the server's words, and one without words goes unsaid.
    request(kExchangeCode, message, [](const protocol::MsgExchangeCodeResponse* reply) {
        // The callback captures nothing of the page, so the page may be gone when the reply comes.
        if (reply) showDialog(reply->msg());
    });
}

}  // namespace qan
