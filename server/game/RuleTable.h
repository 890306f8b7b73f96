#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "transport/Message.h"

namespace qan::server {

class Call;

/// What a rule gives back: its reply, or what `Call::refuse` and its like return.
template <class Message>
using Reply = std::optional<Message>;

/// The request of a key that has no message.
struct NoPayload {
    bool ParseFromString(const std::string&) { return true; }
};

/// Who may make a request.
enum class Access { Anyone, Account, Role };

/// Moments at which features act without being asked. Their hooks run in the order added, always for one role.
enum class Moment {
    RoleCreated,
    TimePassed,  ///< Before every request of a role, heartbeats included, and before its snapshot is sent.
    Changed,     ///< After every rule that may have changed the role.
    LoggedIn,    ///< Pushes made here follow the snapshot.
};

/// Which function answers which request.
///
///     Reply<MsgFooResponse> foo(Call& call, const MsgFooRequest& request);
///     rules.add({12, 1}, foo);  // answered at (12,2)
class RuleTable {
public:
    struct Rule {
        Access access;
        Key replyKey;
        /// False when the request does not parse or is refused; sets `reply` when there is one.
        std::function<bool(Call&, const std::string& request, std::optional<std::string>& reply)> apply;
    };

    using Hook = void (*)(Call&);

    /// A rule with a reply: a message, or a string of raw bytes.
    template <class In, class Out>
    void add(Key key, Reply<Out> (*rule)(Call&, const In&), Access access = Access::Role, std::optional<Key> at = {}) {
        const auto apply = [rule](Call& call, const std::string& payload, std::optional<std::string>& reply) {
            In request;
            if (!request.ParseFromString(payload)) return false;
            if (const Reply<Out> result = rule(call, request)) reply = bytesOf(*result);
            return reply.has_value();
        };
        m_rules[key] = {access, at.value_or(key.reply()), apply};
    }

    /// A rule that answers only by its pushes.
    template <class In>
    void add(Key key, void (*rule)(Call&, const In&), Access access = Access::Role) {
        const auto apply = [rule](Call& call, const std::string& payload, std::optional<std::string>&) {
            In request;
            if (!request.ParseFromString(payload)) return false;
            rule(call, request);
            return true;
        };
        m_rules[key] = {access, key.reply(), apply};
    }

    void on(Moment moment, Hook hook) { m_hooks[moment].push_back(hook); }

    const Rule* find(Key key) const {
        const auto found = m_rules.find(key);
        return found == m_rules.end() ? nullptr : &found->second;
    }

    Key replyKey(Key key) const { return find(key) ? find(key)->replyKey : key.reply(); }

    void announce(Moment moment, Call& call) const {
        if (!m_hooks.contains(moment)) return;
        for (Hook hook : m_hooks.at(moment)) hook(call);
    }

private:
    static std::string bytesOf(const std::string& raw) { return raw; }
    static std::string bytesOf(const auto& message) { return message.SerializeAsString(); }

    std::map<Key, Rule> m_rules;
    std::map<Moment, std::vector<Hook>> m_hooks;
};

}  // namespace qan::server
