/*
 * Reads the objects of a tile map once into two tables: m_gridRects holds the places by number,
 * and m_events those for which the server sent a grid. An event's number thus always has an entry
 * in m_gridRects, and callers look it up without a check.
 */
#include "Map/MapPlaces.h"

#include <algorithm>

#include "Map/MapUnits.h"

namespace qan {
namespace {

enum PlaceType { kStartPlace = 1, kEventPlace = 2 };

// Half the width but a quarter of the height: an object at (100, 200) sized 50 by 40 gives (125,
// 210).
Vec2 parseEventNodePos(const TileObject& object) {
    const Vec2 corner(getTMXObjectPosX(object), getTMXObjectPosY(object));
    return corner + Vec2(getTMXObjectWidth(object) / 2, getTMXObjectHeight(object) / 4);
}

}  // namespace

MapPlaces::MapPlaces(const TileMapInfo& map, const protocol::MsgEnterInstResponse& entry) {
    for (const TileObject& object : map.objects("event")) {
        const Rect rect = tileRectOf(object);
        if (getTMXObjectType(object) == kStartPlace) {
            m_heroStart = parseEventNodePos(object);
            m_gridRects[kStartGrid] = {rect};
        } else if (getTMXObjectType(object) == kEventPlace) {
            const int number = getTMXObjectID(object);
            const auto grid = std::ranges::find(entry.grids(), number, &protocol::GridData::number);
            if (grid != entry.grids().end()) m_events.push_back({*grid, rect});
            m_gridRects[number] = {rect};
        }
    }
}

QNEventTile* MapPlaces::getEventTile(Vec2 tile) {
    for (QNEventTile& event : m_events) {
        if (!event.isFinished && event.rect.contains(tile)) return &event;
    }
    return nullptr;
}

QNGridRect* MapPlaces::getGridRect(int number) {
    const auto place = m_gridRects.find(number);
    return place == m_gridRects.end() ? nullptr : &place->second;
}

std::optional<int> MapPlaces::convertTilePosToEventID(Vec2 tile) const {
    // The map is sorted by number, so where places overlap the lowest number wins, the start place
    // first.
    for (const auto& [number, place] : m_gridRects) {
        if (place.rect.contains(tile)) return number;
    }
    return std::nullopt;
}

}  // namespace qan
