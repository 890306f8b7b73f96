/*
 * Puts the hero, the figures and the event markers on the tile map, and keeps the hero in view by
 * shifting the map under the screen. The tile map is the parent of these nodes, while m_places
 * notes through weak pointers what stands on a place. setEventNode ties the two together by
 * storing a new node in both the event and its place. A camera timer on the tile map eases the
 * view towards m_glanceGoal.
 */
#include "Map/MapWorld.h"

#include <algorithm>

#include "Map/DropMarker.h"
#include "Map/MapHero.h"
#include "Map/MapUnits.h"
#include "Map/VQXTMXTiledMap.h"
#include "Resources/Layouts.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"

namespace qan {
namespace {

constexpr Vec2 kMarkerLift{0, 60};
constexpr float kFigureChangeTime = 1;
constexpr char kCameraTimer[] = "camera";
/// How fast the view turns to a new glance: a share of the way each second.
constexpr float kGlanceRate = 6;

/// Empty for a marker that is only a light.
std::string iconOf(const protocol::GridData& grid) {
    if (grid.hide()) return "ui_question_mark.png";
    if (grid.droptype() == kDropCoin) return "jinbi.png";
    return grid.droptype() == kDropExp ? "exp.png" : "";
}

void springUp(Node& node) {
    node.setScale(0.2f);
    node.runAction(act::sequence(act::easeOut(act::scaleTo(0.16f, 1.15f), 2), act::scaleTo(0.08f, 1)));
}

}  // namespace

MapWorld::MapWorld(VQXTMXTiledMap& tileMap, const protocol::MsgEnterInstResponse& entry)
    : m_tileMap(&tileMap),
      m_roads(tileMap.info()),
      m_places(tileMap.info(), entry),
      m_hero(tileMap.addChild(create<MapHero>())) {
    // An entry into a running instance resumes at its current place. The start place, or a number
    // the map does not know, falls back to heroStart, and a map without one to (0, 0).
    const QNGridRect* resumed = entry.curgrid() == kStartGrid ? nullptr : m_places.getGridRect(entry.curgrid());
    m_hero->setPosition(resumed ? centerInPoints(resumed->rect) : m_places.heroStart().value_or(Vec2()));
    adjustViewPort();
    m_tileMap->schedule(kCameraTimer, 0, [this](float elapsed) {
        // A frame of 0.05 seconds covers 0.3 of the remaining way. The cap at 1 keeps a long frame
        // from overshooting the goal.
        m_glance += (m_glanceGoal - m_glance) * std::min(1.0f, elapsed * kGlanceRate);
        adjustViewPort();
    });
}

MapWorld::~MapWorld() {
    // The timer's callback holds `this`, so it must not fire once the world is gone.
    m_tileMap->unschedule(kCameraTimer);
}

VQXTMXTiledMap& MapWorld::tileMap() const {
    return *m_tileMap;
}

MapHero& MapWorld::hero() const {
    return *m_hero;
}

QNRoadTile* MapWorld::pieceUnderHero() {
    return m_roads.getRoadTile(convertMapPos2Tile(m_hero->position()));
}

void MapWorld::lookAhead(Vec2 glance) {
    m_glanceGoal = glance;
}

void MapWorld::adjustViewPort() {
    // Without a glance the hero stands at the middle of the screen. A glance of (40, 0) shifts the
    // map 40 points left and shows more of what lies to the right.
    m_tileMap->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter) - m_hero->position() - m_glance);
}

void MapWorld::stand(QNNPCNode& figure, const Rect& place) {
    figure.showShadow(true);
    figure.setPosition(centerInPoints(place));
    m_tileMap->addChild(&figure, calcZorder(figure.position().y));
}

void MapWorld::placeFigure(int gridNo, QNNPCNode* figure) {
    QNGridRect* place = m_places.getGridRect(gridNo);
    if (!place || !figure) return;
    // The earlier occupant leaves first, so a place holds one figure. An unknown place or a null
    // figure changes nothing.
    clearPlace(gridNo);
    stand(*figure, place->rect);
    springUp(*figure);
    place->npc = figure;
}

