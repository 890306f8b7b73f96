#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

#include "core/Subscription.h"

/// The log, for any thread. An error is a fault of the program or its package, never something that a player, the
/// network or the server can cause.
///
///     log::warn("no frame {} in the sheet {}", frame, sheet);
namespace qan::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view line);

/// Lines under this level are not printed. Listeners still hear them.
void setPrintLevel(Level level);

/// Hears every line, on the thread that wrote it, until the subscription ends. The listener must not log.
Subscription listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qan::log
