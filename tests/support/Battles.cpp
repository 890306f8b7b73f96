/*
 * Builds scripted battle frames and plays battles through to their end. The watchers all rest on
 * watchUntil, which lets the game run until either its condition holds or a talk window is on top,
 * and taps the latter away.
 */
#include "support/Battles.h"

#include "Battle/QNBattleScene.h"
#include "PBBattle.pb.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNRootDialog.h"
#include "UI/ScreenPoint.h"
#include "support/GameDriver.h"

namespace qan::test {
namespace {

// Game seconds allowed between two talks, not for the whole battle.
constexpr float kLongestSilence = 600;

bool isTalking() {
    return dynamic_cast<QNRootDialog*>(runningScreen()->getTopPopLayer()) != nullptr;
}

}  // namespace

protocol::MsgBattleFrame& addAttack(protocol::MsgBattleInit& script, int actor, std::vector<int> targets, int damage,
                                    int move, int skill) {
    protocol::MsgBattleFrame& frame = *script.add_movies();
    frame.set_atkslot(actor);
    frame.set_atkposition(move);
    frame.set_atkskill(skill);
    for (const int target : targets) {
        protocol::MsgBattleAtkInfo& hit = *frame.add_atkinfo();
        hit.set_tgtslot(target);
        hit.set_hit(1);
        hit.set_damage(damage);
    }
    return frame;
}

void watchUntil(GameDriver& game, const std::function<bool()>& condition) {
    constexpr int kMostTalks = 200;
    for (int talks = 0; talks < kMostTalks; ++talks) {
        game.waitUntil([&] { return condition() || isTalking(); }, kLongestSilence);
        // Tested before the tap, so a talk that is open when the condition comes true is left on
        // the screen.
        if (condition()) return;
        game.tapAt(VQXGetScreenPoint(0, 0, kAlignCenter));
    }
    throw DriverError("The talk does not end.\n" + game.report());
}

void watchBattle(GameDriver& game) {
    // Held weakly, because the scene may be destroyed while it is watched; a scene without a
    // parent counts as gone too.
    const WeakPtr<Node> scene = &game.waitFor<QNBattleScene>();
    watchUntil(game, [&] { return !scene || !scene->parent(); });
}

void watchFirstBattles(GameDriver& game) {
    game.tap("Skip");
    watchBattle(game);
    watchBattle(game);
}

}  // namespace qan::test
