#pragma once

#include <stdexcept>

namespace qan::shell {

/// Why the game cannot start, in one line for the player.
struct StartupError : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace qan::shell
