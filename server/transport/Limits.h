#pragma once

#include <chrono>
#include <cstddef>

namespace qan::server {

/// What clients may cost the server: each one, and all of them together.
struct Limits {
    std::size_t largestRequest = 1 << 20;    ///< Of a frame, and of its body once inflated.
    std::size_t unfinishedBytes = 32 << 20;  ///< Of frames begun and not yet whole, over all connections.
    std::size_t unreadBytes = 1 << 20;       ///< Of frames that a client has not read; beyond it, it is not heard.
    int requestsPerTurn = 16;                ///< Before the other connections are served.
    int connections = 256;
    /// A connection that has begun a frame and sends nothing whole for so long is closed.
    std::chrono::milliseconds quiet{std::chrono::minutes(2)};
};

}  // namespace qan::server
