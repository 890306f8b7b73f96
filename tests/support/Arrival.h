#pragma once

#include <string>

#include "support/GameDriver.h"

/// The ways from the launch into the game.
///
/// A journey about a screen arrives quickly and plays only its own taps:
///
///     arriveAsVeteran(*this);
///     tap(named("m_mission"));
///
/// The quick arrival has the server make the role, from one of its two worlds, as it makes a role that was played on
/// an earlier day. The game then opens its packaged data, logs in by the title's own requests and enters the town at
/// once. So the state is all the server's, and the client's data is only what the game itself made of the replies.
/// The road in, from the update screen past the notice and the title's "Play", has journeys of its own, which ask
/// for it with `Way::ByTheRoad`; so do those that are about what the road leaves behind.
namespace qan::test {

inline constexpr char kHeroName[] = "Robin";

enum class Tutorial { Skipped, Played };
enum class Way { Quick, ByTheRoad };

// These launch the game and end in the town, having closed the seven days' board and the raid's standings if they
// greeted the player. The server has the role ready, so there are no first battles.

/// Level 1, in the fresh world.
void arriveAsNewRole(GameDriver& game, Tutorial tutorial = Tutorial::Skipped, Way way = Way::Quick);
/// The same, for a role of that name.
void arriveAsNewRoleNamed(GameDriver& game, const std::string& name);
/// Strong and rich, with every function open.
void arriveAsVeteran(GameDriver& game, Way way = Way::Quick);
/// Quits, launches, and logs the same role in by the road.
void comeBack(GameDriver& game);

// The single steps.

/// From the launch through the update screen and past the notice.
void reachTitle(GameDriver& game);
/// From the title to the town, for an account that has a role.
void playFromTitle(GameDriver& game);
/// On the role panel: replaces what the name box holds, and confirms.
void typeRoleName(GameDriver& game, const std::string& name);
/// Also closes the seven-day board and the raid's standings, if they greet the player.
void waitForTown(GameDriver& game);
/// Closes the raid's standings, if they greet the player in the town.
void closeRaidStandings(GameDriver& game);
/// Taps away the news of every function that the stages just passed have opened.
void readOpenedFunctions(GameDriver& game);

}  // namespace qan::test
