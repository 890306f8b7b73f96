#pragma once

#include <array>
#include <cstdint>
#include <set>

namespace qan::server {

class RuleTable;
class SaveFile;
struct Realm;

/// Of each world. They belong to the accounts -1, -2, ..., which no login can reach.
inline constexpr int kServerPlayersPerWorld = 4;
inline constexpr std::array<const char*, kServerPlayersPerWorld> kServerPlayerNames = {"Rowan", "Sela", "Tamsin",
                                                                                       "Oren"};

/// Makes the server's players of a world that has none yet, in the transaction under way.
void peopleWorld(Realm& realm, std::int32_t world);
/// Gives each world that has players and no server players its own, as a save of an earlier format needs, and notes
/// them all in the realm. False when the save cannot be written.
bool peopleWorldsOfPlayers(Realm& realm);
/// The roles of the server's players that the save holds. A world has them from its first role on.
std::set<int> serverPlayersIn(SaveFile& file);

/// What the world does of itself: its players, who come with its first role and take turns, and the turn of the day.
void addServerPlayerRules(RuleTable& rules);

}  // namespace qan::server
