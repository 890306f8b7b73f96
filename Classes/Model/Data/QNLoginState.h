#pragma once

#include <optional>

#include "Data/QNServerInfo.h"

namespace qan {

/// What the steps of the login have learnt: the account's id and key, the servers, and which server and role were
/// chosen.
class QNLoginState {
public:
    /// Every request carries it.
    int32_t getLoginID() const { return m_loginId; }
    void setLoginID(int32_t id) { m_loginId = id; }
    /// Proves the account login to a game server. Empty before it.
    const std::string& getLoginKey() const { return m_loginKey; }
    void setLoginKey(std::string key) { m_loginKey = std::move(key); }

    const QNServerList& getServers() const { return m_servers; }
    void setServers(QNServerList servers) { m_servers = std::move(servers); }
    /// The module ids of the servers on which the account has played.
    const std::vector<int32_t>& getLastServerKeys() const { return m_lastServerKeys; }
    void setLastServerKeys(std::vector<int32_t> keys) { m_lastServerKeys = std::move(keys); }
    /// Those servers, in list order; for a new account, the first server.
    QNServerList getLatestServers() const;
    /// The recommended server: the first that is not under maintenance, or else the first. Null without servers.
    const QNServerInfo* getRServer() const;

    /// Null until a server is chosen.
    const QNServerInfo* getCurrServerInfo() const { return m_currentServer ? &*m_currentServer : nullptr; }
    void setCurrServerInfo(QNServerInfo server) { m_currentServer = std::move(server); }
    int32_t getCurrentServerModule() const { return m_currentServer ? m_currentServer->moduleId : 0; }

    const std::string& getCurrPlayerName() const { return m_playerName; }
    void setCurrPlayerName(std::string name) { m_playerName = std::move(name); }

private:
    int32_t m_loginId = 0;
    std::string m_loginKey;
    QNServerList m_servers;
    std::vector<int32_t> m_lastServerKeys;
    std::optional<QNServerInfo> m_currentServer;
    std::string m_playerName;
};

}  // namespace qan
