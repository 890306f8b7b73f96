#pragma once

#include <cstdint>
#include <string>

namespace qan {

/// The short text of an amount of coins or diamonds: up to 9999 as it is, above that in the table's units of ten
/// thousand and a hundred million.
std::string convertCoinNumber(int64_t amount);

}  // namespace qan
