#pragma once

#include <algorithm>
#include <chrono>

namespace qan::shell {

/// When the main loop makes its next frame. Between frames it sleeps, and frames that a slow machine has missed are
/// not made up for.
///
///     FrameBeat beat(steady_clock::now());
///     for (;;) { frame(); routeEventsUntil(beat.next(steady_clock::now(), director.frameInterval())); }
class FrameBeat {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameBeat(Clock::time_point first) : m_next(first) {}

    /// One interval after the last beat, or now when that has passed already.
    Clock::time_point next(Clock::time_point now, float intervalSeconds) {
        const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<float>(intervalSeconds));
        m_next = std::max(m_next + interval, now);
        return m_next;
    }

private:
    Clock::time_point m_next;
};

}  // namespace qan::shell
