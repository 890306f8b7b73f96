#pragma once

#include <functional>
#include <string>

#include "PBForward.h"

/// All that other features know of battles.
///
///     startBattle(*this, reply->battle(), {.background = "map/battle1.jpg", .onEnd = [this](bool won) { ... }});
namespace qan {

class Node;
class QNSceneLayer;

enum class BattleTransit { Wipe, BossWarning, Fade };

struct BattleOptions {
    std::string background{};
    BattleTransit transit = BattleTransit::Wipe;
    bool bossMusic = false;
    /// The defenders are another player's team: their rage is shown, and nothing drops.
    bool playerDefender = false;
    /// The hero transforms before the fight.
    bool opening = true;
    /// The factor by which the team's attack is raised, if it is.
    float buff = -1;
    /// What the defenders drop, or null. Asked when the transit ends, since that push may follow the script.
    std::function<const protocol::SyncDataChange*()> drops{};

    /// The battle has just covered the screen.
    std::function<void()> onShown{};
    /// Called once, when the battle has gone and the music that it interrupted plays again.
    std::function<void(bool won)> onEnd{};
};

/// Runs a transit, and replays a copy of the script over the running screen. The sound of obtaining things is held
/// back meanwhile. The callbacks are dropped if `host` has gone by then.
void startBattle(Node& host, const protocol::MsgBattleInit& script, BattleOptions options);

/// A developer's battle of a few fixed units, whose moves its menu sets and which has no end, over the running screen.
void startTestBattle(const std::string& background);

/// Pops up the defeat board. It closes itself before `onConfirm`, and stays under the screen that `onUpgrade` opens.
/// Without `onUpgrade` it offers no upgrade.
void showDefeatBoard(std::function<void()> onConfirm, std::function<void()> onUpgrade);

/// What the victory board shows that the bout brought.
enum class VictoryPrize { Credit, Coins };

/// Pops up the victory board with the prize and a picture of what was won; none for an empty name. It closes itself
/// before `onConfirm`.
void showVictoryBoard(VictoryPrize kind, int amount, const std::string& tipPicture, std::function<void()> onConfirm);

/// The screen that a new role sees first: the opening and two scripted battles. It then gives way to the town.
QNSceneLayer* makeFirstBattles(std::function<QNSceneLayer*()> makeTown);

}  // namespace qan
