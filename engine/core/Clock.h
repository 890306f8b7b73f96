#pragma once

#include <cstdint>
#include <optional>

#include "core/Singleton.h"

namespace qan {

/// The game's only source of time, for the main thread. Tests take it off the real clock and turn it by hand.
class Clock : public Singleton<Clock, SingletonRank::Service> {
public:
    /// Microseconds on a clock that never goes back.
    int64_t steadyMicros() const;
    int64_t steadyMillis() const { return steadyMicros() / 1000; }
    /// Seconds since 1970, for the calendar.
    int64_t unixSeconds() const;

    /// Stops following real time: from now on only `advance` moves the clock.
    void freeze(int64_t unixSeconds);
    void advance(double seconds);

private:
    std::optional<int64_t> m_frozenMicros;
};

}  // namespace qan
