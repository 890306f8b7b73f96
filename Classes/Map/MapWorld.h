#pragma once

#include "Map/FallingTiles.h"
#include "Map/MapPlaces.h"
#include "Map/RoadMap.h"

namespace qan {

class MapHero;
class QNNPCNode;
class QNNPCNodeListener;
class VQXTMXTiledMap;

/// An instance's ground and all that stands on it: the hero, the figures and the markers of events. It knows where
/// things are and how they look, and leaves what happens to others.
class MapWorld {
public:
    MapWorld(VQXTMXTiledMap& tileMap, const protocol::MsgEnterInstResponse& entry);
    ~MapWorld();

    VQXTMXTiledMap& tileMap() const;
    RoadMap& roads() { return m_roads; }
    MapPlaces& places() { return m_places; }
    MapHero& hero() const;
    /// Null off the road.
    QNRoadTile* pieceUnderHero();
    /// The view follows the hero, frame by frame, and keeps it in the middle of the window but for a glance at what
    /// the hero goes to meet: this much of the map away from the hero, to which the view glides.
    void lookAhead(Vec2 glance);
    /// Brings the view where it belongs at once.
    void adjustViewPort();

    /// Puts a figure on a place, instead of the one that stood there. Nothing happens without such a place.
    void placeFigure(int gridNo, QNNPCNode* figure);
    void clearPlace(int gridNo);
    /// The figure on a place; null for a marker or nobody. At the start's number it is the hero.
    QNNPCNode* getGridNPC(int gridNo);
    /// The window's point above whatever stands on a place.
    std::optional<Vec2> getGridPosition(int gridNo);

    /// Puts up an event's marker or foe, unless it is up or the event is over.
    void showEventNode(QNEventTile& event, Appear appear);
    /// Replaces whatever stands for an event by that figure, after a pause.
    void changeEventFigure(QNEventTile& event, int ccbId);

    /// Told of a tap on a foe.
    QNNPCNodeListener* m_foeListener = nullptr;

private:
    void stand(QNNPCNode& figure, const Rect& place);
    Node* addFoe(int ccbId, const Rect& place);
    Node* addEventNode(const QNEventTile& event);
    void setEventNode(QNEventTile& event, Node* node);

    RefPtr<VQXTMXTiledMap> m_tileMap;
    RoadMap m_roads;
    MapPlaces m_places;
    RefPtr<MapHero> m_hero;
    Vec2 m_glance;
    Vec2 m_glanceGoal;
};

}  // namespace qan
