#pragma once

#include <deque>
#include <vector>

#include "core/Geometry.h"

namespace qan {

struct TileMapInfo;

/// One piece of a map's road.
struct QNRoadTile {
    /// Large enough to be tapped and stood on; the others are the bridges between such pieces.
    bool isPlatform() const { return rect.size.width >= 4 && rect.size.height >= 4; }

    Rect rect;                   ///< In tiles.
    bool isStop = false;         ///< A reveal goes no further.
    bool isSealed = false;       ///< Never revealed.
    bool isSealedCover = false;  ///< Never revealed, and neither is any tile that touches it.
    bool isRevealed = false;     ///< Claimed by a reveal, and so walkable.
    bool isExpanded = false;     ///< A reveal has started from here.
};

/// Pieces of which each touches the next.
using RoadPath = std::vector<QNRoadTile*>;

/// The road of an instance: its pieces, which of them touch, and how far they have been uncovered. It draws nothing.
/// Pointers to pieces last as long as it does.
class RoadMap {
public:
    /// Takes the objects of the group "road". What lies outside the map touches nothing.
    explicit RoadMap(const TileMapInfo& map);
    RoadMap(const RoadMap&) = delete;
    RoadMap& operator=(const RoadMap&) = delete;

    /// In file order.
    std::deque<QNRoadTile>& pieces() { return m_pieces; }
    /// The first piece that holds a column and row, its edges included; null off the road.
    QNRoadTile* getRoadTile(Vec2 tile);
    /// The pieces in the ring of cells around one, each once: by columns from the left, each from the bottom.
    std::vector<QNRoadTile*> neighbors(const QNRoadTile& piece) const;

    /// Claims the road from a piece up to the next stops, and gives a path for each branch, without `start`. Branches
    /// share what lies before their fork. With nothing to claim, there is one empty path.
    std::vector<RoadPath> buildUndropedPaths(const QNRoadTile& start, bool throughSeals = false);
    /// The pieces of the next stretch beyond a stop whose tiles must not show yet. Nothing is claimed.
    std::vector<QNRoadTile*> withheldBeyond(const QNRoadTile& stop);

private:
    /// The columns and rows from `first` up to, but without, `end`.
    struct Cells {
        int firstColumn, endColumn, firstRow, endRow;
    };

    Cells cellsOnMap(const Rect& rect, int margin) const;
    void grow(const QNRoadTile& from, size_t path, bool throughSeals, std::vector<RoadPath>& paths);

    int m_width;
    int m_height;
    std::deque<QNRoadTile> m_pieces;
    std::vector<QNRoadTile*> m_cells;  // row by row; of two pieces, the later
};

}  // namespace qan
