// The server, killed in the midst of its saves, and started again on the same folder: the program with its roles, and
// each request of the features killed at each of its writes.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <random>
#include <regex>

#include "Commands.h"
#include "DeathAtWrite.h"
#include "PBAccountCenter.pb.h"
#include "PBActivity.pb.h"
#include "PBDemonor.pb.h"
#include "PBDragonSlay.pb.h"
#include "PBEscort.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"
#include "PBPvp.pb.h"
#include "PBShop.pb.h"
#include "PBTrade.pb.h"
#include "game/Call.h"
#include "game/Conditions.h"
#include "game/Game.h"
#include "game/Units.h"
#include "rules/Mail.h"
#include "support/ArenaTeams.h"
#include "support/Process.h"
#include "support/RulesFixture.h"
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
        const bool started = m_process.waitFor([&] {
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

/// What a rule keeps in its own form, readably.
std::string bytesOf(const std::string& kept) {
    std::string hex;
    for (const unsigned char byte : kept) hex += fmt::format("{:02x}", byte);
    return hex;
}

/// The request that a death cuts off, and whose it is.
struct Sent {
    server::Key key;
    std::string payload;
    /// A payment order, which the publisher settles by the web rather than the role by its link.
    std::string order;
    int roleId = 0;
    int otherId = 0;
};

class KilledAtAWrite;

/// What a request of a feature changes, and how it is sent. `prepare` readies the role that the fixture has logged
/// in, and others beside it, and says what is sent; `state` describes all that the request changes in the save, on the
/// server's thread.
struct FeatureWrite {
    const char* name;
    std::function<void(KilledAtAWrite&, Sent&)> prepare;
    std::function<std::string(server::Game&, const Sent&)> state;
    std::int32_t world = server::kFreshWorld;
};

std::ostream& operator<<(std::ostream& out, const FeatureWrite& write) {
    return out << write.name;
}

/// The serial of the request that the deaths cut off: after the three of the login.
constexpr int kSentSerial = 4;

class KilledAtAWrite : public RulesFixture, public testing::WithParamInterface<FeatureWrite> {
public:
    // For the requests' preparations.
    using RulesFixture::change;
    using RulesFixture::client;
    using RulesFixture::play;
    using RulesFixture::server;

protected:
    /// The server on the save, asking the gate before each step of writing it.
    std::unique_ptr<server::LocalServer> startOnSave(std::function<bool()> gate) {
        std::string error;
        auto started = server::LocalServer::start(
            {.dataDir = folder.path(),
             .packageDir = packageDir(),
             .frozenAt = std::chrono::sys_days(std::chrono::year(2030) / 3 / 1) + std::chrono::hours(12),
             .saveWriteGate = std::move(gate),
             .limits = limits},
            error);
        EXPECT_TRUE(started) << error;
        return started;
    }

    /// Logs the fixture's role in from `serial` on, as a client does that comes back within the same launch.
    static void logIn(WireClient& link, int serial, std::int32_t world) {
        protocol::MsgLoginRequest account;
        account.set_username("ann");
        const auto accepted = link.askAs(serial, kAccountLogin, account.SerializeAsString()).replyTo(kAccountLogin);
        link.loginId = static_cast<int>(accepted.id());
        link.destination = world;
        protocol::MsgLoginGameRequest game;
        game.set_loginkey(accepted.msg());
        link.askAs(serial + 1, kLoginGame, game.SerializeAsString());
        protocol::MsgPlayerLoginRequest role;
        role.set_name("Ann");
        link.askAs(serial + 2, kPlayerLogin, role.SerializeAsString());
    }

    /// Sends the request, or has the publisher settle the order; true when the server said that it was done.
    static bool send(server::LocalServer& on, WireClient& link, const Sent& sent) {
        if (!sent.order.empty()) return on.settleTestPurchase(sent.order, "600");
        const Answers answers = link.askAs(kSentSerial, sent.key, sent.payload);
        // A request that is answered only with pushes is done when they come.
        return std::ranges::any_of(answers.frames, [](const server::Response& frame) { return frame.ok; });
    }

    /// Starts the server on the save with the gate, logs in as a launch does, calls `loggedIn`, and sends the request.
    /// Says whether the request was acknowledged, unless the gate ends the process first.
    bool playRequest(
        std::function<bool()> gate, const Sent& sent, const std::function<void()>& loggedIn = [] {}) {
        auto on = startOnSave(std::move(gate));
        if (!on) return false;
        WireClient link(*on);
        logIn(link, 1, GetParam().world);
        loggedIn();
        return send(*on, link, sent);
    }

    std::string stateOnSave(const Sent& sent) {
        std::string state;
        server->inspect([&](server::Game& game) { state = GetParam().state(game, sent); });
        return state;
    }

    void copySave(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::remove_all(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }
};

/// Each kept with the name that the test prints.
const FeatureWrite kFeatureWrites[] = {
    {"a purchase in the shop",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) {
             player.open(server::Function::Shop);
             player.add(server::Purse::Diamonds, 1000);
         });
         protocol::MsgShopBuyRequest buy;
         buy.set_shopidx(3);
         buy.set_uuid("goods-shell");
         sent.key = kShopBuy;
         sent.payload = buy.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         int things = 0;
         for (const auto& item : hero.bagitems()) things += item.count();
         return fmt::format("{} diamonds, {} things, {}", hero.diamond(), things,
                            bytesOf(game.realm().file.role(sent.roleId)->shop().SerializeAsString()));
     }},
    {"a charge settled",
     [](KilledAtAWrite& game, Sent& sent) {
         sent.order =
             game.client->ask(kPaymentOrder, protocol::MsgPaymentOrderRequest()).replyTo(kPaymentOrder).order();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         return fmt::format("{} diamonds, {} charged, VIP {}", hero.diamond(), hero.totalcharge(), hero.viplevel());
     }},
    {"a mail's prize taken",
     [](KilledAtAWrite& game, Sent& sent) {
         ASSERT_TRUE(game.server->withCall([](server::Call& call) {
             return server::sendMailPrize(call, call.session().roleId, "Coins", "", 300, 0);
         }));
         protocol::MsgPlayerPrizeGetRequest take;
         take.set_prizeidx(0);
         sent.key = kPlayerPrizeGet;
         sent.payload = take.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         const auto mail = server::WorldTables(game.realm().file).mailOf(sent.roleId);
         return fmt::format("{} coins, {} mails with prizes", hero.money(),
                            std::ranges::count_if(mail, &server::Mail::prize));
     }},
    {"a boss attacked",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) { player.open(server::Function::BossRaid); });
         game.change([](server::Player& player) { player.record(server::Deed::WinBattle, 0, 3); });
         const auto bosses = game.client->ask(kDemonorList, protocol::MsgDemonorListRequest()).replyTo(kDemonorList);
         ASSERT_EQ(bosses.demonors_size(), 1);
         protocol::MsgDemonorBattleRequest attack;
         attack.set_id(bosses.demonors(0).id());
         attack.set_atktype(protocol::ATK_DEMONOR_NORMAL);
         sent.key = kDemonorBattle;
         sent.payload = attack.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         server::WorldTables tables(game.realm().file);
         std::string bosses;
         for (const server::Boss& boss : tables.bossesOf(server::kFreshWorld)) {
             std::int64_t dealt = 0;
             for (const auto& [role, damage] : tables.damageTo(boss.id)) dealt += damage;
             bosses += fmt::format(", boss {} at {} after {}", boss.id, boss.hitPoints, dealt);
         }
         return fmt::format("{} mana, {} feats{}", hero.aule(), hero.feats(), bosses);
     }},
    {"a feats award claimed",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) {
             player.add(server::Purse::Feats, 150 - player.amount(server::Purse::Feats));
         });
         protocol::MsgDemonorFeatsAwardGetRequest take;
         take.set_feats(100);
         sent.key = kDemonorFeatsAwardGet;
         sent.payload = take.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const server::Role& role = *game.realm().file.role(sent.roleId);
         return fmt::format("{} coins, {} feats, awards {}", role.snapshot().money(), role.snapshot().feats(),
                            bytesOf(role.raid().SerializeAsString()));
     }},
    {"an arena challenge",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) {
             player.open(server::Function::Arena);
             makeArenaTeam(player, true);
         });
         const auto arena = game.client->ask(kPvpInit, protocol::MsgPvpInitRequest()).replyTo(kPvpInit);
         ASSERT_GT(arena.dsts_size(), 0);
         protocol::MsgPvpRequest challenge;
         challenge.set_dstpid(arena.dsts(0).id());
         sent.key = kPvpChallenge;
         sent.payload = challenge.SerializeAsString();
         sent.otherId = arena.dsts(0).id();
     },
     [](server::Game& game, const Sent& sent) {
         server::WorldTables tables(game.realm().file);
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         return fmt::format("at {} with {} credit, {} wins; the other at {}", tables.rankOf(sent.roleId).value_or(0),
                            hero.credit(), hero.pvpwintime(), tables.rankOf(sent.otherId).value_or(0));
     }},
    {"an escort started",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) { player.open(server::Function::Escort); });
         sent.key = kEscortStart;
         sent.payload = protocol::MsgEscortStartRequest().SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto escort = server::WorldTables(game.realm().file).escortOf(sent.roleId);
         return fmt::format("escort {} {}, {}", escort ? escort->endsAt : 0, bytesOf(escort ? escort->body : ""),
                            bytesOf(game.realm().file.role(sent.roleId)->escort().SerializeAsString()));
     }},
    {"a goddess robbed",
     [](KilledAtAWrite& game, Sent& sent) {
         // Another role's goddess on her way, and a robber that no starter team beats.
         WireClient owner(*game.server, 2);
         sent.otherId = enterWorld(owner, "own", "Own", server::kFreshWorld).id();
         game.change([](server::Player& player) { player.open(server::Function::Escort); });
         ASSERT_TRUE(owner.ask(kEscortStart, protocol::MsgEscortStartRequest()).replyTo(kEscortStart).result());
         game.play(server::kFreshWorld);
         game.change([](server::Player& player) {
             player.open(server::Function::Escort);
             makeArenaTeam(player, true);
         });
         protocol::MsgEscortRobRequest rob;
         rob.set_targetpid(sent.otherId);
         sent.key = kEscortRob;
         sent.payload = rob.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         const auto escort = server::WorldTables(game.realm().file).escortOf(sent.otherId);
         return fmt::format("{} coins, {}; her {}", hero.money(),
                            bytesOf(game.realm().file.role(sent.roleId)->escort().SerializeAsString()),
                            bytesOf(escort ? escort->body : ""));
     }},
    {"a gift code taken",
     [](KilledAtAWrite&, Sent& sent) {
         protocol::MsgExchangeCodeRequest code;
         code.set_code("GODDESS");
         sent.key = kExchangeCode;
         sent.payload = code.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const auto& hero = game.realm().file.role(sent.roleId)->snapshot();
         return fmt::format("{} diamonds, the code taken {} times", hero.diamond(),
                            server::WorldTables(game.realm().file).timesTaken("GODDESS"));
     }},
    {"a shake",
     [](KilledAtAWrite& game, Sent& sent) {
         game.change([](server::Player& player) { player.open(server::Function::FreeCoin); });
         protocol::MsgDragonSlayRequest shake;
         shake.set_times(2);
         shake.set_strength(100);
         sent.key = kDragonSlay;
         sent.payload = shake.SerializeAsString();
     },
     [](server::Game& game, const Sent& sent) {
         const server::Role& role = *game.realm().file.role(sent.roleId);
         return fmt::format("{} coins, {} diamonds, shakes {}", role.snapshot().money(), role.snapshot().diamond(),
                            bytesOf(role.shake().SerializeAsString()));
     }},
};

