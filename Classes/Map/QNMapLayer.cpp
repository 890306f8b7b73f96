/*
 * Turns a released tap into a tile, the tile into a route and the route into a walk of the hero,
 * at whose end the event there begins and new road drops. Taps on the ground come through
 * releasedAt and taps on foes through NPCTouchedNotify; both meet in heroMoveToTilePos. The world
 * has to be loaded before the reveal and the events are built, since both are handed it.
 * m_lastTarget, set as a tap is handled and cleared as the walk ends, keeps a repeated tap from
 * starting the same walk again.
 */
#include "Map/QNMapLayer.h"

#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Map/MapEvents.h"
#include "Map/MapHero.h"
#include "Map/MapUnits.h"
#include "Map/MapWorld.h"
#include "Map/RoadReveal.h"
#include "Map/RouteSearch.h"
#include "Map/VQXTMXTiledMap.h"
#include "Net/NetEvents.h"
#include "Net/XSocketThread.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNUnitNode.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "actions/Actions.h"
#include "io/Files.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

using namespace protocol;

/// What a guide waits for when it asks for a tap on the map.
constexpr int kMapGuideTag = 700;
constexpr int kNoGuide = -1;
constexpr int kAimZorder = kTopZorder - 2;
constexpr int kRippleZorder = kTopZorder - 3;
constexpr float kRippleTime = 0.5f;
constexpr float kEncounterTime = 1;
constexpr float kBackgroundScale = 2;

/// False once the player has logged out or the game is ending, when a request would open a new connection.
bool isInSession() {
    return XSocketThread::existingInstance() && QNDataManager::existingInstance() && playerData().hasSnapshot();
}

}  // namespace

QNMapLayer::QNMapLayer(const MsgEnterInstResponse& entry, QNLevelKind kind, QNMapLayerListener& listener)
    : m_entry(entry), m_kind(kind), m_listener(listener), m_currentGrid(kStartGrid) {}

QNMapLayer::~QNMapLayer() {
    // Nothing is sent while m_currentGrid is still kStartGrid, which also covers a layer whose
    // init failed.
    if (m_currentGrid != kStartGrid && isInSession()) exitInstRequst(m_currentGrid);
}

void QNMapLayer::exitInstRequst(int gridNo) {
    MsgEnterOrExitInstRequest request;
    request.set_levelid(m_entry.levelid());
    request.set_instid(m_entry.instid());
    request.set_gridno(gridNo);
    sendNoResponse(kExitInst, request);
}

bool QNMapLayer::init() {
    const QNInstNumber number{m_entry.levelid(), m_entry.instid()};
    const auto files = InstanceFiles::of(m_kind, number);
    if (!files) return false;
    m_files = *files;
    if (!loadMap()) return false;
    addScenery();

    m_events = std::make_unique<MapEvents>(*this, *m_world, m_listener,
                                           MapEvents::Instance{m_kind, number, m_files.battleBackground});
    m_events->onFoeBeaten = [this](const QNEventTile& event) {
        // If the foe's piece were still the last target, heroMoveToTilePos would drop this call as
        // a repeated tap, and the hero would stay short of the place.
        m_lastTarget = nullptr;
        heroMoveToTilePos(event.rect.center());
    };
    // Every touch that the figures on the map leave is the map's, wherever it ends.
    TouchArea* area = TouchArea::addTo(*this, kDefaultTouchPriority);
    area->setHitTest(TouchArea::everywhere);
    area->onRelease([this](Vec2 world) { releasedAt(world); });
    return true;
}

bool QNMapLayer::loadMap() {
    auto* tileMap = addChild(create<VQXTMXTiledMap>(m_files.map, true));
    if (!tileMap) return false;
    m_world = std::make_unique<MapWorld>(*tileMap, m_entry);
    // A child of the tile map, so that showAimNode can place it in the map's own points and it
    // moves along with the map.
    m_aimNode = tileMap->addChild(readCCBNode("ccbi/effect_zuobiao.ccbi"), kAimZorder);
    if (!m_world->places().heroStart() || !m_aimNode) return false;
    m_aimNode->setVisible(false);

    // A foe takes taps even while the road falls.
    m_world->m_foeListener = this;
    m_reveal = addChild(create<RoadReveal>(*m_world));
    m_reveal->initDropTile();
    return true;
}

void QNMapLayer::addScenery() {
    if (Node* sky = addChild(create<Sprite>(m_files.background), -1)) {
        // A window 1280 wide over a picture 512 wide gives 2.5; a picture 800 wide would need only
        // 1.6 and gets 2.
        sky->setScale(std::max(kBackgroundScale, size().width / sky->size().width));
        sky->setPosition(size().center());
    }
    if (Files::sharedInstance().exists(m_files.weather)) addChild(readCCBNode(m_files.weather), kTopZorder);
}

void QNMapLayer::onEnter() {
    QNLayer::onEnter();
    observeWhileOnStage<QNServiceData<PBSyncChange>>(kDataChangePushEvent, [this](const auto* push) {
        if (push) m_events->battlePrizePushNotify(push->data());
    });
    if (playerData().getUpdatePosture()) m_world->hero().changeFigure();
    playBGM();
    runAfter(0, [this] { showInstFirstGuide(); });
}

