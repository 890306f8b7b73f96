#pragma once

#include <set>
#include <vector>

#include "core/Geometry.h"

namespace qan {

class Node;
class VQXTMXTiledMap;
struct QNRoadTile;

enum class Appear { AtOnce, Animated };

/// Brings the tiles of a hidden map into sight, each only once.
class FallingTiles {
public:
    explicit FallingTiles(VQXTMXTiledMap& map) : m_map(map) {}

    /// Shows the tiles that lie on the pieces but on none of those withheld. When they fall, each layer of the map
    /// follows the one below it. Returns the seconds until all have landed.
    float show(const std::vector<QNRoadTile*>& pieces, const std::vector<QNRoadTile*>& withheld, Appear appear);
    /// The thud, dust and stones of a platform that begins to fall now.
    void announceLanding(Vec2 center);

private:
    void dropStonePieces(Vec2 center);

    VQXTMXTiledMap& m_map;
    std::set<const Node*> m_shown;
};

}  // namespace qan
