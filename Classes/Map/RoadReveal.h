#pragma once

#include "Map/FallingTiles.h"
#include "Map/RoadMap.h"
#include "scene/Node.h"

namespace qan {

class MapWorld;
struct QNEventTile;

/// Uncovers the road as the hero advances, and the events on it.
class RoadReveal : public Node {
public:
    /// The world must outlive it.
    explicit RoadReveal(MapWorld& world);

    /// Shows at once every branch from the start, and from the hero, up to its first event.
    void initDropTile();
    /// Lets the road fall from the hero's piece up to the next stops, unless it has done so before.
    void dropTileWithAnimation();
    bool isFalling() const { return actionCount() > 0; }

private:
    void revealFrom(Vec2 point);
    void recursiveInitDrop(QNRoadTile& piece);
    std::vector<QNEventTile*> eventsOn(const RoadPath& path) const;
    /// What must stay hidden when the reveal stops at the path's end.
    std::vector<QNRoadTile*> withheldBeyond(const RoadPath& path) const;

    MapWorld& m_world;
    FallingTiles m_tiles;
};

}  // namespace qan
