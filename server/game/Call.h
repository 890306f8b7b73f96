#pragma once

#include <optional>
#include <string>

#include "game/Outbox.h"
#include "game/Player.h"
#include "game/Realm.h"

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

private:
    Realm& m_realm;
    Session m_session;
    const Request& m_request;
    Outbox m_outbox;
    std::optional<Response> m_refusal;
};

}  // namespace qan::server
