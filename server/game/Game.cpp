/*
 * Takes a numbered connection's request through the access check, the memory of earlier replies,
 * the rule and the save, and gives back the asker's frames. Due timers and the answers of server
 * players have no request behind them, but run through a `Call`, a commit and `deliver` in the
 * same way. Delivery comes after a successful commit, so no other session hears of a change that
 * was not saved. Frames for connections gather in `m_deliveries`, while those for server players
 * wait in `m_heard` until `answerHeard` empties it. The realm's save file holds one pending
 * transaction, so a path ends in a commit or a rollback before the next change begins.
 */
#include "game/Game.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/Call.h"
#include "game/ReplyMemory.h"
#include "game/ServerPlayers.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

// An id of 0 means that the session has no account or no role yet. A value outside the enumeration
// falls through the switch and is refused.
bool allows(Access access, const Session& session) {
    switch (access) {
        case Access::Anyone:
        case Access::Stateless: return true;
        case Access::Account: return session.accountId != 0;
        case Access::Role: return session.roleId != 0;
    }
    return false;
}

Response answering(const Request& request, Response response) {
    response.serial = request.serial;
    return response;
}

}  // namespace

/// Timers fired in one transaction.
constexpr int kTimersAtOnce = 500;

Game::Game() {
    addAllRules(m_realm.rules);
    addServerPlayerRules(m_realm.rules);
}

// The rollback ends the read before `fireDueTimers` begins transactions of its own. With no timer
// in the save, `nextDue` keeps the value it had.
bool Game::start() {
    if (!peopleWorldsOfPlayers(m_realm)) return false;
    m_realm.nextDue = WorldTables(m_realm.file).nextDue().value_or(m_realm.nextDue);
    m_realm.file.rollBack();  // Only read.
    fireDueTimers();
    // A start holds no row.
    m_realm.file.forgetRecent();
    return true;
}

// Works in batches: with 1200 timers due, the passes take 500, 500 and 200. A full batch leaves
// `nextDue` as it is, so the loop goes round again, and the short one reads the next due time from
// the table. With exactly 500 due, a second, empty pass ends the loop.
void Game::fireDueTimers() {
    const Request none;
    SaveFile& file = m_realm.file;
    int orphans = 0;
    while (m_realm.nextDue <= m_realm.calendar.now()) {
        WorldTables tables(file);
        const std::vector<Timer> due = tables.dueTimers(m_realm.calendar.now(), kTimersAtOnce);
        std::vector<std::unique_ptr<Call>> calls;
        for (const Timer& timer : due) {
            // Removed in the transaction of what it does, so that it fires once, even across a kill.
            tables.removeTimer(timer.id);
            int roleId = 0;
            if (isOfRole(timer.kind)) {
                // The subject is 64 bits wide and role ids are `int`, so the range is checked
                // before the cast. An orphan's timer is already removed above and goes with this
                // batch's commit.
                const bool found =
                    timer.subject > 0 && timer.subject <= INT32_MAX && file.roleToRead(static_cast<int>(timer.subject));
                // A role that cannot be read has nothing for the timer to act on.
                if (!found) {
                    ++orphans;
                    continue;
                }
                roleId = static_cast<int>(timer.subject);
            }
            // The calls outlive the loop because what they send may go out only after the commit.
            calls.push_back(std::make_unique<Call>(m_realm, Session{.world = timer.world, .roleId = roleId}, none));
            m_realm.rules.fire(*calls.back(), timer);
        }
        if (due.size() < kTimersAtOnce) {
            // The largest value stands for "no timer", so an empty table ends the loop.
            m_realm.nextDue = std::numeric_limits<std::int64_t>::max();
            m_realm.nextDue = tables.nextDue().value_or(m_realm.nextDue);
        }
        if (file.commit() == SaveFile::Outcome::Failed) {
            // They stay due, and are tried again at the next tick.
            m_realm.nextDue = m_realm.calendar.now() + 1;
            return;
        }
        // The batch is committed by now, so a refused answer in `answerHeard` rolls back that
        // answer alone.
        for (const auto& call : calls) deliver(*call, true, true);
        answerHeard();
    }
    if (orphans > 0) spdlog::warn("server: dropped {} timers of roles that cannot be read", orphans);
}

