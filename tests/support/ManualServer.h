#pragma once

#include <string>

namespace qan::test {

/// A loopback port that accepts connections and says nothing until the test answers for it.
class ManualServer {
public:
    ManualServer();
    ~ManualServer();
    ManualServer(const ManualServer&) = delete;
    ManualServer& operator=(const ManualServer&) = delete;

    int port() const { return m_port; }
    /// Waits until a client has sent `requestEnd`, sends `reply` and hangs up. Gives what the client sent.
    std::string answer(const std::string& requestEnd, const std::string& reply) const;
    /// Waits until a client has connected.
    void awaitClient() const;

private:
    int m_listener;
    int m_port = 0;
};

}  // namespace qan::test