void QNMapLayer::playBGM() {
    if (!m_files.music.empty()) QNSoundManager::sharedInstance().playBackgroundMusic(m_files.music);
}

void QNMapLayer::showInstFirstGuide() {
    if (m_entry.enterguideid() != kNoGuide) guideManager().showGuide(m_entry.enterguideid());
    // Forgotten once shown, so that entering the stage again does not bring the guide back.
    m_entry.set_enterguideid(kNoGuide);
}

bool QNMapLayer::isBusy() const {
    return m_reveal->isFalling() || m_events->isBusy();
}

void QNMapLayer::releasedAt(Vec2 world) {
    if (isBusy()) return;
    const Vec2 tile = convertMapPos2Tile(m_world->tileMap().toLocal(world));
    // The walk comes before the feedback: heroMoveToTilePos hides the aim mark when a walk starts,
    // and would hide the one that showTapFeedback puts up.
    tapTile(tile);
    const QNRoadTile* piece = m_world->roads().getRoadTile(tile);
    if (piece && piece->isRevealed && piece->isPlatform() && piece != m_world->pieceUnderHero()) {
        showTapFeedback(*piece);
    }
}

void QNMapLayer::NPCTouchedNotify(QNNPCNode& figure) {
    if (!m_events->isBusy()) tapTile(convertMapPos2Tile(figure.position()));
}

void QNMapLayer::tapTile(Vec2 tile) {
    heroMoveToTilePos(tile);
    // The guide hears of the tap even if no walk comes of it.
    guideManager().refUITriggered(kMapGuideTag);
}

void QNMapLayer::showTapFeedback(const QNRoadTile& piece) {
    QNSoundManager::sharedInstance().playEffect("sound/grid_click.mp3");
    if (Node* ripple = m_world->tileMap().addChild(readCCBNode("ccbi/effect_dianji.ccbi"), kRippleZorder)) {
        ripple->setPosition(centerInPoints(piece.rect));
        ripple->runAction(act::sequence(act::delay(kRippleTime), act::removeSelf()));
    }
    showAimNode(centerInPoints(piece.rect));
}

void QNMapLayer::showAimNode(Vec2 point) {
    m_aimNode->setPosition(point);
    m_aimNode->setVisible(true);
}

/// The walk is over, and a tap on the same piece walks again.
void QNMapLayer::hideAimNode() {
    m_aimNode->setVisible(false);
    m_lastTarget = nullptr;
}

void QNMapLayer::heroMoveToTilePos(Vec2 tile) {
    QNRoadTile* from = m_world->pieceUnderHero();
    const QNRoadTile* target = m_world->roads().getRoadTile(tile);
    // The new target is stored before the checks below, so a second tap on a piece that gave no
    // walk ends here too. A tap off the road stores null.
    if (std::exchange(m_lastTarget, target) == target) return;
    if (!from || !target || !target->isPlatform()) return;
    RoadPath route = calcPath(m_world->roads(), *from, *target);
    if (route.empty()) return;

    QNEventTile* event = m_world->places().getEventTile(tile);
    ActionPtr onArrival = act::call([this, event] { finishWalk(event); });
    Vec2 glance;
    if (event && event->isBattle()) {
        // From the piece next to the foe this can leave the route empty: the hero then stays where
        // it is, and m_currentGrid keeps its number.
        stopShortOfEnd(route);
        // The old onArrival moves to the end of the new sequence, so finishWalk, and with it the
        // event, starts one second after the blow.
        onArrival = act::sequence(act::call([this, event] { heroAttackAction(*event); }), act::delay(kEncounterTime),
                                  std::move(onArrival));
        // At the foe, so that one on the road above stands clear of the top bar with its words; the view is then
        // already where the hero goes once it has been beaten.
        const Vec2 stop = route.empty() ? m_world->hero().position() : centerInPoints(route.back()->rect);
        // A stop at (300, 320) and a foe at (300, 400) give a glance of (0, 80).
        glance = centerInPoints(event->rect) - stop;
    }
    m_world->lookAhead(glance);
    if (!route.empty()) {
        // Set on departure, so leaving in the middle of a walk reports its goal. Before a battle
        // the route has already lost its end, which makes this the piece short of the foe. A piece
        // without a number keeps the last one.
        m_currentGrid = m_world->places().convertTilePosToEventID(route.back()->rect.center()).value_or(m_currentGrid);
    }
    m_aimNode->setVisible(false);
    m_world->hero().walk(route, std::move(onArrival));
}

void QNMapLayer::heroAttackAction(const QNEventTile& event) {
    MapHero& hero = m_world->hero();
    hero.turnTowards(centerInPoints(event.rect));
    hero.figure().runAnimation(kEncounterAction);
    if (auto* foe = dynamic_cast<QNNPCNode*>(event.node.get())) {
        // The hero has just been turned to the foe, so the foe takes the opposite side: a hero
        // looking left is met by a foe looking right.
        hero.figure().isLeft() ? foe->turnRight() : foe->turnLeft();
        foe->runAnimation(kAttack1Action);
    }
}

void QNMapLayer::finishWalk(QNEventTile* event) {
    hideAimNode();
    // Null for a piece without an event, where only the road is left to uncover.
    if (event) m_events->beginRequestEvent(*event);
    m_reveal->dropTileWithAnimation();
}

}  // namespace qan
