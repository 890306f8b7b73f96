#pragma once

#include <cstdint>
#include <string>

#include "Command.h"

namespace qan::server {

/// The command pair that says what a frame carries, as the client reads it too.
using Key = qan::Key;

/// One frame from a client, taken apart.
struct Request {
    Key key;
    std::int32_t serial = 0;  ///< 0 when the client awaits no reply.
    std::int32_t source = 0;
    std::int32_t destination = 0;
    std::int64_t loginId = 0;
    std::uint8_t flag = 0;
    std::string payload;
    bool damaged = false;  ///< The body was too short or did not inflate: only the header's fields are known.
};

/// One frame for a client: a reply, or a push when the serial is 0.
struct Response {
    Key key;
    std::string payload = {};
    bool ok = true;  ///< The status byte.
    std::int32_t serial = 0;
};

/// The bare answer to a request that failed.
inline Response failure(Key reply) {
    return {.key = reply, .ok = false};
}

/// Frames counted since the server started, over all connections.
struct Traffic {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
    std::uint64_t waiting = 0;  ///< Delayed or partly written; they go out by themselves. Held frames are not counted.
    std::uint64_t heldBytes = 0;  ///< Of frames begun and frames unsent, over the connections still open.
    std::uint64_t dropped = 0;    ///< Lines of chat that clients did not read in time.
};

/// The bytes that have passed over one connection.
struct ConnectionTraffic {
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
    bool waiting = false;  ///< More will go out by itself.
};

}  // namespace qan::server
