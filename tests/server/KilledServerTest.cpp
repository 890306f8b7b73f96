// The server program, killed in the midst of its saves, and started again on the same folder.

#include <fmt/format.h>

#include <csignal>
#include <numeric>
#include <random>
#include <regex>

#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBPlayer.pb.h"
#include "game/Conditions.h"
#include "support/Process.h"
#include "support/WireClient.h"

namespace qan::test {
namespace {

using namespace protocol;
namespace fs = std::filesystem;

/// The server program on a save folder, on free ports.
class ServerProgram {
public:
    /// With `writes`, it kills itself when it comes to the next step of writing after that many.
    ServerProgram(const fs::path& folder, std::optional<int> writes) : m_process(command(folder, writes)) {
        const std::regex announcement("Gateway on [0-9.]+:([0-9]+)");
        std::smatch found;
        const bool started = eventually([&] {
            m_output = m_process.output();
            return std::regex_search(m_output, found, announcement);
        });
        if (started) m_gatewayPort = static_cast<std::uint16_t>(std::stoi(found[1]));
    }

    /// Zero when it did not start.
    std::uint16_t gatewayPort() const { return m_gatewayPort; }
    Process& process() { return m_process; }
    const std::string& output() const { return m_output; }

private:
    static std::vector<std::string> command(const fs::path& folder, std::optional<int> writes) {
        std::vector<std::string> words{(fs::read_symlink("/proc/self/exe").parent_path() / "qan-server").string(),
                                       "--data-dir",
                                       folder.string(),
                                       "--gateway-port",
                                       "0",
                                       "--web-port",
                                       "0"};
        if (writes) words.insert(words.end(), {"--die-after-writes", std::to_string(*writes)});
        return words;
    }

    Process m_process;
    std::string m_output;
    std::uint16_t m_gatewayPort = 0;
};

std::string userOf(int number) {
    return fmt::format("user{}", number);
}

/// Logs the account in, and says whether it has a role in the fresh world. Nothing when the server does not answer.
std::optional<bool> hasRole(WireClient& client, int number) {
    MsgLoginRequest account;
    account.set_username(userOf(number));
    const Answers accountAnswers = client.ask(kAccountLogin, account);
    const server::Response* accountReply = accountAnswers.find(kAccountLogin.reply);
    MsgLoginResponse accepted;
    if (!accountReply || !accepted.ParseFromString(accountReply->payload)) return std::nullopt;
    client.loginId = static_cast<int>(accepted.id());
    client.destination = server::kFreshWorld;

    MsgLoginGameRequest game;
    game.set_loginkey(accepted.msg());
    const Answers gameAnswers = client.ask(kLoginGame, game);
    const server::Response* gameReply = gameAnswers.find(kLoginGame.reply);
    MsgLoginGameResponse offer;
    if (!gameReply || !offer.ParseFromString(gameReply->payload)) return std::nullopt;
    return offer.code() == 0;
}

/// Makes a role for the account. False when no reply came.
bool createRole(WireClient& client, int number) {
    if (!hasRole(client, number)) return false;
    MsgCreatePlayerRequest request;
    request.set_name(fmt::format("R{}", number));
    const Answers answers = client.ask(kCreatePlayer, request);
    const server::Response* reply = answers.find(kCreatePlayer.reply);
    return reply && reply->ok;
}

// Each commit takes a few steps: the database writes the changed pages to its log and flushes it, and now and then
// copies the log into the database. The deaths come at every step of the first commits, then at seeded places further
// on.
TEST(KilledServer, KeepsEveryRoleThatItAcknowledgedAndStartsAgain) {
    std::vector<int> deaths(12);
    std::iota(deaths.begin(), deaths.end(), 0);
    std::mt19937 chance(9);
    for (int more = 0; more < 4; ++more) deaths.push_back(std::uniform_int_distribution(12, 200)(chance));

    const TempDir folder;
    std::vector<int> acknowledged;  // The accounts whose role the server said that it had made.
    int next = 0;
    const auto expectAcknowledgedRoles = [&](std::uint16_t port) {
        WireClient client(port);
        for (const int number : acknowledged) EXPECT_EQ(hasRole(client, number), true) << userOf(number);
    };
    for (const int writes : deaths) {
        SCOPED_TRACE(fmt::format("killed after {} steps of writing", writes));
        ServerProgram server(folder.path(), writes);
        ASSERT_NE(server.gatewayPort(), 0) << server.output();
        expectAcknowledgedRoles(server.gatewayPort());
        WireClient client(server.gatewayPort());
        for (; client.isConnected() && createRole(client, next); ++next) acknowledged.push_back(next);
        // The role of the request that the death cut off may or may not have been made; the next one is a new account.
        ++next;
        EXPECT_EQ(server.process().exitCode(), std::nullopt) << "it was not killed";
    }
    ServerProgram server(folder.path(), std::nullopt);
    ASSERT_NE(server.gatewayPort(), 0) << server.output();
    expectAcknowledgedRoles(server.gatewayPort());
    EXPECT_GT(acknowledged.size(), deaths.size() / 2);
}

}  // namespace
}  // namespace qan::test
