#pragma once

namespace qan::test {

class GameDriver;

/// Takes a launched game into the fresh world as a new role, Ann, by requests alone: no screen is shown.
void logInDirectly(GameDriver& game);

}  // namespace qan::test
