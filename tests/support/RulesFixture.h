#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <memory>

#include "PBAccountCenter.pb.h"
#include "game/Player.h"
#include "support/Paths.h"
#include "support/WireClient.h"

namespace qan::test {

/// The fixture of tests of the server's rules: the real package, a save folder, frozen time and a bare client.
class RulesFixture : public testing::Test {
protected:
    RulesFixture() { restart(); }

    /// Starts the server, again if need be, on the same save, and connects to it.
    void restart();
    void reconnect();

    protocol::MsgLoginResponse logIntoAccount(const std::string& user = "ann");
    protocol::MsgLoginGameResponse logIntoGame(std::int32_t world = server::kFreshWorld);
    Answers createRole(const std::string& name);
    Answers logRoleIn(const std::string& name = "Ann");
    /// The whole road, with role creation where it is needed. Gives the answers to the role's login.
    Answers play(std::int32_t world = server::kFreshWorld);

    /// Changes the role, and gives the pushes that this causes.
    Answers change(const std::function<void(server::Player&)>& action);
    /// Lets time pass, and gives what the next heartbeat brings.
    Answers wait(std::chrono::seconds time);
    server::Snapshot hero() { return server->snapshot(); }

    TempDir folder;
    /// Taken by the next `restart`.
    server::Limits limits;
    std::function<void(server::RuleTable&)> moreRules;
    /// While it is false, the save cannot be written.
    std::shared_ptr<std::atomic<bool>> diskWorks = std::make_shared<std::atomic<bool>>(true);
    /// The steps of writing that the save has taken.
    std::shared_ptr<std::atomic<int>> diskSteps = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<server::LocalServer> server;
    std::unique_ptr<WireClient> client;
    std::string loginKey;
};

}  // namespace qan::test
