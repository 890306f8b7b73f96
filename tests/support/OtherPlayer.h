#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/WireClient.h"

namespace qan::test {

/// Another player on the game's server: a bare client from another address, with a role of its own, which says lines
/// and hears what the world pushes to it. It enters the world of the role that logged in last (the game's, once the
/// game is in), or the one given.
///
///     arriveAsVeteran(*this);
///     OtherPlayer bob(server(), "Bob");
///     bob.say(protocol::MSG_TYPE_WORLD, "Anyone for the tower?");
///     waitUntil([] { return playerData().chatLog().latest() != nullptr; });
///     EXPECT_THAT(bob.lines(), Contains("Robin>world: Count me in"));
class OtherPlayer {
public:
    /// Each of several others needs a peer of its own, from 2: the game comes from 127.0.0.1.
    OtherPlayer(server::LocalServer& server, const std::string& name, std::optional<std::int32_t> world = {},
                int peer = 2);

    int id() const { return m_id; }
    const std::string& name() const { return m_name; }
    std::int32_t world() const { return m_world; }
    /// Whether its role is in: false when the road was blocked.
    bool isIn() const { return m_id != 0; }

    /// Sends a line as the chat box does: to the world (`MSG_TYPE_WORLD`), or privately to `toName`, or to a role's id.
    /// Gives the server's words when it refuses the line, and empty when it does not.
    std::string say(std::int32_t destination, const std::string& text, const std::string& toName = {});
    /// Every frame that has reached it since the last call of this or `lines`, the answers to its own requests too.
    std::vector<server::Response> news();
    /// The lines of chat among them, as "sender>receiver: text", the receiver of a world line being "world".
    std::vector<std::string> lines();

    WireClient& client() { return m_client; }

private:
    WireClient m_client;
    std::string m_name;
    std::int32_t m_world;
    int m_id = 0;
    std::vector<server::Response> m_inbox;
};

/// The lines of chat among frames, as "sender>receiver: text", the receiver of a world line being "world"; mail is not
/// chat.
std::vector<std::string> chatLinesIn(const std::vector<server::Response>& frames);
/// The words of the first notice among frames; empty when there is none.
std::string noticeIn(const std::vector<server::Response>& frames);

}  // namespace qan::test
