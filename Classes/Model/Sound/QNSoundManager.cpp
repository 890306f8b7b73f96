/*
 * Passes music and effects on to the audio engine according to the two switches in the settings.
 * The switches are asked for at each request and not copied here; `updateConfig` hands them to the
 * engine after a change. The only state is the name of the current music, which prevents restarts.
 */
#include "Sound/QNSoundManager.h"

#include "Settings/QNSettingManager.h"
#include "audio/Audio.h"

namespace qan {
namespace {

constexpr float kMusicVolume = 0.7f;
constexpr float kEffectsVolume = 1.2f;

Audio& audio() {
    return Audio::sharedInstance();
}

}  // namespace

QNSoundManager::QNSoundManager() {
    audio().setMusicVolume(kMusicVolume);
    audio().setEffectsVolume(kEffectsVolume);
    updateConfig();
}

void QNSoundManager::updateConfig() {
    audio().setMusicEnabled(getBGMEnable());
    audio().setEffectsEnabled(getEffectEnable());
}

bool QNSoundManager::getBGMEnable() const {
    return QNSettingManager::sharedInstance().getIsBgMEnable();
}

bool QNSoundManager::getEffectEnable() const {
    return QNSettingManager::sharedInstance().getIsEftMEnable();
}

void QNSoundManager::playBackgroundMusic(const std::string& file, bool loop) {
    // While music is off the request is dropped and not remembered, so switching it on later does
    // not start that file. The same file with another `loop` changes nothing either.
    if (!getBGMEnable() || file == m_currentMusic) return;
    audio().playMusic(file, loop);
    m_currentMusic = file;
}

void QNSoundManager::stopBackgroundMusic(bool releaseData) {
    audio().stopMusic();
    // Unloading needs the name, so it is cleared last. Once cleared, the same file can be started
    // again.
    if (releaseData) audio().unloadMusic(m_currentMusic);
    m_currentMusic.clear();
}

void QNSoundManager::preloadBackgroundMusic(const std::string& file) {
    if (getBGMEnable()) audio().preloadMusic(file);
}

void QNSoundManager::pauseBackgroundMusic() {
    if (getBGMEnable()) audio().pauseMusic();
}

void QNSoundManager::resumeBackgroundMusic() {
    if (getBGMEnable()) audio().resumeMusic();
}

int QNSoundManager::playEffect(const std::string& file, bool loop) {
    return getEffectEnable() ? audio().playEffect(file, loop) : Audio::kNoEffect;
}

void QNSoundManager::stopEffect(int id) {
    // Not tied to the switch, so an effect begun earlier can still be stopped after effects are
    // turned off.
    audio().stopEffect(id);
}

void QNSoundManager::stopAllEffects() {
    audio().stopAllEffects();
}

void QNSoundManager::preloadEffect(const std::string& file) {
    if (getEffectEnable()) audio().preloadEffect(file);
}

void QNSoundManager::unloadEffect(const std::string& file) {
    if (getEffectEnable()) audio().unloadEffect(file);
}

}  // namespace qan
