#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace qan::server {

/// The server's time: the machine's, or a frozen one, plus whatever has been skipped.
class Calendar {
public:
    void freezeAt(std::chrono::sys_seconds time) { m_frozenAt = time; }
    void advance(std::chrono::seconds time) { m_skipped += time; }

    /// Seconds since the epoch.
    std::int64_t now() const;
    /// Days since the epoch. A day ends at the player's midnight, or at Greenwich's while the time is frozen.
    int today() const;

private:
    std::optional<std::chrono::sys_seconds> m_frozenAt;
    std::chrono::seconds m_skipped{0};
};

}  // namespace qan::server
