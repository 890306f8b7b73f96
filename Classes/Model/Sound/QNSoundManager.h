#pragma once

#include <string>

#include "core/Singleton.h"

namespace qan {

/// What every tap of a button sounds like.
inline constexpr char sm_btn_click[] = "sound/btn_click.mp3";

/// Plays the game's music and effects, obeying the two sound switches of the settings.
class QNSoundManager : public Singleton<QNSoundManager> {
public:
    QNSoundManager();

    /// Hands the settings' switches to the audio engine.
    void updateConfig();
    bool getBGMEnable() const;
    bool getEffectEnable() const;

    /// Asking for the music that is already playing does not start it again.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    /// Empty when none plays.
    const std::string& currentMusic() const { return m_currentMusic; }
    void stopBackgroundMusic(bool releaseData = false);
    void preloadBackgroundMusic(const std::string& file);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    /// The id for `stopEffect`, or -1 when effects are off.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

private:
    std::string m_currentMusic;
};

}  // namespace qan
