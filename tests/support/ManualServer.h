#pragma once

#include <string>
#include <vector>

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
    /// As `answer`, but then says nothing more and keeps the connection open for as long as the server lives.
    std::string answerAndStall(const std::string& requestEnd, const std::string& reply);
    /// Waits until a client has connected.
    void awaitClient() const;

private:
    /// Gives the connection, still open.
    int serve(const std::string& requestEnd, const std::string& reply, std::string& request) const;

    int m_listener;
    std::vector<int> m_stalled;
    int m_port = 0;
};

}  // namespace qan::test
