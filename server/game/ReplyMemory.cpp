#include "game/ReplyMemory.h"

namespace qan::server {
namespace {

constexpr std::size_t kRemembered = 64;

}  // namespace

const Response* ReplyMemory::find(int accountId, const Request& request) const {
    const auto found = m_exchanges.find(accountId);
    if (found == m_exchanges.end()) return nullptr;
    // The payload counts too: a confirmed request keeps the serial of the one that asked for confirmation.
    for (const auto& [earlier, reply] : found->second) {
        if (earlier.serial == request.serial && earlier.key == request.key && earlier.payload == request.payload) {
            return &reply;
        }
    }
    return nullptr;
}

void ReplyMemory::remember(int accountId, const Request& request, const Response& reply) {
    if (request.serial == 0) return;
    std::deque<Exchange>& exchanges = m_exchanges[accountId];
    exchanges.push_back({request, reply});
    if (exchanges.size() > kRemembered) exchanges.pop_front();
}

}  // namespace qan::server
