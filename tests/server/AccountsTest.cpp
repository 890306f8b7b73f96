// Many accounts: how fast a peer may open them, and what the server keeps of them in memory.

#include <fmt/format.h>

#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBPlayer.pb.h"
#include "PBTrade.pb.h"
#include "game/PeerQuota.h"
#include "game/Units.h"
#include "support/Paths.h"
#include "support/WireClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;

struct AccountsTest : testing::Test {
    void start(const Limits& limits) {
        std::string error;
        server = LocalServer::start({.dataDir = folder.path(), .packageDir = packageDir(), .limits = limits}, error);
        if (!server) throw std::runtime_error(error);
    }

    /// The account's login reply.
    MsgLoginResponse logIn(WireClient& client, const std::string& user) {
        MsgLoginRequest request;
        request.set_username(user);
        const auto reply = client.ask(kAccountLogin, request).replyTo(kAccountLogin);
        client.loginId = static_cast<int>(reply.id());
        client.destination = kFreshWorld;
        return reply;
    }

    /// Logs the account's role in, making it first if need be, and gives its snapshot.
    Snapshot play(WireClient& client, const std::string& user) {
        MsgLoginGameRequest game;
        game.set_loginkey(logIn(client, user).msg());
        if (client.ask(kLoginGame, game).replyTo(kLoginGame).code() != 0) {
            MsgCreatePlayerRequest role;
            role.set_name(user);
            client.ask(kCreatePlayer, role);
        }
        MsgPlayerLoginRequest role;
        role.set_name(user);
        return client.ask(kPlayerLogin, role).replyTo(kPlayerLogin);
    }

    TempDir folder;
    std::unique_ptr<LocalServer> server;
};

TEST_F(AccountsTest, APeerOpensAccountsOnlyAsFastAsItsQuotaAllows) {
    start({.newAccountsPerPeer = 3, .newAccountInterval = 1h});
    WireClient greedy(*server, 2);
    for (int number = 0; number < 3; ++number) EXPECT_EQ(logIn(greedy, fmt::format("a{}", number)).code(), 0);
    const MsgLoginResponse refused = logIn(greedy, "a3");
    EXPECT_NE(refused.code(), 0);
    EXPECT_THAT(refused.msg(), testing::HasSubstr("Too many new accounts"));
    EXPECT_EQ(logIn(greedy, "a0").code(), 0) << "an account that exists is no new one";

    WireClient other(*server, 3);
    EXPECT_EQ(logIn(other, "b0").code(), 0);
}

// Every local player comes from one address. An attacker who asks for a new account every 0.2 s takes no more than
// its turn of the quota: a new player who asks now and then gets the next but one.
TEST(PeerQuota, GivesWhatComesBackOfItToTheConnectionsInTheOrderThatTheyAsked) {
    constexpr std::uint32_t kLoopback = 0x7F000001;
    constexpr int kAttacker = 1;
    constexpr int kPlayer = 2;
    PeerQuota quota(1, 10s);
    const PeerQuota::Clock::time_point start;
    EXPECT_TRUE(quota.take(kLoopback, kAttacker, start));
    std::optional<std::chrono::milliseconds> playerIn;
    int attackerTook = 0;
    for (std::chrono::milliseconds time = 200ms; time < 60s && !playerIn; time += 200ms) {
        attackerTook += quota.take(kLoopback, kAttacker, start + time);
        if (time % 1s == 0ms && quota.take(kLoopback, kPlayer, start + time)) playerIn = time;
    }
    ASSERT_TRUE(playerIn) << "the attacker took all " << attackerTook;
    EXPECT_LE(*playerIn, 21s);
    EXPECT_LE(attackerTook, 1);

    quota.forget(kAttacker);
    EXPECT_TRUE(quota.take(kLoopback, 3, start + 80s)) << "nobody waits";
}

// With no room for players who are off, each one's rows leave memory when the player goes, and are read back from the
// database, with all that the player did, when the player comes back.
TEST_F(AccountsTest, HoldsOnlyThePlayersWhoAreOnAndReadsTheOthersBackWhole) {
    constexpr int kPlayers = 12;
    start({.recentRows = 0});
    std::size_t heldByOne = 0;
    for (int number = 0; number < kPlayers; ++number) {
        WireClient client(*server, 2 + number % 4);
        const Snapshot hero = play(client, fmt::format("p{}", number));
        MsgPopulationBuyRequest purchase;
        purchase.set_confirm(true);
        ASSERT_EQ(client.ask(kPopulationBuy, purchase).replyTo(kPopulationBuy).populationbuy(), 5);
        heldByOne = std::max(heldByOne, server->heldBytes());
        EXPECT_EQ(hero.population() + 5, server->snapshot().population());
    }
    server->settle();
    EXPECT_LT(server->heldBytes(), heldByOne) << "nobody is on";

    std::vector<std::unique_ptr<WireClient>> back;
    for (int number = 0; number < kPlayers; ++number) {
        back.push_back(std::make_unique<WireClient>(*server, 2 + number % 4));
        const Snapshot hero = play(*back.back(), fmt::format("p{}", number));
        EXPECT_EQ(hero.name(), fmt::format("p{}", number));
        EXPECT_EQ(hero.diamond(), 0) << "the purchase was kept";
    }
    EXPECT_GT(server->heldBytes(), heldByOne) << "everybody is on";
}

}  // namespace
}  // namespace qan::test
