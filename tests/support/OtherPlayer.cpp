/*
 * Logs a second player in and gathers the frames that reach it. The constructor enters a world and
 * throws away what arrived on the way. From then on say() and news() feed one inbox, so frames
 * that come with the answer to a line are kept for the next news(). lines() is news() reduced to
 * chat, and takes the frames out of the inbox just the same.
 */
#include "support/OtherPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "PBChat.pb.h"
#include "PBNotify.pb.h"
#include "game/Conditions.h"
#include "game/Game.h"

namespace qan::test {
namespace {

// Stays at kFreshWorld when the realm has no role under its latest id.
std::int32_t worldOfLatestRole(server::LocalServer& server) {
    std::int32_t world = server::kFreshWorld;
    server.inspect([&](server::Game& game) {
        server::Realm& realm = game.realm();
        if (const server::Role* role = realm.file.role(realm.latestRoleId)) world = role->world();
    });
    return world;
}

// "Bob" becomes "other:bob", so names that differ only in case give the same user. The letters
// pass as unsigned char because tolower is undefined for negative values.
std::string userNamed(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "other:" + name;
}

}  // namespace

OtherPlayer::OtherPlayer(server::LocalServer& server, const std::string& name, std::optional<std::int32_t> world,
                         int peer)
    : m_client(server, peer), m_name(name), m_world(world.value_or(worldOfLatestRole(server))) {
    // The role that the server has ready is the game's: this player makes its own.
    std::optional<server::Conditions::ReadyRole> ready;
    // Takes the ready role out of the conditions, and puts it back once this player is in, so that
    // the game still finds it.
    server.changeConditions([&](server::Conditions& conditions) { ready = std::exchange(conditions.readyRole, {}); });
    m_id = enterWorld(m_client, userNamed(name), name, m_world).id();
    server.changeConditions([&](server::Conditions& conditions) { conditions.readyRole = ready; });
    // What the road in brought is no news.
    m_client.collect();
}

std::string OtherPlayer::say(std::int32_t destination, const std::string& text, const std::string& toName) {
    protocol::MsgChatRequest line;
    line.set_dstid(destination);
    line.set_dstname(toName);
    line.set_msg(text);
    const Answers answers = m_client.askAs(0, kSendChat, line.SerializeAsString());
    m_inbox.insert(m_inbox.end(), answers.frames.begin(), answers.frames.end());
    return noticeIn(answers.frames);
}

std::vector<server::Response> OtherPlayer::news() {
    for (server::Response& frame : m_client.collect().frames) m_inbox.push_back(std::move(frame));
    // Older frames come first, and the inbox is left empty for the next call.
    return std::exchange(m_inbox, {});
}

// Frames that are not chat are dropped here, so call news() instead when both are wanted.
std::vector<std::string> OtherPlayer::lines() {
    return chatLinesIn(news());
}

std::vector<std::string> chatLinesIn(const std::vector<server::Response>& frames) {
    std::vector<std::string> lines;
    for (const server::Response& frame : frames) {
        protocol::MsgChatPush line;
        // The key is checked first, so payloads of other kinds are never parsed as chat.
        if (frame.key != kChatPush || !line.ParseFromString(frame.payload) || line.dest() == protocol::MSG_TYPE_MAIL) {
            continue;
        }
        // One branch is a temporary, so the expression yields a string of its own, which the
        // reference keeps alive to the end of the round.
        const std::string& to = line.dest() == protocol::MSG_TYPE_WORLD ? std::string("world") : line.destname();
        lines.push_back(fmt::format("{}>{}: {}", line.srcname(), to, line.msg()));
    }
    return lines;
}

std::string noticeIn(const std::vector<server::Response>& frames) {
    protocol::MsgNotify notice;
    // Only the first notice counts: if it does not parse, the result is empty even when another
    // follows.
    const auto found =
        std::ranges::find_if(frames, [](const server::Response& frame) { return frame.key == kNotifyPush; });
    return found != frames.end() && notice.ParseFromString(found->payload) ? notice.msg() : "";
}

}  // namespace qan::test
