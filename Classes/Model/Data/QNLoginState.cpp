/*
 * Picks the servers to offer an account from the held list, in the order of that list.
 */
#include "Data/QNLoginState.h"

#include <algorithm>

namespace qan {

QNServerList QNLoginState::getLatestServers() const {
    if (m_servers.empty()) return {};
    if (m_lastServerKeys.empty()) return {m_servers.front()};

    QNServerList latest;
    for (const QNServerInfo& server : m_servers) {
        // Inserts one copy per matching key, so a server without a key adds nothing.
        latest.insert(latest.end(), std::ranges::count(m_lastServerKeys, server.moduleId), server);
    }
    return latest;
}

// The pointer leads into the held list, so setServers() invalidates it.
const QNServerInfo* QNLoginState::getRServer() const {
    for (const QNServerInfo& server : m_servers) {
        if (server.state != QNServerInfo::kStateMaintenance) return &server;
    }
    return m_servers.empty() ? nullptr : &m_servers.front();
}

}  // namespace qan
