#pragma once

#include <chrono>
#include <memory>

#include "EventRouter.h"
#include "Options.h"
#include "Window.h"

namespace qan::server {
class LocalServer;
}

namespace qan::shell {

/// The game in a desktop window, with its own local server unless the options name another.
class DesktopGame {
public:
    /// Launches the game, or throws a `StartupError`.
    DesktopGame(const Options& options, const std::filesystem::path& packageDir);
    ~DesktopGame();

    /// Plays until the window is closed or the process is asked to end.
    void run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void routeEventsUntil(Time end);

    std::unique_ptr<server::LocalServer> m_server;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<EventRouter> m_events;
};

}  // namespace qan::shell
