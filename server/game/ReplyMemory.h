#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "transport/Message.h"

namespace qan::server {

/// The replies to each account's latest requests that changed something. A client that has heard nothing sends a
/// request again under the same serial, perhaps on a new connection; it then gets the same reply and no second effect.
/// Of a request it keeps only what tells it again; of all accounts together, replies up to a few megabytes.
class ReplyMemory {
public:
    const Response* find(int accountId, const Request& request) const;
    void remember(int accountId, const Request& request, const Response& reply);

    /// For a new launch of the client, whose serials start from 1 again.
    void forget(int accountId);

    std::size_t heldBytes() const { return m_heldBytes; }

private:
    struct Exchange {
        Key key;
        std::int32_t serial;
        std::size_t payloadHash;  ///< A confirmed request keeps the serial of the one that asked for confirmation.
        Response reply;
        std::uint64_t order;
    };

    void dropOldest(int accountId);
    bool isKept(int accountId, std::uint64_t order) const;

    std::map<int, std::deque<Exchange>> m_exchanges;
    std::deque<std::pair<int, std::uint64_t>> m_order;  ///< Account and order of every exchange, oldest first.
    std::uint64_t m_lastOrder = 0;
    std::size_t m_heldBytes = 0;
    std::size_t m_kept = 0;
};

}  // namespace qan::server
