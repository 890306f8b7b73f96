/*
 * Plays a map by taps: it picks a place, taps the next platform on the road there, and waits until
 * the map has come to rest. playInstance and walkToGrid both advance through stepTowards, which
 * ends in settleMap; nextGoal chooses the goal for the one, and the caller names it for the other.
 * State is read afresh from the running map through world(), which throws when there is none, so a
 * map has to be open before a step is taken.
 */
#include "support/MapSteps.h"

#include <algorithm>

#include "Battle/QNPvPFailBoard.h"
#include "Data/QNDataManager.h"
#include "Evil/QNEvilDetail.h"
#include "Map/MapHero.h"
#include "Map/MapScreens.h"
#include "Map/MapUnits.h"
#include "Map/MapWorld.h"
#include "Map/QNGuideImage.h"
#include "Map/QNMapLayer.h"
#include "Map/QNMapResult.h"
#include "Map/RouteSearch.h"
#include "Map/VQXTMXTiledMap.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "support/Battles.h"
#include "support/GameDriver.h"

namespace qan::test {
namespace {

constexpr int kMostSteps = 200;

MapWorld& world() {
    if (!runningMap()) throw DriverError("No map is running.");
    return runningMap()->world();
}

bool showsResult() {
    return dynamic_cast<QNMapResult*>(runningScreen()->getTopPopLayer()) != nullptr;
}

// The check for a top layer comes first, so the search for the board is skipped while nothing lies
// over the screen.
bool showsDefeat(GameDriver& game) {
    return runningScreen()->getTopPopLayer() && game.sees(ofClass<QNPvPFailBoard>());
}

bool showsPicture(GameDriver& game) {
    return runningScreen()->getTopPopLayer() && game.sees(ofClass<QNGuideImage>());
}

/// A boss that finds the hero on a stage shows its board over the map at once.
bool showsBoss(GameDriver& game) {
    return runningScreen()->getTopPopLayer() && game.sees(ofClass<QNEvilDetail>());
}

// With a layer on top this is false before world() is asked, so it does not throw then, even
// without a map.
bool mayWalk() {
    return !runningScreen()->getTopPopLayer() && !world().hero().isWalking() && !runningMap()->isBusy();
}

// Goes from the number to the grid's rectangle, and from its centre to the road piece there.
// Throws when either is missing.
QNRoadTile& pieceOf(int gridNo) {
    const QNGridRect* place = world().places().getGridRect(gridNo);
    QNRoadTile* piece = place ? world().roads().getRoadTile(place->rect.center()) : nullptr;
    if (!piece) throw DriverError("The road has no place " + std::to_string(gridNo));
    return *piece;
}

void tapPiece(GameDriver& game, const QNRoadTile& piece) {
    game.tapAt(world().tileMap().toWorld(centerInPoints(piece.rect)));
}

RoadPath routeTo(const QNRoadTile& piece) {
    return calcPath(world().roads(), *world().pieceUnderHero(), piece);
}

/// Only the next platform is sure to be in the window.
void stepTowards(GameDriver& game, const QNRoadTile& goal) {
    const RoadPath route = routeTo(goal);
    if (route.empty()) throw DriverError("No road leads there.\n" + game.report());
    // The search skips the route's first entry and takes the first platform after it: with
    // platforms at entries 0, 3 and 6 it taps entry 3. The result is dereferenced unchecked, so
    // the goal has to be a platform itself or have one before it on the route.
    tapPiece(game, **std::find_if(route.begin() + 1, route.end(), std::mem_fn(&QNRoadTile::isPlatform)));
    settleMap(game);
}

/// The nearest platform that is still to be visited, and the chest's only when there is no other.
QNRoadTile& nextGoal() {
    QNRoadTile* goal = nullptr;
    std::pair<bool, size_t> goalRank;
    for (QNRoadTile& piece : world().roads().pieces()) {
        const QNEventTile* event = world().places().getEventTile(piece.rect.center());
        // An expanded platform still counts while an event lies on it; one that is not revealed
        // does not count yet.
        if (!piece.isPlatform() || !piece.isRevealed || (piece.isExpanded && !event)) continue;
        // Pairs compare the flag first, and false sorts before true: a platform with a route of 7
        // pieces, (false, 7), beats the chest at 2 pieces, (true, 2).
        const std::pair rank(event && event->grid.end(), routeTo(piece).size());
        // On a tie the earlier piece stays the goal.
        if (goal && goalRank <= rank) continue;
        goal = &piece;
        goalRank = rank;
    }
    if (!goal) throw DriverError("The road ends without a chest.");
    return *goal;
}

}  // namespace

void openInstance(GameDriver& game, QNInstNumber inst, QNLevelKind kind) {
    protocol::MsgEnterOrExitInstRequest request;
    request.set_levelid(inst.levelId);
    request.set_instid(inst.instId);
    dataManager().levels().setLastEnterInst(kind, inst);
    // The map screen is opened from the reply's callback, and a null reply opens none. That is why
    // the replies are awaited before the wait for the stage.
    sendRequest<protocol::MsgEnterInstResponse>(kEnterInst, request, [kind](const auto* reply) {
        if (reply) openScreen<QNScreenId::Map>(QNMapEntry{*reply, kind});
    });
    game.waitForReplies();
    game.waitUntil([] { return runningMap() && runningMap()->isOnStage(); });
}

// Looks at the direct children of the running screen and gives the first map among them.
QNMapLayer* runningMap() {
    for (Node* child : runningScreen()->children()) {
        if (auto* map = dynamic_cast<QNMapLayer*>(child)) return map;
    }
    return nullptr;
}

void tapGrid(GameDriver& game, int gridNo) {
    tapPiece(game, pieceOf(gridNo));
}

void settleMap(GameDriver& game) {
    for (;;) {
        watchUntil(game, [&] {
            return mayWalk() || showsResult() || showsDefeat(game) || showsPicture(game) || showsBoss(game);
        });
        // A boss's board or a picture may give way to another layer, so the loop waits afresh
        // after closing one. Waiting until it is gone keeps the next round from finding the same
        // layer again.
        if (showsBoss(game)) {
            game.tap(named("onCloseClick").within(ofClass<QNEvilDetail>()));
            game.waitUntilGone(ofClass<QNEvilDetail>());
            continue;
        }
        if (!showsPicture(game)) return;
        game.tap(ofClass<QNGuideImage>());
        game.waitUntilGone(ofClass<QNGuideImage>());
    }
}

void walkToGrid(GameDriver& game, int gridNo) {
    settleMap(game);
    for (int steps = 0; steps < kMostSteps; ++steps) {
        // After settleMap, a hero that may not walk means that a result, a defeat or the like is
        // shown, so the walk ends there without an error.
        if (world().pieceUnderHero() == &pieceOf(gridNo) || !mayWalk()) return;
        stepTowards(game, pieceOf(gridNo));
    }
    throw DriverError("The hero does not get there.\n" + game.report());
}

void playInstance(GameDriver& game) {
    game.waitFor<QNMapLayer>();
    settleMap(game);
    // A defeat ends the loop and falls through to the throw, while a result returns normally.
    for (int steps = 0; steps < kMostSteps && !showsDefeat(game); ++steps) {
        if (showsResult()) return;
        stepTowards(game, nextGoal());
    }
    throw DriverError("The hero does not reach the chest.\n" + game.report());
}

}  // namespace qan::test
