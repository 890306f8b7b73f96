#pragma once

#include "Map/RoadMap.h"

namespace qan {

/// The route of the fewest revealed pieces, with both ends. Empty when there is none, or when the two are the same.
RoadPath calcPath(const RoadMap& roads, QNRoadTile& from, const QNRoadTile& to);

/// Shortens a route to the last platform before its end, from where a foe is faced. Nothing may be left of it.
void stopShortOfEnd(RoadPath& route);

}  // namespace qan
