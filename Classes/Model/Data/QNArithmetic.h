#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qan {

/// The server's numbers can be anything, so sums of them are made wide and then brought into range.
constexpr int32_t narrowed(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int32_t addClamped(int32_t a, int32_t b) {
    return narrowed(int64_t{a} + b);
}

}  // namespace qan
