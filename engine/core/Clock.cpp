/*
 * Reads the system's clocks until `freeze` stores a count of microseconds, which then serves as
 * both steady and calendar time. `advance` does nothing before that.
 */
#include "core/Clock.h"

#include <chrono>
#include <cmath>

namespace qan {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;

template <class Source>
int64_t microsOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
}

}  // namespace

int64_t Clock::steadyMicros() const {
    return m_frozenMicros ? *m_frozenMicros : microsOf<std::chrono::steady_clock>();
}

int64_t Clock::unixSeconds() const {
    return (m_frozenMicros ? *m_frozenMicros : microsOf<std::chrono::system_clock>()) / kMicrosPerSecond;
}

void Clock::freeze(int64_t unixSeconds) {
    m_frozenMicros = unixSeconds * kMicrosPerSecond;
}

void Clock::advance(double seconds) {
    // Rounded, so a product just short of a whole microsecond does not lose it.
    if (m_frozenMicros) *m_frozenMicros += std::llround(seconds * kMicrosPerSecond);
}

}  // namespace qan
