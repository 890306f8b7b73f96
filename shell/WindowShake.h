#pragma once

#include <functional>

#include "core/Geometry.h"
#include "core/Scheduler.h"

namespace qan::shell {

/// The key that shakes the window, as SDL and the player name it.
inline constexpr char kShakeKeyName[] = "F5";

/// Stands in for a phone's accelerometer on the desktop. While its key is held, and for a moment after it is let go,
/// the window jolts from side to side; the game is handed that movement as a phone in the hand would report it, in
/// samples at a steady rate of game time, on the main thread, with the seconds of a clock that never goes back. A
/// quick press is a gentle shake, and a key held down a hard one.
///
///     WindowShake shake([&window](Vec2 offset) { window.setShakeOffset(offset); });
///     shake.press();    // on the key's press
///     shake.release();  // and on its release
class WindowShake {
public:
    /// Samples a second, as a phone's accelerometer gives them.
    static constexpr int kSampleRate = 60;
    /// How far the window swings to each side, in the desktop's units, while the key is held.
    static constexpr float kSwing = 12;
    /// How long the swing takes to die out once the key is let go.
    static constexpr float kFadeSeconds = 0.25f;

    using Mover = std::function<void(Vec2 offset)>;

    explicit WindowShake(Mover move) : m_move(std::move(move)) {}

    void press();
    void release() { m_held = false; }
    bool isShaking() const { return m_frames.isActive(); }

private:
    void advance(float elapsed);
    /// The window's offset at the next sample, and the acceleration that it makes.
    void sample();
    void stop();

    Mover m_move;
    Timer m_frames;
    bool m_held = false;
    float m_swing = 0;
    /// Game time not yet sampled.
    double m_unsampled = 0;
    double m_timestamp = 0;
    int m_sample = 0;
    /// The window's last two offsets, from which its acceleration follows.
    float m_offsets[2] = {};
};

}  // namespace qan::shell
