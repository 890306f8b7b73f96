#pragma once

/// The player's way through the table of screens.
///
///     visitEveryScreen(game);  // from the town, and back to it
namespace qan {
struct QNScreenRow;
}

namespace qan::test {

class GameDriver;

/// The pages and pop-ups that a screen opens over itself, with what it tells them.
bool isSubPage(const QNScreenRow& row);
/// Back to the town, with nothing over it.
void closeToTown(GameDriver& game);
/// Opens, from the town, each screen of the table that it can open on its own and that is built and open to the
/// role, waits for its answers, and goes back to the town after each. Leaving the game and the map are left out.
void visitEveryScreen(GameDriver& game);

}  // namespace qan::test
