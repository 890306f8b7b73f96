#pragma once

#include <cstdint>
#include <string>

namespace qan {

/// An amount and its unit, as in "12 Lv". A blank parts them only when the unit is written in Latin letters.
inline std::string withUnit(const std::string& amount, const std::string& unit) {
    const char first = unit.empty() ? ' ' : unit.front();
    const bool isLatin = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    return amount + (isLatin ? " " : "") + unit;
}

inline std::string withUnit(int64_t amount, const std::string& unit) {
    return withUnit(std::to_string(amount), unit);
}

}  // namespace qan
