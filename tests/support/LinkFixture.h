#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "transport/Gateway.h"

namespace qan::test {

/// Points the link at the local server's gateway, with no rules behind it: the test says every word of the server.
class LinkFixture : public testing::Test {
protected:
    LinkFixture();
    ~LinkFixture() override;

    /// From now on every request that awaits a reply gets its own payload back.
    void startEchoing();
    /// Waits for the gateway to have heard `count` requests in all, and gives the last of them.
    server::Request awaitRequest(size_t count);
    /// Waits for a request of that key among those that came after the first `after`, and gives the first of them. A
    /// frame sent before it that awaits no reply may reach the gateway later still, so a count alone could take that
    /// one for it.
    server::Request awaitRequest(server::Key key, size_t after);
    std::vector<server::Request> requests();
    int connectionCount();
    /// The bytes of a frame from the server, for a test that sends many at once.
    static std::string frameBytes(const server::Response& response);
    void serverSends(const server::Response& response);
    void serverSendsBytes(const std::string& bytes);
    void serverHangsUp();

    /// Runs one frame of that length.
    static void pass(float seconds);
    /// Runs frames in which no game time passes until the condition holds. False when it never does.
    [[nodiscard]] static bool runUntil(const std::function<bool()>& condition);
    /// The same wait with no frames, which leaves the main thread unaware.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);
    static int threadCount();
    static int descriptorCount();

private:
    void onRequest(server::ConnectionId connection, const server::Request& request);

    // These belong to the gateway's thread.
    std::vector<server::Request> m_requests;
    bool m_echoing = false;

protected:
    server::Gateway m_gateway;
};

}  // namespace qan::test
