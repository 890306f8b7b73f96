#pragma once

#include "Net/Command.h"
#include "transport/Message.h"

namespace qan::test {

class GameDriver;

/// Takes a launched game into the game by the title's requests alone, with no screen shown: as the role that the server
/// has ready, or else as a new role, Ann, in the fresh world.
void logInDirectly(GameDriver& game);

constexpr server::Key keyOf(const Command& command) {
    return {command.main, command.sub};
}

}  // namespace qan::test
