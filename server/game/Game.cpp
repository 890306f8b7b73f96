#include "game/Game.h"

#include <algorithm>

#include "game/Call.h"
#include "game/ReplyMemory.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

bool allows(Access access, const Session& session) {
    switch (access) {
        case Access::Anyone: return true;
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

Game::Game() {
    addAllRules(m_realm.rules);
}

Session Game::session(int connection) const {
    const auto found = m_sessions.find(connection);
    return found == m_sessions.end() ? Session{} : found->second;
}

void Game::forget(int connection) {
    m_realm.newAccounts.forget(connection);
    const auto found = m_sessions.find(connection);
    if (found == m_sessions.end()) return;
    follow(found->second, {});
    m_sessions.erase(found);
}

void Game::follow(Session& session, const Session& next) {
    SaveFile& file = m_realm.file;
    file.goOn(next.accountId, next.roleId);
    file.goOff(session.accountId, session.roleId);
    session = next;
}

std::vector<Response> Game::handle(int connection, std::uint32_t peer, const Request& request) {
    Session& session = m_sessions[connection];
    session.peer = peer;
    session.connection = connection;
    const RuleTable::Rule* rule = m_realm.rules.find(request.key);
    if (!rule || request.damaged) return fail(request);
    if (!allows(rule->access, session)) return turnAway(session, request);
    bool forgotten = false;
    if (rule->access == Access::Role) {
        const Role* role = m_realm.file.role(session.roleId);
        std::optional<Response> earlier = role ? replyMemory::find(*role, request) : std::nullopt;
        if (earlier) {
            m_realm.file.rollBack();  // Only read.
            return {*earlier};
        }
        forgotten = role && replyMemory::isForgotten(*role, request);
    }
    return apply(*rule, session, request, forgotten);
}

std::optional<std::vector<Response>> Game::withLatestRole(const std::function<void(Player&)>& action) {
    if (!m_realm.file.role(m_realm.latestRoleId)) return std::nullopt;
    const Request none;
    Call call(m_realm, {.roleId = m_realm.latestRoleId}, none);
    Player player = call.player();
    action(player);
    call.announce(Moment::Changed);
    if (m_realm.file.commit() == SaveFile::Outcome::Failed) return std::nullopt;
    return call.outbox().take(std::nullopt);
}

std::optional<std::vector<Response>> Game::withRole(int roleId, const std::function<bool(Call&)>& action) {
    if (!m_realm.file.role(roleId)) return std::nullopt;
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

std::vector<Response> Game::apply(const RuleTable::Rule& rule, Session& session, const Request& request,
                                  bool forgotten) {
    const bool ofRole = rule.access == Access::Role;
    Call call(m_realm, session, request);
    if (ofRole) call.announce(Moment::TimePassed);
    call.outbox().endChange();

    std::optional<std::string> payload;
    if (!rule.apply(call, request.payload, payload) || call.refusal()) {
        m_realm.file.rollBack();
        return call.refusal() ? std::vector{*call.refusal()} : fail(request);
    }
    if (ofRole) call.announce(Moment::Changed);
    // What only reads is answered again; what would change the role may have done so the first time.
    if (forgotten && m_realm.file.hasChanges()) {
        m_realm.file.rollBack();
        return {answering(request, notice(NoticeKind::Info, "That was done already."))};
    }

    std::optional<Response> reply;
    if (payload || request.serial != 0) reply = answering(request, {rule.replyKey, payload.value_or("")});
    // What a request changed and the memory of its reply are saved together, or neither is.
    const auto rememberReply = [&] {
        if (ofRole && reply) replyMemory::remember(*m_realm.file.role(session.roleId), request, *reply);
    };
    if (m_realm.file.commit(rememberReply) == SaveFile::Outcome::Failed) {
        return {answering(request, notice(NoticeKind::Error, "Your progress could not be saved. Is the disk full?"))};
    }
    follow(session, call.session());
    return call.outbox().take(reply);
}

std::vector<Response> Game::fail(const Request& request) const {
    if (request.serial == 0) return {};
    return {answering(request, failure(m_realm.rules.replyKey(request.key)))};
}

}  // namespace qan::server
