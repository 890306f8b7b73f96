/*
 * Derives both the seconds and the day number from one clock that can be frozen and moved forward.
 */
#include "game/Calendar.h"

#include <ctime>

namespace qan::server {

using namespace std::chrono;

std::int64_t Calendar::now() const {
    const sys_seconds time = m_frozenAt.value_or(floor<seconds>(system_clock::now()));
    return (time + m_skipped).time_since_epoch().count();
}

int Calendar::today() const {
    const std::time_t time = now();
    std::tm local{};
    if (!m_frozenAt) localtime_r(&time, &local);
    // With an offset of two hours, 22:00 UTC already falls on the next day.
    return static_cast<int>(floor<days>(seconds(time + local.tm_gmtoff)).count());
}

}  // namespace qan::server
