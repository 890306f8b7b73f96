#pragma once

#include <string>

namespace qan {

/// Each unit of money that an offer costs buys this many diamonds, before any bonus.
inline constexpr int kDiamondsPerUnit = 10;
/// The publisher is told prices in hundredths.
inline constexpr int kCentsPerUnit = 100;

constexpr int diamondsFor(int price) {
    return price * kDiamondsPerUnit;
}

inline std::string centsText(int price) {
    return std::to_string(price * kCentsPerUnit);
}

}  // namespace qan
