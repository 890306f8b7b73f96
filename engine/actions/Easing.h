#pragma once

#include <cmath>
#include <numbers>

/// Curves from progress (0 to 1) to progress, shared by actions and timelines.
namespace qan::easing {

inline float powerIn(float t, float rate) {
    return std::pow(t, rate);
}

inline float powerOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}

inline float exponentialInOut(float t) {
    if (t <= 0 || t >= 1) return t;
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
}

inline float sineInOut(float t) {
    return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
}

/// Overshoots by a tenth, and comes back.
inline float backOut(float t) {
    const float left = 1 - t;
    return 1 - left * left * (2.7f * left - 1.7f);
}

/// Arrives early and rebounds twice, ever less.
inline float bounceOut(float t) {
    return 1 - std::abs(std::cos(2.5f * std::numbers::pi_v<float> * t * t)) * std::pow(1 - t * t, 3.0f);
}

/// Swings about the end before it settles.
inline float elasticOut(float t) {
    return 1 - std::cos(5.5f * std::numbers::pi_v<float> * t) * std::exp2(-7 * t);
}

}  // namespace qan::easing
