#pragma once

#include <cstdint>

namespace qan {

/// Names one instance of the campaign. On the wire it is one number: level id x 65536 + instance id.
struct QNInstNumber {
    int levelId = 0;
    int instId = 0;

    static constexpr QNInstNumber unpack(int32_t number) {
        const auto bits = static_cast<uint32_t>(number);
        return {static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFF)};
    }

    bool operator==(const QNInstNumber&) const = default;
};

}  // namespace qan
