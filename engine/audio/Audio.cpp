/*
 * Keeps the switches, volumes and names of what was started, and passes the work to a `Mixer` that
 * is made at the first load. Stopping, pausing and volume changes do not create it: they act on a
 * mixer that exists, and settings made earlier reach it on creation.
 */
#include "audio/Audio.h"

#include "audio/Mixer.h"

namespace qan {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::setMusicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    applyVolumes();
}

void Audio::setEffectsEnabled(bool enabled) {
    m_effectsEnabled = enabled;
    applyVolumes();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = volume;
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    applyVolumes();
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (!m_musicEnabled) return;
    // Comes before loading, so a file that fails to load leaves silence and an empty name, not the
    // old piece.
    stopMusic();
    if (!mixer().loadMusic(file)) return;
    mixer().playMusic(file, loop);
    m_currentMusic = file;
    if (m_listener) m_listener(file);
}

void Audio::stopMusic() {
    if (m_mixer) m_mixer->stopMusic();
    m_currentMusic.clear();
}

void Audio::pauseMusic() {
    if (m_mixer) m_mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (m_mixer) m_mixer->setMusicPaused(false);
}

void Audio::preloadMusic(const std::string& file) {
    mixer().loadMusic(file);
}

void Audio::unloadMusic(const std::string& file) {
    if (file == m_currentMusic) stopMusic();
    if (m_mixer) m_mixer->unloadMusic(file);
}

int Audio::playEffect(const std::string& file, bool loop) {
    // The switch is tested first, so a muted effect neither loads a file nor opens the device.
    if (!m_effectsEnabled || !mixer().loadEffect(file)) return kNoEffect;
    const int id = ++m_lastEffectId;
    mixer().playEffect(file, loop, id);
    if (loop) m_loops[id] = file;
    if (m_listener) m_listener(file);
    return id;
}

void Audio::stopEffect(int id) {
    // `kNoEffect` is -1, which SDL_mixer uses as the tag of channels without a group, so it must
    // not be passed on as an id.
    if (m_mixer && id != kNoEffect) m_mixer->stopEffect(id);
    m_loops.erase(id);
}

void Audio::stopAllEffects() {
    if (m_mixer) m_mixer->stopAllEffects();
    m_loops.clear();
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> files;
    // Ids only grow and the map sorts by them, which gives the order of starting.
    for (const auto& [id, file] : m_loops) files.push_back(file);
    return files;
}

void Audio::preloadEffect(const std::string& file) {
    mixer().loadEffect(file);
}

void Audio::unloadEffect(const std::string& file) {
    if (m_mixer) m_mixer->unloadEffect(file);
}

std::size_t Audio::effectBytes() const {
    return m_mixer ? m_mixer->effectBytes() : 0;
}

Mixer& Audio::mixer() {
    if (!m_mixer) {
        m_mixer = std::make_unique<Mixer>();
        // Must follow the assignment, since `applyVolumes` skips a null mixer.
        applyVolumes();
    }
    return *m_mixer;
}

void Audio::applyVolumes() {
    // A switch leaves the stored volume alone: music at 0.5 is sent as 0 while off and as 0.5 once
    // on again.
    if (m_mixer) m_mixer->setVolumes(m_musicEnabled ? m_musicVolume : 0, m_effectsEnabled ? m_effectsVolume : 0);
}

}  // namespace qan
