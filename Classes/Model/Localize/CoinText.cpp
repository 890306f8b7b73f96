#include "Localize/CoinText.h"

#include <fmt/core.h>

#include "Localize/Text.h"

namespace qan {

std::string convertCoinNumber(int64_t amount) {
    constexpr int64_t kWan = 10'000;
    constexpr int64_t kYi = kWan * kWan;
    if (amount < kWan) return std::to_string(amount);

    // There is no unit above the second: larger amounts are so many of it.
    const int64_t unit = amount < kYi ? kWan : kYi;
    const std::string unitName = text(unit == kWan ? "Common.Wan" : "Common.Yi");
    if (amount % unit < unit / 10) return fmt::format("{} {}", amount / unit, unitName);
    const float units = static_cast<float>(amount) / static_cast<float>(unit);
    return fmt::format("{:.{}f} {}", units, units > 1000 ? 0 : 1, unitName);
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
