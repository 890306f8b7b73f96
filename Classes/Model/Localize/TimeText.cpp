/*
 * Writes a number of seconds as a duration, in words from the main text table or as a clock.
 */
#include "Localize/TimeText.h"

#include <fmt/core.h>

#include "Localize/Text.h"

namespace qan {

std::string convertTimeStr(int64_t seconds) {
    const auto part = [](int64_t number, const char* unitKey) { return std::to_string(number) + text(unitKey); };
    if (seconds <= 0) return part(0, "Common.Sec");

    std::string duration;
    if (seconds >= 3600) duration += part(seconds / 3600, "Common.Hour");
    // Tests what is left of the hour, not the minutes: 3605 and 5 both get a zero minutes part,
    // 7200 none.
    if (seconds % 3600 != 0) duration += part(seconds % 3600 / 60, "Common.Min");
    if (seconds % 60 != 0) duration += part(seconds % 60, "Common.Sec");
    return duration;
}

std::string convertSecondToHour(int seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string convertSecondToMinute(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace qan
