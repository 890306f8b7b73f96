/*
 * Announces an opened function: show reads the layout, sets the icon, keeps the callback and puts
 * the pop-up on screen, and the button closes it.
 */
#include "Homeland/QNOpenFuncCCB.h"

#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "UI/ButtonTitle.h"
#include "UI/Popup.h"
#include "UI/UIConstants.h"
#include "scene/Sprite.h"

namespace qan {

QNOpenFuncCCB* QNOpenFuncCCB::readFromCCB(int functionId) {
    auto* popup = readCCBNode<QNOpenFuncCCB>("ccbi/ui_openfunction.ccbi");
    if (popup) popup->setFunctionID(functionId);
    return popup;
}

QNOpenFuncCCB* QNOpenFuncCCB::show(int functionId, std::function<void()> onClosed) {
    auto* popup = readFromCCB(functionId);
    if (!popup) return nullptr;
    popup->m_onClosed = std::move(onClosed);
    modifyControlButton(*popup->m_button, kUIBitmapFont, 1);
    showPopup(popup);
    return popup;
}

void QNOpenFuncCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_funcIcon", m_funcIcon);
    layout.require("m_button", m_button);
    layout.onTap("onObtainClick", [this] { onObtainClick(); });
}

void QNOpenFuncCCB::setFunctionID(int functionId) {
    const std::string icon = getFunctionIcon(functionId);
    // A function without an icon keeps the picture that the layout came with.
    if (!icon.empty()) m_funcIcon->setFrame(icon);
}

void QNOpenFuncCCB::onObtainClick() {
    closePopup();
    // The member is emptied before the call, so a second tap cannot call back again, and the
    // function stays alive in the local while it runs.
    if (const auto onClosed = std::exchange(m_onClosed, nullptr)) onClosed();
}

}  // namespace qan