// Joins and parts come first, so a role that joins a channel in this call also receives what the
// call sends there, and one that parts does not.
void Game::deliver(Call& call, bool afterReply, bool ownToo) {
    Online& online = m_realm.online;
    for (const Call::Join& join : call.joins()) {
        if (join.joins)
            online.join(join.channel, join.roleId);
        else
            online.part(join.channel, join.roleId);
    }
    const auto toRole = [&](int roleId, const std::shared_ptr<const Response>& frame, const Call::Parcel& parcel) {
        // A line for a thousand sessions goes through here a thousand times.
        online.visitConnectionsOf(roleId, [&](int connection) {
            const auto session = m_sessions.find(connection);
            const std::int32_t world = session == m_sessions.end() ? 0 : session->second.world;
            m_deliveries.push_back({connection, world, frame, parcel.droppable, parcel.followsReply || afterReply});
        });
    };
    for (Call::Parcel& parcel : call.takeParcels(ownToo)) {
        // A parcel addressed to a server player goes to `m_heard` instead of a connection. This
        // holds for parcels to a role, not for those to a channel.
        if (parcel.to == Call::Parcel::To::Role && m_realm.serverPlayers.contains(parcel.roleId)) {
            m_heard.push_back({parcel.roleId, std::move(parcel.frame)});
            continue;
        }
        // One frame is shared by all its receivers: a line to a channel of 1000 connections costs
        // 1000 pointers, not 1000 copies of the payload.
        const auto frame = std::make_shared<const Response>(std::move(parcel.frame));
        if (parcel.to == Call::Parcel::To::Role) {
            toRole(parcel.roleId, frame, parcel);
            continue;
        }
        for (const int roleId : online.membersOf(parcel.channel)) toRole(roleId, frame, parcel);
    }
}

void Game::answerHeard() {
    const Request none;
    // Server players do not answer each other, so this ends.
    while (!m_heard.empty()) {
        // Copied out and erased before the rules run, since `deliver` below may append to
        // `m_heard` and move its elements.
        const Heard heard = m_heard.front();
        m_heard.erase(m_heard.begin());
        const Role* role = m_realm.file.roleToRead(heard.roleId);
        if (!role) continue;
        Call call(m_realm, {.world = role->world(), .roleId = heard.roleId}, none);
        m_realm.rules.hear(call, heard.frame);
        // The refusal is tested first, so a refused call never reaches the commit. Either failure
        // drops this one answer, and the loop goes on with the next.
        if (call.refusal() || m_realm.file.commit() == SaveFile::Outcome::Failed) {
            m_realm.file.rollBack();
            continue;
        }
        deliver(call, true, true);
    }
}

Session Game::session(int connection) const {
    const auto found = m_sessions.find(connection);
    return found == m_sessions.end() ? Session{} : found->second;
}

// Moving to an empty session releases the account, the role and the presence. It has to come
// before the erase, because `follow` reads the old ids from the entry and writes to it.
void Game::forget(int connection) {
    m_realm.newAccounts.forget(connection);
    const auto found = m_sessions.find(connection);
    if (found == m_sessions.end()) return;
    follow(connection, found->second, {});
    m_sessions.erase(found);
}

// Going on comes before going off, so a session that keeps its account and role does not let go of
// their rows in between. The old session is overwritten last, as the steps above it need its ids.
void Game::follow(int connection, Session& session, const Session& next) {
    SaveFile& file = m_realm.file;
    file.goOn(next.accountId, next.roleId);
    file.goOff(session.accountId, session.roleId);
    if (next.roleId != session.roleId || next.world != session.world) {
        m_realm.online.leave(connection, session.roleId, session.world);
        m_realm.online.enter(connection, next.roleId, next.world);
        // The role may still be on through another connection, and then its chat pace stays.
        if (!m_realm.online.isOn(session.roleId)) m_realm.chatPace.erase(session.roleId);
    }
    session = next;
}

std::vector<Response> Game::handle(int connection, std::uint32_t peer, const Request& request) {
    // The first request of a connection creates its session here. The reference stays good through
    // the call, as a map does not move its elements.
    Session& session = m_sessions[connection];
    session.peer = peer;
    session.connection = connection;
    const RuleTable::Rule* rule = m_realm.rules.find(request.key);
    if (!rule || request.damaged) return fail(request);
    if (!allows(rule->access, session)) return turnAway(session, request);
    bool forgotten = false;
    // A request of a role that was answered before gets the same reply again, without the rule
    // running twice. Other kinds of access keep no such memory.
    if (rule->access == Access::Role) {
        const Role* role = m_realm.file.roleToRead(session.roleId);
        std::optional<Response> earlier = role ? replyMemory::find(*role, request) : std::nullopt;
        if (earlier) {
            m_realm.file.rollBack();  // Only read.
            return {*earlier};
        }
        forgotten = role && replyMemory::isForgotten(*role, request);
    }
    return apply(connection, *rule, session, request, forgotten);
}

