/*
 * Moves the highlight by a clock that is -1 at rest: start() sets it to 0, and step() adds to it
 * until the roulette stops.
 */
#include "Escort/GoddessRoulette.h"

namespace qan {

void GoddessRoulette::start() {
    m_time = 0;
    m_waiting = true;
}

void GoddessRoulette::answered(std::optional<int> quality) {
    m_waiting = false;
    if (quality) m_quality = quality;
}

bool GoddessRoulette::step(float elapsed) {
    if (!isSpinning()) return false;
    if (!m_waiting && m_time >= kLeastSpin) {
        if (!hasChosen() || *m_quality == m_highlight) {
            m_time = -1;
            return true;
        }
        // At 4.2 seconds 4 * 1000 % 600 is 400 and the highlight rests; at 6.2 it is 0 and the
        // highlight moves.
        if (static_cast<int>(m_time) * 1000 % 600 == 0) ++m_highlight;
    } else {
        ++m_highlight;
    }
    if (m_highlight >= kGoddesses) m_highlight = 0;
    m_time += elapsed;
    return false;
}

}  // namespace qan
