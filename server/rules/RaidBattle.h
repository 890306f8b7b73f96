#pragma once

#include <cstdint>

#include "battle/Simulator.h"

namespace qan::server {

/// The slot that a raid boss stands in, alone on its side.
inline constexpr int kBossSlot = 5;

/// A raid boss as the army that it fights in, with the hit points that it has left. Empty for a kind that the
/// database lacks.
Army bossArmy(int kind, int level, std::int64_t hitPoints, const BattleData& data);

/// An attack on a boss. The double attack raises the team's attack by half as much again and once more.
Battle raidBattle(Army team, const Army& boss, bool doubled, std::uint32_t seed);

/// What the boss lost in the battle, of the hit points that it had.
std::int64_t damageOf(const Battle& battle, std::int64_t hitPoints);

}  // namespace qan::server
