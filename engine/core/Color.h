#pragma once

#include <algorithm>
#include <cstdint>

namespace qan {

/// A colour with straight (not premultiplied) alpha, one byte a channel.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    /// This colour tinted by another, channel by channel.
    constexpr Color operator*(Color tint) const {
        const auto product = [](int x, int y) { return static_cast<uint8_t>(x * y / 255); };
        return {product(r, tint.r), product(g, tint.g), product(b, tint.b), product(a, tint.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

/// The nearest byte to a channel value, which an overshooting ease may have taken out of range.
constexpr uint8_t toChannel(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float x, float y) { return toChannel(x + (y - x) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace qan
