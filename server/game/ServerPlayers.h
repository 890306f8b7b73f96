#pragma once

#include <array>
#include <cstdint>

namespace qan::server {

class RuleTable;
struct Realm;

/// Of each world. They belong to the accounts -1, -2, ..., which no login can reach.
inline constexpr int kServerPlayersPerWorld = 4;
inline constexpr std::array<const char*, kServerPlayersPerWorld> kServerPlayerNames = {"Rowan", "Sela", "Tamsin",
                                                                                       "Oren"};

/// Makes the server's players that the save lacks, with their teams, ranks and first turns, in one transaction, and
/// notes all of them in the realm. False when the save cannot be written.
bool startServerPlayers(Realm& realm);

/// What the world's clock does of itself: the server players' turns, and the turn of the day.
void addServerPlayerRules(RuleTable& rules);

}  // namespace qan::server
