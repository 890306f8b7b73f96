#pragma once

#include <cstdint>
#include <random>

namespace qan::server {

/// Chances that follow from a seed alone. The standard distributions would differ between libraries.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    bool chance(int percent) { return between(0, 99) < percent; }

private:
    std::mt19937 m_engine;
};

}  // namespace qan::server
