/*
 * Carries out what a rule asks for while it answers one request: changes to players, refusals,
 * chat, timers and pushes to others. Nothing is sent from here. Pushes to the asker gather in its
 * own outbox, those from changes to other roles in an outbox for each, and direct messages as
 * parcels; takeParcels then hands over what is meant for others. A refusal is only stored, and the
 * rule has to return after it.
 */
#include "game/Call.h"

#include <fmt/core.h>

#include <algorithm>

#include "Commands.h"
#include "PBChat.pb.h"
#include "PBCommon.pb.h"

namespace qan::server {

Player Call::player() {
    // The session's role is held in memory for as long as its player is on.
    return Player(m_realm.file, *m_realm.file.roleToRead(m_session.roleId), m_realm.data, m_outbox);
}

int Call::random(int low, int high) {
    return std::uniform_int_distribution(low, high)(m_realm.random);
}

// The empty result lets a rule refuse and return in one statement. The request's serial makes the
// notice count as its reply; a later refusal replaces an earlier one.
std::nullopt_t Call::refuse(const std::string& text) {
    m_refusal = notice(NoticeKind::Info, text);
    m_refusal->serial = m_request.serial;
    return std::nullopt;
}

std::nullopt_t Call::askToConfirm(const std::string& question, const google::protobuf::MessageLite& confirmed) {
    protocol::MsgDialogPush dialog;
    dialog.set_type(protocol::DIALOG_CONFIRM);
    dialog.set_msg(question);
    // Packs the request's key into one number, the sub key in the low 8 bits: main 5 and sub 7
    // give 1287.
    dialog.set_protocol(m_request.key.main << 8 | m_request.key.sub);
    dialog.set_params(confirmed.SerializeAsString());
    dialog.set_ptlserial(m_request.serial);
    // The frame's own serial stays 0, or the client would take the question for the reply.
    m_refusal = Response{kDialogPush, dialog.SerializeAsString()};
    return std::nullopt;
}

}  // namespace qan::server

namespace qan::server {
namespace {

constexpr const char* kNoSuchPlayer = "There is no such player.";
constexpr const char* kNotYou = "Choose another player than yourself.";

// Counts the bytes that start a UTF-8 character and skips continuation bytes, which look like
// 10xxxxxx. An accented letter stored in two bytes thus counts once.
std::size_t charactersIn(const std::string& text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<Player> Call::otherPlayer(int roleId, Reach reach) {
    // A session without a role has the id 0; a request for 0 is then answered as an unknown
    // player, not as the asker.
    if (roleId == m_session.roleId && roleId != 0) {
        refuse(kNotYou);
        return std::nullopt;
    }
    // A role of another world is none of this one's.
    const Role* role = roleId > 0 ? m_realm.file.roleToRead(roleId) : nullptr;
    if (!role || role->world() != m_session.world || (reach == Reach::Players && isServerPlayer(roleId))) {
        refuse(kNoSuchPlayer);
        return std::nullopt;
    }
    // Asking for the same role again reuses its outbox. A map keeps its entries in place, so
    // adding further roles does not move an outbox already in use.
    return Player(m_realm.file, *role, m_realm.data, m_others[roleId]);
}

void Call::parcel(Parcel parcel) {
    // Fixed at the moment of the push, so a followReply that comes later does not delay parcels
    // made before it.
    parcel.followsReply = m_outbox.followsReply();
    m_parcels.push_back(std::move(parcel));
}

void Call::pushTo(int roleId, Key key, const google::protobuf::MessageLite& message) {
    parcel({.to = Parcel::To::Role, .roleId = roleId, .frame = {key, message.SerializeAsString()}});
}

void Call::pushToWorld(std::int32_t world, Key key, const google::protobuf::MessageLite& message) {
    pushToChannel(Channel::ofWorld(world), key, message);
}

void Call::pushToChannel(Channel channel, Key key, const google::protobuf::MessageLite& message) {
    parcel({.to = Parcel::To::Channel, .channel = channel, .frame = {key, message.SerializeAsString()}});
}

// Call it once for each line, as a line that passes is counted. A line refused here uses up
// nothing.
bool Call::mayChat(const protocol::MsgChatPush& line) {
    const Limits& limits = m_realm.limits;
    if (charactersIn(line.msg()) > static_cast<std::size_t>(limits.chatLineLength)) {
        refuse(fmt::format("A line may hold at most {} characters.", limits.chatLineLength));
        return false;
    }
    auto& [second, lines] = m_realm.chatPace[m_session.roleId];
    // The count starts again when the second changes. With a limit of 3, the fourth line within
    // one second is refused.
    if (second != now()) std::tie(second, lines) = std::pair(now(), 0);
    if (lines >= limits.chatLinesPerSecond) {
        refuse(fmt::format("Not so fast: at most {} lines a second.", limits.chatLinesPerSecond));
        return false;
    }
    ++lines;
    return true;
}

bool Call::say(Channel channel, const protocol::MsgChatPush& line) {
    if (!mayChat(line)) return false;
    std::string bytes = line.SerializeAsString();
    // Keeps a copy of the bytes, so this has to come before they are moved into the parcel.
    tables().keepLine(channel, {.senderId = m_session.roleId, .sentAt = now(), .line = bytes}, kKeptLines);
    parcel({.to = Parcel::To::Channel, .channel = channel, .frame = {kChatPush, std::move(bytes)}, .droppable = true});
    return true;
}

bool Call::sayTo(int roleId, const protocol::MsgChatPush& line) {
    // The pace is counted before the receiver is looked up, so a line to an unknown role uses up
    // one of the sender's lines too.
    if (!mayChat(line)) return false;
    const Role* role = roleId > 0 && roleId != m_session.roleId ? m_realm.file.roleToRead(roleId) : nullptr;
    if (!role || role->world() != m_session.world) {
        refuse(roleId == m_session.roleId ? kNotYou : kNoSuchPlayer);
        return false;
    }
    parcel(
        {.to = Parcel::To::Role, .roleId = roleId, .frame = {kChatPush, line.SerializeAsString()}, .droppable = true});
    return true;
}

std::int64_t Call::setTimer(TimerKind kind, std::int64_t due, std::int64_t subject, std::int32_t world) {
    const std::int64_t id = tables().addTimer({.due = due, .kind = kind, .subject = subject, .world = world});
    // A timer that a rollback undoes only wakes the clock in vain.
    m_realm.nextDue = std::min(m_realm.nextDue, due);
    return id;
}

// Empties what it returns, so a second call does not send anything twice. Direct parcels come
// first, then the own role's pushes if asked for, then those of the other roles by rising id.
std::vector<Call::Parcel> Call::takeParcels(bool ownToo) {
    std::vector<Parcel> parcels = std::exchange(m_parcels, {});
    if (ownToo && m_session.roleId != 0) {
        for (Response& frame : m_outbox.take(std::nullopt)) {
            parcels.push_back({.to = Parcel::To::Role, .roleId = m_session.roleId, .frame = std::move(frame)});
        }
    }
    for (auto& [roleId, outbox] : m_others) {
        for (Response& frame : outbox.take(std::nullopt)) {
            parcels.push_back({.to = Parcel::To::Role, .roleId = roleId, .frame = std::move(frame)});
        }
    }
    // Outboxes given out by otherPlayer end here, so players obtained from it must not be used
    // afterwards.
    m_others.clear();
    return parcels;
}

}  // namespace qan::server
