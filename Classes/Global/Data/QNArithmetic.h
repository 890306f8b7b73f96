#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qan {

/// Adds two of the server's numbers, stopping at the ends of the range in place of overflowing.
constexpr int32_t addClamped(int32_t a, int32_t b) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace qan
