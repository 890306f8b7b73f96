#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace qan {

class Mixer;

/// Plays one piece of music and any number of effects, by file name. The sound device is opened at first need; without
/// one all is silent and otherwise the same. A missing or unreadable sound logs an error. Sounds stay loaded until they
/// are unloaded. Main thread only.
///
///     const int rain = Audio::sharedInstance().playEffect("sound/rain.mp3", true);
///     Audio::sharedInstance().stopEffect(rain);
class Audio : public Singleton<Audio, SingletonRank::Service> {
public:
    static constexpr int kNoEffect = -1;
    using Listener = std::function<void(const std::string& file)>;

    Audio();
    ~Audio();

    // While a switch is off nothing of its kind starts, and what is playing is muted.
    void setMusicEnabled(bool enabled);
    void setEffectsEnabled(bool enabled);
    // From 0 to 1; more counts as 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void preloadMusic(const std::string& file);
    void unloadMusic(const std::string& file);
    /// The music that was started last and has not been stopped; empty when there is none.
    const std::string& currentMusic() const { return m_currentMusic; }

    /// The id for `stopEffect`, or `kNoEffect`. Ids are never used twice.
    int playEffect(const std::string& file, bool loop);
    void stopEffect(int id);
    void stopAllEffects();
    /// The effects that loop until they are stopped, by file, in the order of starting.
    std::vector<std::string> loopingEffects() const;
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);

    /// Is told of every music and effect that starts, with or without a device.
    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// What the decoded effects take.
    std::size_t effectBytes() const;

private:
    Mixer& mixer();
    void applyVolumes();

    std::unique_ptr<Mixer> m_mixer;
    Listener m_listener;
    std::map<int, std::string> m_loops;
    std::string m_currentMusic;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    int m_lastEffectId = 0;
    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
};

}  // namespace qan
