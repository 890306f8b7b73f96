#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Outbox.h"
#include "game/Player.h"
#include "game/Realm.h"
#include "game/WorldTables.h"

namespace qan::protocol {
class MsgChatPush;
}

namespace qan::server {

/// All that a rule sees of the server while it answers one request. A request is all or nothing: when the rule refuses,
/// or the save cannot be written, every change and push made so far is undone.
class Call {
public:
    Call(Realm& realm, Session session, const Request& request)
        : m_realm(realm), m_session(session), m_request(request) {}

    /// The role of the session; only for rules with `Access::Role`, and for hooks.
    Player player();
    const StaticData& data() const { return m_realm.data; }
    std::int64_t now() const { return m_realm.calendar.now(); }
    int today() const { return m_realm.calendar.today(); }
    /// From `low` to `high`, both included.
    int random(int low, int high);

    void push(Key key, const google::protobuf::MessageLite& message) { m_outbox.push(key, message); }
    /// Whatever is pushed or changed from now on reaches the client after the reply, not before it.
    void followReply() { m_outbox.followReply(); }

    // The world. Pushes to other roles leave once the request is on disk, and never for one that is refused or fails;
    // those made after `followReply` leave after the asker's reply. A role that is not on gets nothing.

    /// Whether the role that a request names may be one that the server plays.
    enum class Reach { Players, ServerPlayersToo };
    /// Another role of the asker's world, changed in the same transaction as the asker's; what is changed through it
    /// is pushed to its own session. Nothing, with the request refused, for a role that does not exist or is of
    /// another world, the asker's own, or one that the server plays unless `reach` allows it.
    std::optional<Player> otherPlayer(int roleId, Reach reach = Reach::Players);
    void pushTo(int roleId, Key key, const google::protobuf::MessageLite& message);
    /// To every role that is on in the world, the asker's included.
    void pushToWorld(std::int32_t world, Key key, const google::protobuf::MessageLite& message);
    void pushToChannel(Channel channel, Key key, const google::protobuf::MessageLite& message);
    /// Roles that are on may join channels, and leave them when they go off.
    void join(Channel channel, int roleId) { m_joins.emplace_back(channel, roleId, true); }
    void part(Channel channel, int roleId) { m_joins.emplace_back(channel, roleId, false); }

    /// The path of a line of chat from the asker's role, to the channel's members (the world's: every role on in it),
    /// or to one role. The channel keeps its latest lines in its table, written in this request's transaction, so
    /// that a line is kept exactly when it is heard. A line longer than the limit, or one past the sender's lines for
    /// this second, is refused, and false given. A session that does not read loses its oldest lines.
    bool say(Channel channel, const protocol::MsgChatPush& line);
    bool sayTo(int roleId, const protocol::MsgChatPush& line);
    /// The lines of a channel kept for those who come on later.
    static constexpr int kKeptLines = 50;

    /// The tables that roles share.
    WorldTables tables() { return WorldTables(m_realm.file); }
    /// Saved with the request; it fires once, at its time or at the next start after it.
    std::int64_t setTimer(TimerKind kind, std::int64_t due, std::int64_t subject, std::int32_t world = 0);
    bool isServerPlayer(int roleId) const { return m_realm.serverPlayers.contains(roleId); }

    /// Answers with a notice; the client shows it and drops the request's callback.
    std::nullopt_t refuse(const std::string& text);
    /// Answers with a question; on "yes" the client sends `confirmed` under this request's key and serial.
    std::nullopt_t askToConfirm(const std::string& question, const google::protobuf::MessageLite& confirmed);
    const std::optional<Response>& refusal() const { return m_refusal; }

    // For the login road and the dispatcher.
    Realm& realm() { return m_realm; }
    /// For finding and adding accounts and roles. Changes reach the disk for the rows found or added.
    SaveFile& save() { return m_realm.file; }
    Session& session() { return m_session; }
    Outbox& outbox() { return m_outbox; }
    /// The module that the request was addressed to.
    std::int32_t destination() const { return m_request.destination; }
    std::int32_t serial() const { return m_request.serial; }
    void announce(Moment moment) { m_realm.rules.announce(moment, *this); }

    /// What is to leave for others, once the request is on disk.
    struct Parcel {
        enum class To { Role, Channel } to = To::Role;
        int roleId = 0;
        Channel channel;
        Response frame;
        bool droppable = false;
        bool followsReply = false;
    };
    /// The parcels, with the pushes of the other roles changed, in order; with `ownToo`, those of the call's own role
    /// as well, for a call that no session of that role made.
    std::vector<Parcel> takeParcels(bool ownToo = false);
    struct Join {
        Channel channel;
        int roleId;
        bool joins;
    };
    const std::vector<Join>& joins() const { return m_joins; }

private:
    Realm& m_realm;
    Session m_session;
    const Request& m_request;
    bool mayChat(const protocol::MsgChatPush& line);
    void parcel(Parcel parcel);

    Outbox m_outbox;
    std::map<int, Outbox> m_others;  ///< Of the other roles changed, by id.
    std::vector<Parcel> m_parcels;
    std::vector<Join> m_joins;
    std::optional<Response> m_refusal;
};

}  // namespace qan::server
