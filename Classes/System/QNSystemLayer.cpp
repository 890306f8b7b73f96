/*
 * Carries out what the settings panel's taps ask for: server choice, account binding through the
 * publisher's SDK, logout, the two sound switches and the provider's text. init makes the layer
 * the panel's listener, without which those taps would do nothing.
 */
#include "System/QNSystemLayer.h"

#include "Bridges/ThirdPartySdk.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Screens.h"
#include "UI/UIConstants.h"

namespace qan {

QNSystemLayer::QNSystemLayer() : QNPanelLayer("ccbi/UISystem.ccbi") {
    setSize({kStandardWidth, kStandardHeight});
}

bool QNSystemLayer::init() {
    if (!QNPanelLayer::init()) return false;
    panel().setListener(this);
    return true;
}

void QNSystemLayer::onChangeServer() {
    openScreen(QNScreenId::ChangeServer);
}

void QNSystemLayer::onBindAccount() {
    ThirdPartySdk::sharedInstance().center();
}

void QNSystemLayer::onLogout() {
    QNDataManager::logout();
}

void QNSystemLayer::onEffectMusicSwitch() {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    settings.setIsEftMEnable(!settings.getIsEftMEnable());
}

void QNSystemLayer::onBgMusicSwitch() {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    settings.setIsBgMEnable(!settings.getIsBgMEnable());
    QNSoundManager& sound = QNSoundManager::sharedInstance();
    // The setting is read back after the flip, so the main track starts when music has just been
    // turned on and stops when it has been turned off.
    settings.getIsBgMEnable() ? sound.playBackgroundMusic("sound/main.mp3", true) : sound.stopBackgroundMusic();
}

void QNSystemLayer::onAbout() {
    showDialog(text("Common.Provider"));
}

}  // namespace qan
