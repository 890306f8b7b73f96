#pragma once

#include <cstdint>
#include <string>

namespace qan {

/// The short text of an amount of coins or diamonds: up to 9999 as it is, above that in the table's units of ten
/// thousand and a hundred million.
std::string convertCoinNumber(int64_t amount);

/// What a purse holds, in the short text: never below nothing, whatever a stale or damaged record says.
inline std::string purseText(int64_t amount) {
    return convertCoinNumber(amount < 0 ? 0 : amount);
}

/// The whole amount, its digits in groups of three, as a price that the player is asked to pay: "2,320,000".
std::string groupDigits(int64_t amount);

}  // namespace qan
