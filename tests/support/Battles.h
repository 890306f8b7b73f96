#pragma once

#include <functional>
#include <vector>

#include "PBForward.h"

/// Steps through battles.
namespace qan::test {

class GameDriver;

/// Adds a frame in which every target is hit for the same damage.
protocol::MsgBattleFrame& addAttack(protocol::MsgBattleInit& script, int actor, std::vector<int> targets, int damage,
                                    int move = 0, int skill = -1);

/// Watches, and taps every talk window away, until the condition holds.
void watchUntil(GameDriver& game, const std::function<bool()>& condition);
/// Waits for a battle, and watches it until it has gone.
void watchBattle(GameDriver& game);
/// Skips the opening of a new role, and watches both scripted battles.
void watchFirstBattles(GameDriver& game);

}  // namespace qan::test
