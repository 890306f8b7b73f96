#pragma once

#include <deque>
#include <map>

#include "transport/Message.h"

namespace qan::server {

/// The replies to each account's latest requests that changed something. A client that has heard nothing sends a
/// request again under the same serial, perhaps on a new connection; it then gets the same reply and no second effect.
class ReplyMemory {
public:
    const Response* find(int accountId, const Request& request) const;
    void remember(int accountId, const Request& request, const Response& reply);

    /// For a new launch of the client, whose serials start from 1 again.
    void forget(int accountId) { m_exchanges.erase(accountId); }

private:
    struct Exchange {
        Request request;
        Response reply;
    };

    std::map<int, std::deque<Exchange>> m_exchanges;
};

}  // namespace qan::server
