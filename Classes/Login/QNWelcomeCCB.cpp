/*
 * Runs the title screen: it binds the layout's members, passes the enter and account taps to the
 * listener, and flips the sound switches. bindLayout must run before the other methods, and a
 * listener must be set before the first tap on either button. The role panel is loaded on first
 * use and afterwards only hidden, so one node serves every showing. Showing it also hides the
 * buttons, animations and logo and raises the mask; hiding it touches the panel alone, so the rest
 * stays as it was until a caller changes it.
 */
#include "Login/QNWelcomeCCB.h"

#include <fmt/format.h>

#include "Bridges/Device.h"
#include "Bridges/ThirdPartySdk.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Login/QNCreateRoleCCB.h"
#include "Login/Versions.h"
#include "Resources/Layouts.h"
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/ScreenPoint.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Menu.h"

namespace qan {
namespace {

/// An update may bring a layout that lacks a member.
void setShown(Node* member, bool visible) {
    if (member) member->setVisible(visible);
}

void setPicture(MenuItem* item, const char* picture) {
    if (item) item->setNormalImage(create<Sprite>(picture));
}

QNSettingManager& settings() {
    return QNSettingManager::sharedInstance();
}

}  // namespace

void QNWelcomeCCB::bindLayout(LayoutBinder& layout) {
    layout.optionalMember("m_backdrop", m_backdrop);
    layout.optionalMember("m_btnAccount", m_btnAccount);
    layout.require("m_mask", m_mask);
    layout.require("m_version", m_version);
    layout.require("m_logo", m_logo);
    layout.require("m_menu", m_menu);
    layout.require("m_menuEffect", m_menuEffect);
    layout.require("m_menuBgm", m_menuBgm);
    layout.require("m_nodeAnis", m_nodeAnis);
    layout.require("m_nodeBtns", m_nodeBtns);
    layout.onTap("onEnterClick", [this] { m_listener->onWStartClickNotify(); });
    layout.onTap("onAccountClick", [this] { m_listener->onWAccountClickNotify(); });
    layout.onTap("onSettingClick", [this] { setShown(m_menu, !m_menu->isVisible()); });
    layout.onTap("onEffectClick", [this] { onEffectClick(); });
    layout.onTap("onBgmClick", [this] { onBgmClick(); });
    layout.onTap("onAboutClick", [] { showDialog(text("Common.Provider")); });
}

void QNWelcomeCCB::onEnter() {
    QNLayer::onEnter();
    // The backdrop is widened to the layer but never shrunk: one 1000 wide in a layer of 1250 is
    // scaled by 1.25, while in a layer of 800 the ratio of 0.8 is raised to 1.
    if (m_backdrop) m_backdrop->setScale(std::max(1.0f, size().width / m_backdrop->size().width));
    // The first number is the package's own, whatever an update has stored; the library and
    // resource numbers do take a stored update into account.
    m_version->setText(fmt::format("{} {} {} {}", text("System.Version"), Device::getVerion(), versions::library(),
                                   versions::resources()));
    setShown(m_btnAccount, ThirdPartySdk::getInstance().cangocenter());
    setShown(m_menu, false);
    showSwitches();
}

void QNWelcomeCCB::onExit() {
    // The cover pictures are dropped from the cache when the screen goes, and a cache that does
    // not exist is not made just for that.
    if (auto* frames = FrameCache::existingInstance()) {
        frames->removeSheet("images/cover.plist");
        frames->remove("images/cover_bg.jpg");
    }
    QNLayer::onExit();
}

void QNWelcomeCCB::showSwitches() {
    setPicture(m_menuEffect, settings().getIsEftMEnable() ? "ui_effect_on.png" : "ui_effect_off.png");
    setPicture(m_menuBgm, settings().getIsBgMEnable() ? "ui_bgm_on.png" : "ui_bgm_off.png");
}

void QNWelcomeCCB::onEffectClick() {
    // The setting is flipped first, because showSwitches reads it back to choose the picture.
    settings().setIsEftMEnable(!settings().getIsEftMEnable());
    showSwitches();
}

void QNWelcomeCCB::onBgmClick() {
    settings().setIsBgMEnable(!settings().getIsBgMEnable());
    showSwitches();
    QNSoundManager& sound = QNSoundManager::sharedInstance();
    // This reads the new value, so switching on starts the login music at once and switching off
    // silences it.
    settings().getIsBgMEnable() ? sound.playBackgroundMusic(kLoginMusic) : sound.stopBackgroundMusic();
}

void QNWelcomeCCB::setButtonVisible(bool visible) {
    setShown(m_nodeBtns, visible);
}

void QNWelcomeCCB::setPluginVisible(bool visible) {
    setButtonVisible(visible);
    setShown(m_nodeAnis, visible);
}

void QNWelcomeCCB::setMask(bool visible) {
    setShown(m_mask, visible);
}

void QNWelcomeCCB::showLogo(bool visible) {
    setShown(m_logo, visible);
}

void QNWelcomeCCB::showCreateRole(QNCreateRoleCCBListener* listener, const std::string& name) {
    if (!m_createRole) m_createRole = addChild(readCCBNode<QNCreateRoleCCB>("ccbi/UICreateRole.ccbi"));
    // If the panel could not be loaded, the screen is left as it was, and the next call tries to
    // load it again.
    if (!m_createRole) return;
    setPluginVisible(false);
    setMask(true);
    showLogo(false);

    m_createRole->setX(getHorizonSpace());
    m_createRole->setVisible(true);
    m_createRole->setListener(listener);
    if (!name.empty()) m_createRole->setRoleName(name);
    showCurrentServer();
}

void QNWelcomeCCB::hideCreateRole() {
    setShown(m_createRole, false);
}

bool QNWelcomeCCB::isCreatingRole() const {
    // A hidden panel is kept, so its existence alone does not mean that a role is being created.
    return m_createRole && m_createRole->isVisible();
}

void QNWelcomeCCB::showCurrentServer() {
    if (m_createRole) m_createRole->setCurrServer(dataManager().login().getCurrServerInfo());
}

}  // namespace qan
