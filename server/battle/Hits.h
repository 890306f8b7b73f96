#pragma once

#include "battle/Combatant.h"
#include "battle/Dice.h"

namespace qan::server {

/// Works out one blow or one healing, and applies it to the target. Without a skill it is a plain attack.
protocol::MsgBattleAtkInfo strike(const Combatant& actor, Combatant& target, const Talent* skill, Dice& dice);

}  // namespace qan::server
