#include "game/ReplyMemory.h"

#include <functional>
#include <string_view>

namespace qan::server {
namespace {

constexpr std::size_t kRemembered = 64;
constexpr std::size_t kRememberedBytes = 8 << 20;

std::size_t hashOf(const std::string& payload) {
    return std::hash<std::string_view>()(payload);
}

}  // namespace

const Response* ReplyMemory::find(int accountId, const Request& request) const {
    const auto found = m_exchanges.find(accountId);
    if (found == m_exchanges.end()) return nullptr;
    const std::size_t hash = hashOf(request.payload);
    for (const Exchange& earlier : found->second) {
        if (earlier.serial == request.serial && earlier.key == request.key && earlier.payloadHash == hash) {
            return &earlier.reply;
        }
    }
    return nullptr;
}

void ReplyMemory::remember(int accountId, const Request& request, const Response& reply) {
    if (request.serial == 0) return;
    std::deque<Exchange>& exchanges = m_exchanges[accountId];
    exchanges.push_back({request.key, request.serial, hashOf(request.payload), reply, ++m_lastOrder});
    m_order.emplace_back(accountId, m_lastOrder);
    m_heldBytes += reply.payload.size();
    ++m_kept;
    if (exchanges.size() > kRemembered) dropOldest(accountId);
    while (m_heldBytes > kRememberedBytes && !m_order.empty()) {
        const auto [oldestAccount, order] = m_order.front();
        m_order.pop_front();
        if (isKept(oldestAccount, order)) dropOldest(oldestAccount);
    }
    // The order also lists exchanges dropped by the other ways; they go when they come to outnumber the rest.
    if (m_order.size() > 2 * m_kept + kRemembered) {
        std::erase_if(m_order, [this](const auto& entry) { return !isKept(entry.first, entry.second); });
    }
}

bool ReplyMemory::isKept(int accountId, std::uint64_t order) const {
    const auto found = m_exchanges.find(accountId);
    return found != m_exchanges.end() && found->second.front().order <= order;
}

void ReplyMemory::forget(int accountId) {
    while (m_exchanges.contains(accountId)) dropOldest(accountId);
}

void ReplyMemory::dropOldest(int accountId) {
    std::deque<Exchange>& exchanges = m_exchanges.at(accountId);
    m_heldBytes -= exchanges.front().reply.payload.size();
    exchanges.pop_front();
    --m_kept;
    if (exchanges.empty()) m_exchanges.erase(accountId);
}

}  // namespace qan::server
