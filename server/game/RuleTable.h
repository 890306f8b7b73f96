#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Commands.h"
#include "game/WorldTables.h"
#include "transport/Message.h"

namespace qan::server {

class Call;

/// What a rule gives back: its reply, or what `Call::refuse` and its like return.
template <class Message>
using Reply = std::optional<Message>;

/// Who may make a request.
enum class Access {
    Anyone,
    /// Anyone, for a rule that neither reads nor changes what is saved: its reply waits for no write of the save.
    Stateless,
    Account,
    Role,
};

/// Moments at which features act without being asked. Their hooks run in the order added, always for one role.
enum class Moment {
    RoleCreated,
    TimePassed,  ///< Before every request of a role, heartbeats included, and before its snapshot is sent.
    Changed,     ///< After every rule that may have changed the role.
    LoggedIn,    ///< Pushes made here follow the snapshot.
};

/// Which function answers which request. A rule takes the request of its command and gives its reply, or does not
/// build.
///
///     Reply<MsgSigninResponse> signIn(Call& call, const MsgSigninRequest& request);
///     rules.add(kSignin, signIn);  // answered at kSignin.reply
class RuleTable {
public:
    struct Rule {
        Access access;
        Key replyKey;
        std::type_index request;  ///< Of a pointer to it, which the incomplete type allows.
        /// False when the request does not parse or is refused; sets `reply` when there is one.
        std::function<bool(Call&, const std::string& request, std::optional<std::string>& reply)> apply;
    };

    using Hook = void (*)(Call&);

    /// A rule with a reply: a message, or a string of raw bytes.
    template <class In, class Out, Refusal refusal>
    void add(const Exchange<In, Out, refusal>& command, std::type_identity_t<Reply<Out> (*)(Call&, const In&)> rule,
             Access access = Access::Role) {
        const auto apply = [rule](Call& call, const std::string& payload, std::optional<std::string>& reply) {
            In request;
            if (!request.ParseFromString(payload)) return false;
            if (const Reply<Out> result = rule(call, request)) reply = bytesOf(*result);
            return reply.has_value();
        };
        m_rules.insert_or_assign(command, Rule{access, command.reply, typeid(const In*), apply});
    }

    /// A rule that answers only by its pushes.
    template <class In, Refusal refusal>
    void add(const Exchange<In, NoReply, refusal>& command, std::type_identity_t<void (*)(Call&, const In&)> rule,
             Access access = Access::Role) {
        const auto apply = [rule](Call& call, const std::string& payload, std::optional<std::string>&) {
            In request;
            if (!request.ParseFromString(payload)) return false;
            rule(call, request);
            return true;
        };
        m_rules.insert_or_assign(command, Rule{access, command.reply, typeid(const In*), apply});
    }

    void on(Moment moment, Hook hook) { m_hooks[moment].push_back(hook); }

    /// Fires timers of a kind; the call's session is the timer's world, and its role the subject's when it is one.
    using TimerHook = void (*)(Call&, const Timer&);
    void onTimer(TimerKind kind, TimerHook hook) { m_timerHooks[kind].push_back(hook); }
    /// How a server player answers a frame pushed to it; the call's session is its own.
    using HeardHook = void (*)(Call&, const Response&);
    void onHeard(Key key, HeardHook hook) { m_heardHooks[key].push_back(hook); }

    const Rule* find(Key key) const {
        const auto found = m_rules.find(key);
        return found == m_rules.end() ? nullptr : &found->second;
    }

    Key replyKey(Key key) const { return find(key) ? find(key)->replyKey : key.reply(); }

    /// Every rule by the key of its request.
    const std::map<Key, Rule>& rules() const { return m_rules; }

    void announce(Moment moment, Call& call) const {
        if (!m_hooks.contains(moment)) return;
        for (Hook hook : m_hooks.at(moment)) hook(call);
    }

    void fire(Call& call, const Timer& timer) const {
        if (!m_timerHooks.contains(timer.kind)) return;
        for (TimerHook hook : m_timerHooks.at(timer.kind)) hook(call, timer);
    }

    void hear(Call& call, const Response& frame) const {
        if (!m_heardHooks.contains(frame.key)) return;
        for (HeardHook hook : m_heardHooks.at(frame.key)) hook(call, frame);
    }

private:
    static std::string bytesOf(const std::string& raw) { return raw; }
    static std::string bytesOf(const auto& message) { return message.SerializeAsString(); }

    std::map<Key, Rule> m_rules;
    std::map<Moment, std::vector<Hook>> m_hooks;
    std::map<TimerKind, std::vector<TimerHook>> m_timerHooks;
    std::map<Key, std::vector<HeardHook>> m_heardHooks;
};

}  // namespace qan::server
