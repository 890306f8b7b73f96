/*
 * Keeps the error lines that the log hands to its listener, under a mutex shared with take(),
 * which empties the list.
 */
#include "support/LoggedErrors.h"

#include "core/Log.h"

namespace qan::test {

LoggedErrors::LoggedErrors() {
    m_listening = log::listen([this](log::Level level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        if (level == log::Level::Error) m_lines.emplace_back(line);
    });
}

// The exchange leaves an empty list behind under the same lock, so no line is lost or given twice.
std::vector<std::string> LoggedErrors::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_lines, {});
}

}  // namespace qan::test
