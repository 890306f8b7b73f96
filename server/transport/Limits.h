#pragma once

#include <chrono>
#include <cstddef>

namespace qan::server {

/// What clients may cost the server: each one, and all of them together.
struct Limits {
    std::size_t largestRequest = 1 << 20;    ///< Of a frame, and of its body once inflated.
    std::size_t unfinishedBytes = 32 << 20;  ///< Of frames begun and not yet whole, over all connections.
    std::size_t unreadBytes = 1 << 20;       ///< Of frames that a client has not read; beyond it, it is not heard.
    /// The work that one connection's requests may cost before the other connections are served. A request that costs
    /// more is paid back by the turns that follow.
    std::chrono::microseconds workPerTurn{500};
    int connections = 256;
    /// Of one peer address that have not logged in. Beyond it, the peer's own that has been idle the longest makes
    /// room.
    int connectionsPerPeer = 64;
    /// Of one account, once logged in; a new one takes the place of the oldest.
    std::size_t connectionsPerAccount = 4;
    /// When every place is taken by connections that have logged in, one that has sent nothing for so long gives its
    /// place to a new one. A client that plays beats every ten seconds.
    std::chrono::milliseconds idleTime{std::chrono::minutes(1)};
    /// Accounts that one peer address may open at once; then one more each interval.
    int newAccountsPerPeer = 100;
    std::chrono::milliseconds newAccountInterval{std::chrono::seconds(10)};
    /// Of the saved rows of players who have gone off, those kept in memory; the others are read again when needed.
    std::size_t recentRows = 16 << 20;
    /// A web request that has not come whole in so long is dropped.
    std::chrono::milliseconds webRequestTime{std::chrono::seconds(5)};
    /// A connection that has begun a frame and sends nothing whole for so long is closed.
    std::chrono::milliseconds quiet{std::chrono::minutes(2)};
    /// Of a line of chat, in characters; a longer one is refused.
    int chatLineLength = 100;
    /// Lines of chat that one role may say within a second of the world's clock; more are refused.
    int chatLinesPerSecond = 2;
    /// Of lines of chat that a client has not read; beyond it the oldest of them are dropped, never anything else.
    std::size_t unreadChatBytes = 256 << 10;
    /// Of each role. Beyond it the oldest read mail goes first; an unread prize never goes.
    int mailPerRole = 100;
};

}  // namespace qan::server
