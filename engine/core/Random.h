#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace qan {

/// The game's only source of chance, for the main thread: a 48-bit generator that the same seed replays.
class Random : public Singleton<Random, SingletonRank::Service> {
public:
    void seed(int64_t value);

    /// 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// From `low` up to `high`.
    float between(float low, float high);

private:
    unsigned short m_state[3] = {};
};

}  // namespace qan
