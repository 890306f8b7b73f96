#pragma once

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>

namespace qan::server {

/// For tests that kill a program in the midst of its writing: a write gate that lets `steps` steps through and kills
/// the process at the next one, as a crash would, with nothing flushed or cleaned up. Copies share the count, so that
/// one count may run across the game's files and the server's save.
///
///     files.setWriteGate(deathAtWrite(12));
inline std::function<bool()> deathAtWrite(int steps) {
    auto left = std::make_shared<std::atomic<int>>(steps);
    return [left] {
        if (left->fetch_sub(1) <= 0) std::raise(SIGKILL);
        return true;
    };
}

}  // namespace qan::server