void MapWorld::clearPlace(int gridNo) {
    QNGridRect* place = m_places.getGridRect(gridNo);
    if (!place || !place->npc) return;
    place->npc->removeFromParent();
    place->npc = nullptr;
}

QNNPCNode* MapWorld::getGridNPC(int gridNo) {
    const QNGridRect* place = m_places.getGridRect(gridNo);
    // A figure put on the start place comes before the hero, who is the fallback there. A marker
    // is no QNNPCNode and gives null.
    if (place && place->npc) return dynamic_cast<QNNPCNode*>(place->npc.get());
    return gridNo == kStartGrid ? &m_hero->figure() : nullptr;
}

// Gives a point in world coordinates above the head of the figure, else above the marker, else at
// the top edge of the empty place.
std::optional<Vec2> MapWorld::getGridPosition(int gridNo) {
    if (const Node* figure = getGridNPC(gridNo)) return figure->toWorld({}) + Vec2(0, figure->size().height);
    const QNGridRect* place = m_places.getGridRect(gridNo);
    if (!place) return std::nullopt;
    if (place->npc) return m_tileMap->toWorld(place->npc->position()) + Vec2(0, place->npc->size().height);
    return m_tileMap->toWorld(Vec2(place->rect.center().x, place->rect.maxY()) * kTileSize);
}

void MapWorld::showEventNode(QNEventTile& event, Appear appear) {
    // An event that already has a node is skipped, so repeated calls add no second marker.
    if (event.isFinished || event.node || event.grid.droptype() == kDropNone) return;
    setEventNode(event, addEventNode(event));
    if (event.node && appear == Appear::Animated) springUp(*event.node);
}

void MapWorld::changeEventFigure(QNEventTile& event, int ccbId) {
    const auto* figure = dynamic_cast<QNNPCNode*>(event.node.get());
    if (!event.node || (figure && figure->npcId() == ccbId)) return;
    event.node->removeFromParent();
    setEventNode(event, addFoe(ccbId, event.rect));
    // The new figure is hidden just below and appears after a second.
    event.node->runAction(act::sequence(act::delay(kFigureChangeTime), act::show()));
    event.node->setVisible(false);
}

Node* MapWorld::addFoe(int ccbId, const Rect& place) {
    auto* foe = create<QNNPCNode>(ccbId);
    // Ahead of the map, which swallows every touch.
    foe->setTouchPriority(kDefaultTouchPriority - 1);
    foe->m_listener = m_foeListener;
    stand(*foe, place);
    // Turns a foe on the hero's left towards him; this is decided once, when the foe is added.
    if (foe->position().x < m_hero->position().x) foe->turnRight();
    return foe;
}

Node* MapWorld::addEventNode(const QNEventTile& event) {
    const protocol::GridData& grid = event.grid;
    // A hidden event gets the question mark whatever its kind, so even a battle shows no foe.
    if (!grid.hide()) {
        if (event.isBattle()) return addFoe(grid.iconid(), event.rect);
        if (grid.end()) {
            Node* chest = m_tileMap->addChild(readCCBNode("ccbi/effect_baoxiang.ccbi"), kTopZorder);
            if (chest) chest->setPosition(centerInPoints(event.rect));
            return chest;
        }
        if (grid.droptype() == kDropUnmarked) return nullptr;
    }
    Node* marker = m_tileMap->addChild(create<DropMarker>(iconOf(grid)), kMapFrontZorder);
    if (marker) marker->setPosition(centerInPoints(event.rect) + kMarkerLift);
    return marker;
}

void MapWorld::setEventNode(QNEventTile& event, Node* node) {
    event.node = node;
    // A null node leaves the place's occupant alone, such as a figure that a story has put there.
    if (node) m_places.getGridRect(event.grid.number())->npc = node;
}

}  // namespace qan
