/*
 * Writes a number of seconds as hours, minutes and seconds with localized units; hours do not roll
 * over into days, so 90000 seconds begin with 25 hours.
 */
#include "Localize/TimeText.h"

#include "Localize/Text.h"

namespace qan {

std::string convertTimeStr(int64_t seconds) {
    const auto part = [](int64_t number, const char* unitKey) { return std::to_string(number) + text(unitKey); };
    if (seconds <= 0) return part(0, "Common.Sec");

    std::string duration;
    if (seconds >= 3600) duration += part(seconds / 3600, "Common.Hour");
    // Tests the whole remainder, so 3605 keeps its zero minutes between hour and seconds.
    if (seconds % 3600 != 0) duration += part(seconds % 3600 / 60, "Common.Min");
    if (seconds % 60 != 0) duration += part(seconds % 60, "Common.Sec");
    return duration;
}

}  // namespace qan
