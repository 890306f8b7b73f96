/*
 * Draws from the C library's 48-bit generator with the state held in the object, so other users of
 * that generator do not disturb the sequence.
 */
#include "core/Random.h"

#include <cstdlib>

namespace qan {

void Random::seed(int64_t value) {
    // The state that srand48 makes.
    m_state[0] = 0x330E;
    // Only the seed's low 32 bits count: 65537 sets both words to 1.
    m_state[1] = static_cast<unsigned short>(value);
    m_state[2] = static_cast<unsigned short>(value >> 16);
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(nrand48(m_state) % count) : 0;
}

float Random::between(float low, float high) {
    return low + (high - low) * static_cast<float>(erand48(m_state));
}

}  // namespace qan
