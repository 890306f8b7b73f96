#pragma once

#include <chrono>
#include <cstdint>
#include <map>

namespace qan::server {

/// How often each peer address may do something costly, such as opening an account: so many at once, then one more
/// each interval. What it remembers of a peer goes once the peer's quota is whole again.
class PeerQuota {
public:
    using Clock = std::chrono::steady_clock;

    PeerQuota(int burst, Clock::duration interval) : m_burst(burst), m_interval(interval) {}

    /// Takes one of the peer's quota; false, taking nothing, when none is left.
    bool take(std::uint32_t peer, Clock::time_point now = Clock::now());

private:
    /// When the peer's quota is whole again.
    std::map<std::uint32_t, Clock::time_point> m_whole;
    int m_burst;
    Clock::duration m_interval;
};

}  // namespace qan::server
