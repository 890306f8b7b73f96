/*
 * Runs a local server inside the test and talks to it through one wire client. The account login
 * yields the key that the game login sends, and a role is created or logged in after that; `play`
 * takes these steps in order. Afterwards a test changes the role or the time directly on the
 * server and reads what reaches the client.
 */
#include "support/RulesFixture.h"

#include "Commands.h"

namespace qan::test {

using namespace protocol;
using namespace std::chrono;

void RulesFixture::restart() {
    const sys_seconds noon = sys_days(2030y / March / 1) + 12h;
    // The old server goes first, so that two servers never have the same save folder open.
    server.reset();
    std::string error;
    server = server::LocalServer::start({.dataDir = folder.path(),
                                         .packageDir = packageDir(),
                                         .frozenAt = noon,
                                         .saveWriteGate =
                                             [works = diskWorks, steps = diskSteps] {
                                                 // The gate shares ownership of both values and reads
                                                 // them at each step. A refused step is counted too.
                                                 ++*steps;
                                                 return works->load();
                                             },
                                         .limits = limits,
                                         .rules = moreRules},
                                        error);
    if (!server) throw std::runtime_error(error);
    reconnect();
}

void RulesFixture::reconnect() {
    // The login id moves over to the new client; it is 0 the first time, when there is no client
    // yet.
    const int loginId = client ? client->loginId : 0;
    client = std::make_unique<WireClient>(*server);
    client->loginId = loginId;
}

MsgLoginResponse RulesFixture::logIntoAccount(const std::string& user) {
    MsgLoginRequest request;
    request.set_username(user);
    const auto reply = client->ask(kAccountLogin, request).replyTo(kAccountLogin);
    loginKey = reply.msg();
    client->loginId = static_cast<int>(reply.id());
    return reply;
}

MsgLoginGameResponse RulesFixture::logIntoGame(std::int32_t world) {
    MsgLoginGameRequest request;
    request.set_loginkey(loginKey);
    client->destination = world;
    return client->ask(kLoginGame, request).replyTo(kLoginGame);
}

Answers RulesFixture::createRole(const std::string& name) {
    MsgCreatePlayerRequest request;
    request.set_name(name);
    return client->ask(kCreatePlayer, request);
}

Answers RulesFixture::logRoleIn(const std::string& name) {
    MsgPlayerLoginRequest request;
    request.set_name(name);
    return client->ask(kPlayerLogin, request);
}

Answers RulesFixture::play(std::int32_t world) {
    logIntoAccount();
    // Any code but 0 is taken to mean that this world has no role yet. "Ann" is also the default
    // name in `logRoleIn`.
    if (logIntoGame(world).code() != 0) createRole("Ann");
    return logRoleIn();
}

Answers RulesFixture::change(const std::function<void(server::Player&)>& action) {
    EXPECT_TRUE(server->withPlayer(action));
    return client->collect();
}

Answers RulesFixture::wait(seconds time) {
    server->advanceTime(time);
    return client->askAs(0, kHeartbeat);
}

}  // namespace qan::test
