#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "LocalServer.h"
#include "PBPlayer.pb.h"

namespace qan::test {

/// What the server sent in answer to something.
struct Answers {
    /// The first frame of that key, or null.
    const server::Response* find(server::Key key) const;
    /// "main,sub" of each frame, in order, with a "!" where the status is 0.
    std::vector<std::string> keys() const;

    /// The message in the first frame of that key. Fails the test when there is none.
    template <class Message>
    Message get(server::Key key) const {
        Message message;
        const server::Response* frame = find(key);
        EXPECT_TRUE(frame && frame->ok && message.ParseFromString(frame->payload))
            << "no " << int{key.main} << "," << int{key.sub} << " in " << testing::PrintToString(keys());
        return message;
    }

    /// The reply to a request of that command.
    template <class In, class Out, Refusal refusal>
    Out replyTo(const Exchange<In, Out, refusal>& command) const {
        return get<Out>(command.reply);
    }

    /// Why the server refused a request of that command, or nothing when it did not.
    template <class In, class Out, Refusal refusal>
    std::optional<std::string> refusalTo(const Exchange<In, Out, refusal>& command) const {
        return refusalIn(command, replyTo(command));
    }

    std::vector<server::Response> frames;
};

/// A bare client for tests of the local server: a socket and the frame format, sharing no code with the game or the
/// server's framing.
class WireClient {
public:
    /// From 127.0.0.`peer`, which the server takes for another machine.
    explicit WireClient(server::LocalServer& server, int peer = 1);
    /// To a server in another process, which cannot be asked whether it is done: `collect` waits for the frame under
    /// the last serial instead, or for the connection to close.
    explicit WireClient(std::uint16_t gatewayPort, int peer = 1);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool isConnected() const { return m_connected; }

    /// Sends a request under the next serial, and gives all that came of it.
    Answers ask(server::Key key, const google::protobuf::MessageLite& message);
    Answers ask(server::Key key, const std::string& payload = {});
    /// Likewise under a given serial; 0 awaits no reply.
    Answers askAs(int serial, server::Key key, const std::string& payload = {});
    int lastSerial() const { return m_serial; }

    std::string frame(int serial, server::Key key, const std::string& payload = {}) const;
    /// Likewise with the body gzipped, however small it is.
    std::string gzippedFrame(int serial, server::Key key, const std::string& payload) const;
    void write(const std::string& bytes);
    /// Writes only what the socket takes at once, and says how much that was.
    std::size_t writeSome(const std::string& bytes);
    /// Waits until the server has written all that it is going to, and gives it.
    Answers collect();
    /// How many gzipped frames have arrived.
    int compressedFrames() const { return m_compressedFrames; }

    int destination = 0;
    int loginId = 0;

private:
    void readAvailable();
    void takeFrames(Answers& answers);
    bool awaitInput(int milliseconds = kPatienceMs);
    void settleWithServer();

    /// Far longer than any answer takes.
    static constexpr int kPatienceMs = 20'000;

    server::LocalServer* m_server = nullptr;
    int m_socket;
    bool m_connected = false;
    int m_serial = 0;
    int m_awaited = 0;
    int m_compressedFrames = 0;
    std::uint16_t m_port = 0;
    std::uint64_t m_written = 0;
    std::uint64_t m_read = 0;
    std::string m_input;
};

/// The whole road in, on the client's connection: the account of `user`, a role named `name` on the world if the
/// account has none there yet, and its login. Gives the role's snapshot; an empty one when the road is blocked.
protocol::MsgPlayerLoginResponse enterWorld(WireClient& client, const std::string& user, const std::string& name,
                                            std::int32_t world);

}  // namespace qan::test
