#include "game/Game.h"

#include <algorithm>

#include "game/Call.h"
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

std::vector<Response> Game::handle(int connection, const Request& request) {
    Session& session = m_sessions[connection];
    const RuleTable::Rule* rule = m_realm.rules.find(request.key);
    if (!rule || request.damaged) return fail(request);
    if (!allows(rule->access, session)) return turnAway(session, request);
    if (const Response* earlier = m_realm.replies.find(session.accountId, request)) return {*earlier};
    return apply(*rule, session, request);
}

std::optional<std::vector<Response>> Game::withLatestRole(const std::function<void(Player&)>& action) {
    if (m_realm.latestRoleId == 0) return std::nullopt;
    const Request none;
    Call call(m_realm, {.roleId = m_realm.latestRoleId}, none);
    Player player = call.player();
    action(player);
    call.announce(Moment::Changed);
    if (m_realm.file.commit() == SaveFile::Outcome::Failed) return std::nullopt;
    return call.outbox().take(std::nullopt);
}

std::vector<Response> Game::turnAway(const Session& session, const Request& request) {
    // A client that holds an account but has not shown its key here has reconnected without noticing.
    const bool knownAccount = request.loginId >= 1 && request.loginId <= m_realm.file.save().accounts_size();
    // One that has shown it, and has a role here, has lost the second half of its login.
    const auto isItsRole = [&session](const Role& role) {
        return role.account_id() == session.accountId && role.world() == session.world;
    };
    const auto& roles = m_realm.file.save().roles();
    const bool canLogIn = session.accountId == 0 ? knownAccount : std::any_of(roles.begin(), roles.end(), isItsRole);
    if (!canLogIn) return fail(request);
    return {answering(request, notice(NoticeKind::LogInAgain, "Please log in again."))};
}

std::vector<Response> Game::apply(const RuleTable::Rule& rule, Session& session, const Request& request) {
    const bool ofRole = rule.access == Access::Role;
    m_realm.file.mayChange(session.accountId, session.roleId);
    Call call(m_realm, session, request);
    if (ofRole) call.announce(Moment::TimePassed);
    call.outbox().endChange();

    std::optional<std::string> payload;
    if (!rule.apply(call, request.payload, payload) || call.refusal()) {
        m_realm.file.rollBack();
        return call.refusal() ? std::vector{*call.refusal()} : fail(request);
    }
    if (ofRole) call.announce(Moment::Changed);

    const SaveFile::Outcome outcome = m_realm.file.commit();
    if (outcome == SaveFile::Outcome::Failed) {
        return {answering(request, notice(NoticeKind::Error, "Your progress could not be saved. Is the disk full?"))};
    }
    session = call.session();

    std::optional<Response> reply;
    if (payload || request.serial != 0) reply = answering(request, {rule.replyKey, payload.value_or("")});
    if (ofRole && reply && outcome == SaveFile::Outcome::Saved) {
        m_realm.replies.remember(session.accountId, request, *reply);
    }
    return call.outbox().take(reply);
}

std::vector<Response> Game::fail(const Request& request) const {
    if (request.serial == 0) return {};
    return {answering(request, failure(m_realm.rules.replyKey(request.key)))};
}

}  // namespace qan::server
