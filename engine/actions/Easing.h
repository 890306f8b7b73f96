#pragma once

#include <cmath>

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

}  // namespace qan::easing
