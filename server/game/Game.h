#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/Realm.h"

namespace qan::server {

class Call;
class Player;

/// Turns requests into frames: checks who is asking, applies the rule, and saves before anything is answered.
/// It knows connections only by number, and belongs to one thread.
class Game {
public:
    Game();

    Realm& realm() { return m_realm; }

    std::vector<Response> handle(int connection, std::uint32_t peer, const Request& request);
    void forget(int connection);
    Session session(int connection) const;

    /// Acts on the role that logged in last and gives the pushes; nothing without a role or when the save fails.
    std::optional<std::vector<Response>> withLatestRole(const std::function<void(Player&)>& action);
    /// Acts on a role as a rule would, outside any request, and gives the pushes; nothing when there is no such role,
    /// when the action says false, whose changes are then undone, or when the save fails.
    std::optional<std::vector<Response>> withRole(int roleId, const std::function<bool(Call&)>& action);

private:
    std::vector<Response> turnAway(const Session& session, const Request& request);
    /// `forgotten`: the request came before, and its reply is no longer kept.
    std::vector<Response> apply(const RuleTable::Rule& rule, Session& session, const Request& request, bool forgotten);
    std::vector<Response> fail(const Request& request) const;
    /// Keeps the rows of the session's account and role in memory while it lasts.
    void follow(Session& session, const Session& next);

    Realm m_realm;
    std::map<int, Session> m_sessions;
};

}  // namespace qan::server
