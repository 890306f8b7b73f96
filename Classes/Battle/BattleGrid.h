#pragma once

#include "core/Geometry.h"

/// Where the units of a battle stand. Slots 1 to 9 are the player's and -1 to -9 the enemy's, each side in three ranks
/// of three from the front. Slot 0 is nowhere.
namespace qan {

inline constexpr float kBattleUnitHorSpace = 135;
/// Of pets, and of what units throw.
inline constexpr float kBattleScale = 0.9f;

Vec2 calcPetPosition(int slot);
/// Units lower on the screen are drawn in front.
int calcZOrder(int slot);

}  // namespace qan