std::optional<std::vector<Response>> Game::withLatestRole(const std::function<void(Player&)>& action) {
    if (!m_realm.file.roleToRead(m_realm.latestRoleId)) return std::nullopt;
    const Request none;
    Call call(m_realm, {.roleId = m_realm.latestRoleId}, none);
    Player player = call.player();
    action(player);
    call.announce(Moment::Changed);
    if (m_realm.file.commit() == SaveFile::Outcome::Failed) return std::nullopt;
    return call.outbox().take(std::nullopt);
}

// An action that says false is undone before `Moment::Changed` is announced. The outbox is taken
// without a reply, since no request waits for one.
std::optional<std::vector<Response>> Game::withRole(int roleId, const std::function<bool(Call&)>& action) {
    if (!m_realm.file.roleToRead(roleId)) return std::nullopt;
    const Request none;
    Call call(m_realm, {.roleId = roleId}, none);
    if (!action(call)) {
        m_realm.file.rollBack();
        return std::nullopt;
    }
    call.announce(Moment::Changed);
    if (m_realm.file.commit() == SaveFile::Outcome::Failed) return std::nullopt;
    return call.outbox().take(std::nullopt);
}

// A session without an account whose request names login id 42 is told to log in again if account
// 42 exists. An id of 0, or one above `INT32_MAX`, is not looked up and gets the plain failure.
std::vector<Response> Game::turnAway(const Session& session, const Request& request) {
    // A client that holds an account but has not shown its key here has reconnected without noticing.
    SaveFile& file = m_realm.file;
    const bool knownAccount =
        request.loginId >= 1 && request.loginId <= INT32_MAX && file.account(static_cast<int>(request.loginId));
    // One that has shown it, and has a role here, has lost the second half of its login.
    const bool canLogIn =
        session.accountId == 0 ? knownAccount : file.roleOf(session.accountId, session.world) != nullptr;
    file.rollBack();  // Only read.
    if (!canLogIn) return fail(request);
    return {answering(request, notice(NoticeKind::LogInAgain, "Please log in again."))};
}

// Runs the rule between two announcements, then saves, and only then changes the session and sends
// anything. A failure before the save undoes the whole, the passing of time included.
std::vector<Response> Game::apply(int connection, const RuleTable::Rule& rule, Session& session, const Request& request,
                                  bool forgotten) {
    const bool ofRole = rule.access == Access::Role;
    Call call(m_realm, session, request);
    if (ofRole) call.announce(Moment::TimePassed);
    // Closes the push about time passed, so that the rule's own changes start another.
    call.outbox().endChange();

    std::optional<std::string> payload;
    // A refusal counts even when the rule says true. It goes out alone, and the pushes gathered so
    // far are dropped with the call.
    if (!rule.apply(call, request.payload, payload) || call.refusal()) {
        m_realm.serverPlayersMade = false;
        m_realm.file.rollBack();
        return call.refusal() ? std::vector{*call.refusal()} : fail(request);
    }
    if (ofRole) call.announce(Moment::Changed);
    // What only reads is answered again; what would change the role may have done so the first time.
    if (forgotten && m_realm.file.hasChanges()) {
        m_realm.serverPlayersMade = false;
        m_realm.file.rollBack();
        return {answering(request, notice(NoticeKind::Info, "That was done already."))};
    }

    std::optional<Response> reply;
    // Serial 7 without a payload gets an empty reply with serial 7. Serial 0 without a payload
    // gets no reply.
    if (payload || request.serial != 0) reply = answering(request, {rule.replyKey, payload.value_or("")});
    // What a request changed and the memory of its reply are saved together, or neither is.
    const auto rememberReply = [&] {
        if (ofRole && reply) replyMemory::remember(*m_realm.file.role(session.roleId), request, *reply);
    };
    const bool saved = m_realm.file.commit(rememberReply) != SaveFile::Outcome::Failed;
    // The flag is cleared whether or not the save worked, but the list is read anew only from a
    // save that did.
    if (std::exchange(m_realm.serverPlayersMade, false) && saved) m_realm.serverPlayers = serverPlayersIn(m_realm.file);
    if (!saved) {
        return {answering(request, notice(NoticeKind::Error, "Your progress could not be saved. Is the disk full?"))};
    }
    // The session must follow before `deliver`: `Online::join` ignores a role that is not on, so a
    // role that comes on with this request could not join its channels otherwise.
    follow(connection, session, call.session());
    deliver(call, false, false);
    answerHeard();
    return call.outbox().take(reply);
}

// Serial 0 marks a request that gets no failure frame, so the list is empty.
std::vector<Response> Game::fail(const Request& request) const {
    if (request.serial == 0) return {};
    return {answering(request, failure(m_realm.rules.replyKey(request.key)))};
}

}  // namespace qan::server
