#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>

namespace qan::server {

/// How often each peer address may do something costly, such as opening an account: so many at once, then one more
/// each interval. Many players may share an address, so once the quota has run out its connections queue for it: each
/// one that is refused takes a place in the line, and what comes back of the quota goes to the first in line, however
/// often the others ask. A place is lost when its connection closes, or asks no more for two intervals. What it
/// remembers of a peer goes once the peer's quota is whole again and no one waits.
class PeerQuota {
public:
    using Clock = std::chrono::steady_clock;

    PeerQuota(int burst, Clock::duration interval) : m_burst(burst), m_interval(interval) {}

    /// Takes one of the peer's quota for the connection; false, taking nothing, when none is left for it.
    bool take(std::uint32_t peer, int connection, Clock::time_point now = Clock::now());
    /// The connection has closed.
    void forget(int connection);

private:
    struct Waiting {
        int connection;
        Clock::time_point asked;
    };

    /// When the peer's quota is whole again.
    std::map<std::uint32_t, Clock::time_point> m_whole;
    std::map<std::uint32_t, std::deque<Waiting>> m_line;
    int m_burst;
    Clock::duration m_interval;
};

}  // namespace qan::server
