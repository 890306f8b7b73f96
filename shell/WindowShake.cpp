#include "WindowShake.h"

#include <algorithm>

#include "core/Clock.h"
#include "scene/Activity.h"

namespace qan::shell {
namespace {

constexpr double kInterval = 1.0 / WindowShake::kSampleRate;
/// The window swings out and back four samples to the swing: out, back, out the other way, back.
constexpr float kSwingShape[] = {0, 1, 0, -1};
/// Of the desktop's units; a window the width of a phone held sideways is about a hand's breadth.
constexpr double kUnitsPerMetre = 4000;
constexpr double kGravity = 9.81;
/// The device lies flat, face up, as it is shaken sideways.
constexpr double kFaceUp = -1;

}  // namespace

void WindowShake::press() {
    m_held = true;
    m_swing = kSwing;
    if (isShaking()) return;
    m_sample = 0;
    m_unsampled = 0;
    m_offsets[0] = m_offsets[1] = 0;
    m_timestamp = std::max(kInterval, static_cast<double>(Clock::sharedInstance().steadyMicros()) / 1e6);
    m_frames = Scheduler::sharedInstance().every(0, [this](float elapsed) { advance(elapsed); });
}

void WindowShake::advance(float elapsed) {
    for (m_unsampled += elapsed; m_unsampled >= kInterval - kTimeTolerance; m_unsampled -= kInterval) {
        if (!m_held) m_swing = std::max(0.0f, m_swing - static_cast<float>(kSwing * kInterval / kFadeSeconds));
        sample();
        if (m_swing == 0 && m_offsets[0] == 0 && m_offsets[1] == 0) return stop();
    }
    m_move({m_offsets[1], 0});
}

void WindowShake::sample() {
    const float offset = m_swing * kSwingShape[m_sample++ % std::size(kSwingShape)];
    // The second difference of the window's place, from units a second squared to g.
    const double acceleration = (offset - 2.0 * m_offsets[1] + m_offsets[0]) / (kInterval * kInterval);
    m_offsets[0] = m_offsets[1];
    m_offsets[1] = offset;
    m_timestamp += kInterval;
    Activity::sharedInstance().accelerate(acceleration / kUnitsPerMetre / kGravity, 0, kFaceUp, m_timestamp);
}

void WindowShake::stop() {
    m_move({0, 0});
    m_frames.cancel();
}

}  // namespace qan::shell
