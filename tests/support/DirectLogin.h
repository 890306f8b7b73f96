#pragma once

#include "Net/Command.h"
#include "transport/Message.h"

namespace qan::test {

class GameDriver;

/// Takes a launched game into the fresh world as a new role, Ann, by requests alone: no screen is shown.
void logInDirectly(GameDriver& game);

constexpr server::Key keyOf(const Command& command) {
    return {command.main, command.sub};
}

}  // namespace qan::test
