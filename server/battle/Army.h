#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PBBattle.pb.h"
#include "battle/BattleData.h"

namespace qan::protocol {
class MsgPlayerLoginResponse;
}

namespace qan::server {

class StaticData;

/// How an attacker gets to its target. The numbers are those of the wire.
enum class Move { InPlace = 0, WalkUp = 1, Dash = 2, Leap = 3 };

/// One unit, as it enters a battle.
struct Fighter {
    /// Name, figure, element and the like. Its slot counts from 1 to 9, whichever side it will fight on.
    protocol::MsgBattleArmyInfo look;
    std::map<Attribute, int> values;
    bool usesMagic = false;
    Move move = Move::WalkUp;
    std::optional<Talent> skill;
    std::optional<Talent> superSkill;
    int nature = -1;
    int ragePerRound = 0;
    std::string greeting;  ///< Said before the first blow.

    /// Changes a value by a share of itself.
    void raise(Attribute attribute, int percent) { values[attribute] += values[attribute] * percent / 100; }
};

/// One side of a battle.
struct Army {
    std::vector<Fighter> fighters;
    std::vector<Talent> bonds;  ///< They strengthen every fighter.
    int rage = 0;               ///< In percent; at 100 the super skill is ready.
    std::string caption;        ///< A subtitle that opens the battle.
};

/// A role's fighting formation.
Army armyOf(const protocol::MsgPlayerLoginResponse& role, const StaticData& data);

Fighter wildFighter(const Monster& monster, int level, int slot, const BattleData& data);

}  // namespace qan::server
