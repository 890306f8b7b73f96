/*
 * Uncovers road pieces and their events in two ways: at once, running on through branches that
 * hold no event, and as a fall from the piece under the hero. Both take paths from the road map,
 * which claims the pieces, and pass them to the falling tiles with those to withhold. The
 * isExpanded mark on a piece is shared, so no fall starts where a reveal has already begun.
 */
#include "Map/RoadReveal.h"

#include <algorithm>

#include "Map/MapHero.h"
#include "Map/MapUnits.h"
#include "Map/MapWorld.h"
#include "actions/Actions.h"

namespace qan {

RoadReveal::RoadReveal(MapWorld& world) : m_world(world), m_tiles(world.tileMap()) {}

void RoadReveal::initDropTile() {
    const Vec2 start = m_world.places().heroStart().value_or(Vec2());
    revealFrom(start);
    if (m_world.hero().position() != start) revealFrom(m_world.hero().position());
}

void RoadReveal::revealFrom(Vec2 point) {
    QNRoadTile* piece = m_world.roads().getRoadTile(convertMapPos2Tile(point));
    if (!piece) return;
    piece->isRevealed = true;
    m_tiles.show({piece}, {}, Appear::AtOnce);
    recursiveInitDrop(*piece);
}

// Goes on from the end of each branch until an event or a battle, pick-up or end piece stops it.
void RoadReveal::recursiveInitDrop(QNRoadTile& piece) {
    piece.isExpanded = true;
    std::set<QNEventTile*> found;
    for (const RoadPath& path : m_world.roads().buildUndropedPaths(piece)) {
        if (path.empty()) continue;
        const QNEventTile* last = m_world.places().getEventTile(path.back()->rect.center());
        bool stops = last && (last->grid.end() || last->isBattle() || last->isPickUp());
        for (QNEventTile* event : eventsOn(path)) {
            // Branches share what lies before their fork, so an event there counts as new for the
            // first branch alone.
            if (found.insert(event).second) stops = true;
            m_world.showEventNode(*event, Appear::AtOnce);
        }
        m_tiles.show(path, stops ? withheldBeyond(path) : RoadPath(), Appear::AtOnce);
        if (!stops) recursiveInitDrop(*path.back());
    }
}

void RoadReveal::dropTileWithAnimation() {
    QNRoadTile* start = m_world.pieceUnderHero();
    if (!start || std::exchange(start->isExpanded, true)) return;
    for (const RoadPath& path : m_world.roads().buildUndropedPaths(*start)) {
        const float fallTime = m_tiles.show(path, withheldBeyond(path), Appear::Animated);
        for (const QNRoadTile* piece : path) {
            if (piece->isPlatform()) m_tiles.announceLanding(centerInPoints(piece->rect));
        }
        // The events are gathered now and held by the callback, since the path is gone when the
        // fall ends.
        runAfter(fallTime, [this, events = eventsOn(path)] {
            for (QNEventTile* event : events) m_world.showEventNode(*event, Appear::Animated);
        });
    }
}

std::vector<QNEventTile*> RoadReveal::eventsOn(const RoadPath& path) const {
    std::vector<QNEventTile*> events;
    for (const QNRoadTile* piece : path) {
        if (QNEventTile* event = m_world.places().getEventTile(piece->rect.center())) events.push_back(event);
    }
    return events;
}

std::vector<QNRoadTile*> RoadReveal::withheldBeyond(const RoadPath& path) const {
    // A path with a dead end has no next stretch to hold back.
    if (path.empty() || !path.back()->isStop) return {};
    return m_world.roads().withheldBeyond(*path.back());
}

}  // namespace qan
