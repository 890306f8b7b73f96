#pragma once

#include "input/TouchHandler.h"

namespace qan {

/// Whether a move makes a drag of a tap: it is longer than `longestStep`, or has taken the finger further than
/// `longestTravel` from where it went down. The second test is for a mouse, which reports even a quick drag a point or
/// two at a time.
inline bool endsTap(const Touch& move, float longestStep = 5, float longestTravel = 40) {
    return move.delta().length() > longestStep || (move.location - move.start).length() > longestTravel;
}

}  // namespace qan
