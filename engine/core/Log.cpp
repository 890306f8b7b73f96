/*
 * Sends each line to a stderr printer and then to the listeners, all under one mutex, so that both
 * get lines from several threads in the same order.
 */
#include "core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <list>
#include <mutex>

namespace qan::log {
namespace {

struct State {
    State() { printer.set_pattern("%T.%e %^%l%$: %v"); }

    spdlog::logger printer{"qan", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::list<std::function<void(Level, std::string_view)>> listeners;
};

State& state() {
    // Never destroyed, so that any destructor may log.
    static auto* instance = new State;
    return *instance;
}

spdlog::level::level_enum toPrinterLevel(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Indexed by the value of `Level`, so the order must match that enum: `Warn` is 2 and picks
    // `warn`.
    return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void write(Level level, std::string_view line) {
    // Held while listeners run, and not recursive: a listener that logs or ends a subscription
    // would wait for itself.
    const std::lock_guard lock(state().mutex);
    state().printer.log(toPrinterLevel(level), line);
    for (const auto& listener : state().listeners) listener(level, line);
}

void setPrintLevel(Level level) {
    state().printer.set_level(toPrinterLevel(level));
}

Subscription listen(std::function<void(Level, std::string_view)> listener) {
    const std::lock_guard lock(state().mutex);
    // A list keeps this iterator valid while other listeners come and go.
    const auto entry = state().listeners.insert(state().listeners.end(), std::move(listener));
    return Subscription([entry] {
        const std::lock_guard lock(state().mutex);
        state().listeners.erase(entry);
    });
}

}  // namespace qan::log