/// How a child that plays a request ended.
enum class Ending { Killed, Acknowledged, Unanswered };

Ending inChild(const std::function<bool()>& act) {
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(act() ? 0 : 3);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return Ending::Killed;
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)) << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Acknowledged : Ending::Unanswered;
}

// The request is killed at each step of writing that it takes, after a login, from the same save each time.
// After the restart its change is there whole or not at all, and there whenever it was acknowledged; sent again under
// its serial, as a client does that heard nothing, it is then there once.
TEST_P(KilledAtAWrite, LosesNothingAcknowledgedAndAppliesNothingTwice) {
    const FeatureWrite& write = GetParam();
    Sent sent;
    sent.roleId = play(write.world).get<protocol::MsgPlayerLoginResponse>(kPlayerLogin.reply).id();
    write.prepare(*this, sent);
    if (HasFatalFailure()) return;
    const std::string before = stateOnSave(sent);
    client.reset();
    server.reset();
    const TempDir pristine;
    copySave(folder.path(), pristine.path() / "save");

    // Unharmed, the request is done; its change is what the deaths must leave whole or not at all.
    const auto steps = std::make_shared<int>(0);
    int loginSteps = 0;
    ASSERT_TRUE(playRequest([steps] { return ++*steps > 0; }, sent, [&] { loginSteps = *steps; }));
    restart();
    const std::string after = stateOnSave(sent);
    ASSERT_NE(after, before) << "the request changed nothing";

    int deaths = 0;
    for (int writes = loginSteps;; ++writes) {
        SCOPED_TRACE(fmt::format("killed after {} of the request's steps of writing", writes - loginSteps));
        client.reset();
        server.reset();
        copySave(pristine.path() / "save", folder.path());
        const Ending ending = inChild([&] { return playRequest(server::deathAtWrite(writes), sent); });
        restart();
        const std::string found = stateOnSave(sent);
        if (ending == Ending::Acknowledged) {
            EXPECT_EQ(found, after) << "acknowledged";
        } else {
            EXPECT_THAT(found, testing::AnyOf(before, after));
        }
        WireClient again(*server);
        logIn(again, kSentSerial + 1, write.world);
        const bool answered = send(*server, again, sent);
        // The publisher is told that an order paid already is not open, and stops asking.
        if (sent.order.empty()) {
            EXPECT_TRUE(answered) << "sent again";
        }
        EXPECT_EQ(stateOnSave(sent), after) << "sent again";
        if (ending != Ending::Killed) {
            EXPECT_EQ(ending, Ending::Acknowledged) << "it lived, and did not answer";
            break;
        }
        ++deaths;
        ASSERT_LT(writes, loginSteps + 100);
    }
    EXPECT_GT(deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(Features, KilledAtAWrite, testing::ValuesIn(kFeatureWrites),
                         [](const testing::TestParamInfo<FeatureWrite>& info) {
                             std::string name;
                             for (const char letter : std::string(info.param.name)) {
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             }
                             return name;
                         });

}  // namespace
}  // namespace qan::test
