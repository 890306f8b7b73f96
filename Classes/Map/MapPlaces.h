#pragma once

#include <deque>
#include <map>
#include <optional>

#include "PBLevel.pb.h"
#include "scene/Node.h"

namespace qan {

struct TileMapInfo;

/// The `dropType`s of a grid that the map tells apart.
enum QNGridDrop : int { kDropNone = -1, kDropCoin = 0, kDropBattle = 10, kDropExp = 11, kDropUnmarked = 14 };

/// The number of the hero's starting place.
inline constexpr int kStartGrid = -1;

/// Something that waits for the hero at a place.
struct QNEventTile {
    bool isBattle() const { return grid.droptype() == kDropBattle; }
    bool isPickUp() const { return grid.droptype() == kDropCoin || grid.droptype() == kDropExp; }
    bool needsAnswer() const { return isBattle() || grid.end() || grid.block(); }

    protocol::GridData grid;
    Rect rect;             ///< In tiles.
    WeakPtr<Node> node{};  ///< Its marker or figure, once the road has reached it.
    bool isRequested = false;
    bool isFinished = false;
};

/// A numbered place, and whoever or whatever stands on it.
struct QNGridRect {
    Rect rect;  ///< In tiles.
    WeakPtr<Node> npc{};
};

/// The places of a map, and the events that the server has put on them. Pointers last as long as it does.
class MapPlaces {
public:
    /// Takes the objects of the group "event". A place whose number is not among the grids has no event.
    MapPlaces(const TileMapInfo& map, const protocol::MsgEnterInstResponse& entry);

    /// In points; nothing for a map that lacks it.
    std::optional<Vec2> heroStart() const { return m_heroStart; }
    /// In file order, the finished ones too.
    const std::deque<QNEventTile>& events() const { return m_events; }

    /// The first unfinished event whose place holds a point in tiles, its edges included; or null.
    QNEventTile* getEventTile(Vec2 tile);
    QNGridRect* getGridRect(int number);
    /// The number of the place that holds a point in tiles.
    std::optional<int> convertTilePosToEventID(Vec2 tile) const;

private:
    std::optional<Vec2> m_heroStart;
    std::deque<QNEventTile> m_events;
    std::map<int, QNGridRect> m_gridRects;
};

}  // namespace qan
