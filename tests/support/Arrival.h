#pragma once

#include <string>

#include "support/GameDriver.h"

/// The ways from the launch into the game, all by taps.
///
///     arriveAsVeteran(*this);
///     tap(named("m_mission"));
namespace qan::test {

inline constexpr char kHeroName[] = "Robin";

enum class Tutorial { Skipped, Played };

// These launch the game and end in the town. The server has the role ready, so there are no first battles.

/// Level 1, in the fresh world.
void arriveAsNewRole(GameDriver& game, Tutorial tutorial = Tutorial::Skipped);
/// Strong and rich, with every function open.
void arriveAsVeteran(GameDriver& game);
/// Quits, launches, and logs the same role in.
void comeBack(GameDriver& game);

// The single steps.

/// From the launch through the update screen and past the notice.
void reachTitle(GameDriver& game);
/// From the title to the town, for an account that has a role.
void playFromTitle(GameDriver& game);
/// On the role panel: replaces what the name box holds, and confirms.
void typeRoleName(GameDriver& game, const std::string& name);
/// Also closes the seven-day board, if it greets the player.
void waitForTown(GameDriver& game);

}  // namespace qan::test
