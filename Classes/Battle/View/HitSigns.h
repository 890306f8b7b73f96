#pragma once

#include "PBForward.h"

/// What tells the player how a hit went. Each sign removes itself, and is null when the hit has none.
namespace qan {

class Node;

/// The word for a critical hit, a miss or a parry.
Node* createHurtState(const protocol::MsgBattleAtkInfo& hit);
/// The number for `share` of the hit's damage or healing.
Node* createDamageNumber(const protocol::MsgBattleAtkInfo& hit, float share);

}  // namespace qan
