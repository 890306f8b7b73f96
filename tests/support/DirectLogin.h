#pragma once

namespace qan::test {

class GameDriver;

/// Takes a launched game into the game by the title's requests alone, with no screen shown: as the role that the server
/// has ready, or else as a new role, Ann, in the fresh world.
void logInDirectly(GameDriver& game);

}  // namespace qan::test
