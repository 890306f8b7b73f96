/*
 * Puts the edit boxes on the two account forms and turns taps into calls on their listeners. Each
 * form adds its boxes once its layout is loaded, and on confirmation reads them, warns about what
 * is missing and passes the strings on. Sending them to a server is left to the listener.
 */
#include "Login/AccountForms.h"

#include "Localize/Text.h"
#include "UI/Dialogs.h"
#include "UI/UIConstants.h"
#include "layout/Timelines.h"
#include "scene/NineSlice.h"

namespace qan {
namespace {

constexpr Size kBoxSize{290, 62};
constexpr float kBoxX = 332;
constexpr float kBoxFontSize = 40;
// The y of a box is 191 plus 83 for each row: row 0 lies at 191, row 1 at 274 and row 3 at 440.
constexpr float kLowestRowY = 191;
constexpr float kRowHeight = 83;
/// Lets the name box finish closing before the password box opens.
constexpr float kNextBoxDelay = 0.04f;

/// Rows count from the bottom.
EditBox* addBox(Node& form, int row, const char* placeholderKey, InputMode mode) {
    auto* box = form.addChild(create<EditBox>(kBoxSize, create<NineSlice>("ui_board21.png")), kTopZorder);
    box->setPosition({kBoxX, kLowestRowY + kRowHeight * static_cast<float>(row)});
    box->setFont(kDefaultTextFont, kBoxFontSize);
    box->setPlaceholder(text(placeholderKey));
    box->setInputMode(mode);
    return box;
}

/// Warns when one is empty.
bool requireBoth(const EditBox& name, const EditBox& password) {
    // Both have to hold something; a single empty box is enough for the warning.
    if (!name.text().empty() && !password.text().empty()) return true;
    showWarningDialog(text("Login.Empty"));
    return false;
}

}  // namespace

void QNLoginCCB::bindLayout(LayoutBinder& layout) {
    layout.onTap("onLoginClick", [this] { onLoginClick(); });
    layout.onTap("onRegistClick", [this] {
        if (m_listener) m_listener->onRegistClickNotify();
    });
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onLoginCloseNotify();
    });
}

void QNLoginCCB::onLayoutLoaded() {
    m_name = addBox(*this, 1, "Holder.Name", InputMode::Text);
    // Only the name box reports to this form, so editBoxReturn can move on to the password without
    // asking which box was left.
    m_name->setDelegate(this);
    m_password = addBox(*this, 0, "Holder.Passwd", InputMode::Password);
}

void QNLoginCCB::onLoginClick() {
    // Without a listener the tap ends here, before any warning.
    if (!m_listener || !requireBoth(*m_name, *m_password)) return;
    m_listener->onLoginClickNotify(m_name->text(), m_password->text());
}

void QNLoginCCB::editBoxReturn(EditBox&) {
    runAfter(kNextBoxDelay, [this] { m_password->beginEditing(); });
}

void QNAccountCCB::bindLayout(LayoutBinder& layout) {
    layout.onTap("onOKClick", [this] { onOKClick(); });
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onAccCloseNotify(m_type);
    });
}

void QNAccountCCB::onLayoutLoaded() {
    m_name = addBox(*this, 3, "Holder.Name", InputMode::Text);
    m_password = addBox(*this, 2, "Holder.Passwd", InputMode::Password);
    m_repeat = addBox(*this, 1, "Holder.Repasswd", InputMode::Password);
    m_mail = addBox(*this, 0, "Holder.Email", InputMode::Text);
}

void QNAccountCCB::setType(QNAccountMode mode) {
    // Kept because both notifications hand the mode back, which tells the listener what the form
    // was open for.
    m_type = mode;
    runTimeline(this, mode == QNAccountMode::Bind ? "aniBind" : "aniCreate");
}

void QNAccountCCB::onOKClick() {
    // Tested before the comparison below, since two empty passwords would match. The mail is not
    // tested and may be passed on empty.
    if (!requireBoth(*m_name, *m_password)) return;
    if (m_repeat->text() != m_password->text()) {
        showWarningDialog(text("Regist.RepasswdNotEqual"));
    } else if (m_listener) {
        m_listener->onAccOkClickNotify(m_type, m_name->text(), m_password->text(), m_mail->text());
    }
}

}  // namespace qan
