#include "Localize/CoinText.h"

#include <cmath>

#include <fmt/core.h>

#include "Localize/Text.h"

namespace qan {

std::string convertCoinNumber(int64_t amount) {
    constexpr int64_t kWan = 10'000;
    constexpr int64_t kYi = kWan * kWan;
    if (amount < kWan) return std::to_string(amount);

    // There is no unit above the second: larger amounts are so many of it. The figure is counted in tenths of the
    // unit: whole units when the rest is small, one decimal below a thousand units, and whole units above.
    const int64_t unit = amount < kYi ? kWan : kYi;
    int64_t tenths = amount / unit * 10;
    if (amount % unit >= unit / 10) {
        const float units = static_cast<float>(amount) / static_cast<float>(unit);
        tenths = units > 1000 ? std::llround(units) * 10 : std::llround(units * 10);
    }
    // The words write that figure in thousands or millions, which a tenth of either unit is a whole number of.
    if (unit == kWan) return text("Common.Wan", groupDigits(tenths));
    return text("Common.Yi", groupDigits(tenths * 10));
}

std::string groupDigits(int64_t amount) {
    const std::string digits = std::to_string(amount < 0 ? -static_cast<uint64_t>(amount) : amount);
    std::string grouped = amount < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0) grouped += ',';
        grouped += digits[index];
    }
    return grouped;
}

}  // namespace qan
