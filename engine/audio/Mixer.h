#pragma once

#include <memory>
#include <string>

namespace qan {

/// The sound device and the decoded sounds behind `Audio`. There is one at a time. When the device does not open, or
/// the decoders that the package needs cannot be set up, loading only checks that the file exists and all else does
/// nothing; the log says why.
class Mixer {
public:
    Mixer();
    ~Mixer();

    void setVolumes(float music, float effects);

    /// False, with an error in the log, when the file is missing or is no sound.
    bool loadMusic(const std::string& file);
    void unloadMusic(const std::string& file);
    /// The file must be loaded.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);

    bool loadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// The file must be loaded. When every channel is busy the effect is left out.
    void playEffect(const std::string& file, bool loop, int id);
    void stopEffect(int id);
    void stopAllEffects();
    /// What the decoded effects take.
    std::size_t effectBytes() const;

private:
    struct Sounds;
    std::unique_ptr<Sounds> m_sounds;  // Null without a device.
};

}  // namespace qan
