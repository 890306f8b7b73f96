#pragma once

#include <cstdint>
#include <string>

namespace qan {

/// A duration in words, such as "1h0m5s". Parts that are zero are left out at either end, but for the minutes before
/// seconds.
std::string convertTimeStr(int64_t seconds);

/// As on a clock: "1:02:05", and "62:05".
std::string convertSecondToHour(int seconds);
std::string convertSecondToMinute(int seconds);

}  // namespace qan
