/*
 * Binds the settings panel's named nodes and taps, and fills in the account, server, version and
 * switches when it enters the stage. Most taps go straight to the listener, which acts on them;
 * after the two sound taps the panel reads the settings back to redraw its switches. Feedback and
 * the test screen are handled here, each behind the condition that also decides whether its button
 * shows.
 */
#include "System/QNSystemCCB.h"

#include <fmt/format.h>

#include "Bridges/Device.h"
#include "Bridges/TPInterface.h"
#include "Bridges/ThirdPartySdk.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Settings/DeveloperTools.h"
#include "Settings/QNSettingManager.h"
#include "UI/Screens.h"
#include "core/Log.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

void QNSystemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_currAccount", m_currAccount);
    layout.require("m_currServer", m_currServer);
    layout.require("m_currVersion", m_currVersion);
    layout.require("m_btnBgM", m_btnBgM);
    layout.require("m_btnEffectM", m_btnEffectM);
    layout.require("m_btnBind", m_btnBind);
    layout.require("m_txtBind", m_txtBind);
    layout.require("m_bmLogout", m_bmLogout);
    layout.require("m_test", m_test);
    layout.require("m_btnFeedBack", m_btnFeedBack);
    layout.require("m_btnLogout", m_btnLogout);
    // Wraps a listener's method into a tap handler. The listener is read at the tap and not at the
    // binding, so it may be set after the layout is bound; a tap without one does nothing.
    const auto tell = [this](void (QNSystemCCBListener::*slot)()) {
        return [this, slot] {
            if (m_listener) (m_listener->*slot)();
        };
    };
    layout.onTap("onCloseClick", tell(&QNSystemCCBListener::onClose));
    layout.onTap("onChangeServerClick", tell(&QNSystemCCBListener::onChangeServer));
    layout.onTap("onBindAccountClick", tell(&QNSystemCCBListener::onBindAccount));
    layout.onTap("onLogoutClick", tell(&QNSystemCCBListener::onLogout));
    layout.onTap("onAboutClick", tell(&QNSystemCCBListener::onAbout));
    layout.onTap("onEffectMusicClick", [this] {
        // The listener flips the setting first; read before that, the button would show the old
        // state.
        if (m_listener) m_listener->onEffectMusicSwitch();
        showSwitches();
    });
    layout.onTap("onBgMusicClick", [this] {
        if (m_listener) m_listener->onBgMusicSwitch();
        showSwitches();
    });
    layout.onTap("onTestClick", [] {
        if (hasDeveloperTools()) openScreen(QNScreenId::DeveloperTests);
    });
    layout.onTap("onFeedbackClick", [this] { onFeedbackClick(); });
}

void QNSystemCCB::onEnter() {
    QNLayer::onEnter();
    const QNServerInfo* server = dataManager().login().getCurrServerInfo();
    m_currServer->setText(server ? server->getName() : "");
    m_currVersion->setText(fmt::format("{} {}", text("System.Version"), Device::getVerion()));
    showSwitches();
    m_currAccount->setText(QNSettingManager::sharedInstance().getUsername(text("System.NotBind")));

    ThirdPartySdk& sdk = ThirdPartySdk::sharedInstance();
    const bool center = sdk.cangocenter();
    const bool logout = sdk.canlogout();
    log::info("cangocenter {}, canlogout {}", center, logout);
    m_btnBind->setVisible(center);
    m_txtBind->setVisible(center);
    // An SDK that can only switch accounts still gets the logout button and its label.
    const bool leaves = logout || sdk.canswitchaccount();
    m_btnLogout->setVisible(leaves);
    m_bmLogout->setVisible(leaves);
    m_btnFeedBack->setVisible(dataManager().isFunctionOpen(kFunctionFeedback));
    m_test->setVisible(hasDeveloperTools());
}

void QNSystemCCB::showSwitches() {
    const QNSettingManager& settings = QNSettingManager::sharedInstance();
    m_btnEffectM->setHighlighted(settings.getIsEftMEnable());
    m_btnBgM->setHighlighted(settings.getIsBgMEnable());
}

void QNSystemCCB::onFeedbackClick() {
    // Checked again at the tap, since the button's visibility was settled on entering the stage.
    // Without a snapshot there is no hero whose name and id could be sent.
    if (!dataManager().isFunctionOpen(kFunctionFeedback) || !playerData().hasSnapshot()) return;
    const auto& hero = playerData().snapshot();
    TPInterface::showUMFeedBack(hero.name(), fmt::format("{}", hero.id()));
}

}  // namespace qan
