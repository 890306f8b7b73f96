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

    /// Makes the server's players that the save lacks, and fires the timers that came due while it was down. False
    /// when the save cannot be written.
    bool start();

    /// The asker's frames. What goes to other connections waits in `takeDeliveries`.
    std::vector<Response> handle(int connection, std::uint32_t peer, const Request& request);
    void forget(int connection);
    Session session(int connection) const;
    /// For the other sessions, from the requests, timers and server players since the last call.
    std::vector<Delivery> takeDeliveries() { return std::exchange(m_deliveries, {}); }

    /// Fires every timer that is due by the world's clock, each once.
    void fireDueTimers();

    /// Acts on the role that logged in last and gives the pushes; nothing without a role or when the save fails.
    std::optional<std::vector<Response>> withLatestRole(const std::function<void(Player&)>& action);
    /// Acts on a role as a rule would, outside any request, and gives the pushes; nothing when there is no such role,
    /// when the action says false, whose changes are then undone, or when the save fails.
    std::optional<std::vector<Response>> withRole(int roleId, const std::function<bool(Call&)>& action);

private:
    std::vector<Response> turnAway(const Session& session, const Request& request);
    /// `forgotten`: the request came before, and its reply is no longer kept.
    std::vector<Response> apply(int connection, const RuleTable::Rule& rule, Session& session, const Request& request,
                                bool forgotten);
    std::vector<Response> fail(const Request& request) const;
    /// Keeps the rows of the session's account and role in memory while it lasts.
    void follow(int connection, Session& session, const Session& next);
    /// Once the call is on disk: its channels, and its parcels for the other sessions and the server players; with
    /// `ownToo`, the pushes of its own role too, for a call that its session did not make.
    void deliver(Call& call, bool afterReply, bool ownToo);
    /// Lets the server players answer what has reached them, each in a transaction of its own.
    void answerHeard();

    struct Heard {
        int roleId;
        Response frame;
    };

    Realm m_realm;
    std::map<int, Session> m_sessions;
    std::vector<Delivery> m_deliveries;
    std::vector<Heard> m_heard;
};

}  // namespace qan::server
