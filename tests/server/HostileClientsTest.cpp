// Clients that try to wear the server down on loopback: what it holds for them, and whether the others are still
// served.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <regex>
#include <thread>

#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBNotify.pb.h"
#include "PBPlayer.pb.h"
#include "PBVersion.pb.h"
#include "game/Call.h"
#include "game/ReplyMemory.h"
#include "game/RuleTable.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/WireClient.h"

namespace qan::test {
namespace {

using namespace server;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr Key kUnknown{200, 7};
constexpr std::size_t kHeaderSize = 20;

/// A frame that says it is `length` bytes long, cut off before its end.
std::string beginning(const WireClient& client, std::size_t length) {
    std::string frame = client.frame(1, kUnknown, std::string(length - kHeaderSize - 14, 'x'));
    return frame.substr(0, frame.size() - 1);
}

/// Logs an account in; true when the server took it.
bool logIn(WireClient& client, const std::string& user) {
    protocol::MsgLoginRequest request;
    request.set_username(user);
    const Answers answers = client.ask(kAccountLogin, request);
    const Response* reply = answers.find(kAccountLogin.reply);
    protocol::MsgLoginResponse accepted;
    if (!reply || !reply->ok || !accepted.ParseFromString(reply->payload) || accepted.code() != 0) return false;
    client.loginId = static_cast<int>(accepted.id());
    client.destination = kVeteranWorld;
    protocol::MsgLoginGameRequest game;
    game.set_loginkey(accepted.msg());
    return client.ask(kLoginGame, game).find(kLoginGame.reply) != nullptr;
}

/// A veteran's role on the account, logged in.
void playVeteran(WireClient& client, const std::string& user) {
    ASSERT_TRUE(logIn(client, user));
    protocol::MsgCreatePlayerRequest role;
    role.set_name(user);
    ASSERT_THAT(client.ask(kCreatePlayer, role).keys(), ElementsAre("48,6"));
}

std::string roleLogin(const std::string& name) {
    protocol::MsgPlayerLoginRequest request;
    request.set_name(name);
    return request.SerializeAsString();
}

struct HostileClientsTest : testing::Test {
    std::unique_ptr<LocalServer> start(const Limits& limits = {}, const std::filesystem::path& package = {}) {
        std::string error;
        auto server = LocalServer::start({.packageDir = package, .limits = limits, .keepRequests = true}, error);
        if (!server) throw std::runtime_error(error);
        return server;
    }
};

TEST_F(HostileClientsTest, ForgetsTheBulkOfLargeRequestsAndRefusesBombs) {
    const auto server = start();
    const std::size_t largest = Limits().largestRequest;
    {
        WireClient attacker(*server);
        // Each inflates to just under what a request may be, or to sixteen times that.
        const std::string nearlyLargest(largest - 64, 'a');
        const std::string bomb(16 * largest, 'b');
        for (int serial = 1; serial <= 30; ++serial)
            attacker.write(attacker.gzippedFrame(serial, kUnknown, nearlyLargest));
        attacker.write(attacker.gzippedFrame(31, kVersionCheck, bomb));
        const Answers answers = attacker.collect();
        ASSERT_EQ(answers.frames.size(), 31u);
        EXPECT_EQ(answers.keys().back(), "18,2!") << "a bomb is only a failed request";
    }
    EXPECT_LT(server->heldBytes(), 6u << 20);
    EXPECT_EQ(server->requests(kUnknown).back().payload.size(), largest - 64) << "the latest are still there";
}

TEST_F(HostileClientsTest, AServerStartedAsTheGameStartsItKeepsNothingOfTheRequestsItHas) {
    std::string error;
    const auto server = LocalServer::start({}, error);
    ASSERT_TRUE(server) << error;
    {
        WireClient player(*server);
        const std::string large(Limits().largestRequest - 64, 'a');
        for (int serial = 1; serial <= 8; ++serial) player.write(player.gzippedFrame(serial, kUnknown, large));
        ASSERT_EQ(player.collect().frames.size(), 8u);
    }
    EXPECT_TRUE(eventually([&] { return server->heldBytes() < (64u << 10); })) << server->heldBytes();
    EXPECT_THROW(server->requests(), std::logic_error) << "an empty list would pass for one that was never asked";
}

TEST_F(HostileClientsTest, ClosesTheGreediestOfManyHalfFramesWithinTheirLimit) {
    constexpr std::size_t kLimit = 4 << 20;
    const auto server = start({.unfinishedBytes = kLimit});
    std::vector<std::unique_ptr<WireClient>> attackers;
    for (int count = 0; count < 12; ++count) {
        attackers.push_back(std::make_unique<WireClient>(*server));
        attackers.back()->write(beginning(*attackers.back(), Limits().largestRequest));
        server->settle();
        EXPECT_LE(server->heldBytes(), 2 * kLimit);
    }
    EXPECT_LT(server->connectionCount(), 8);
    WireClient player(*server);
    EXPECT_THAT(player.ask(kVersionCheck).keys(), ElementsAre("18,2"));
}

TEST_F(HostileClientsTest, ClosesAConnectionThatBeginsAFrameAndSendsNothingWholeButKeepsAnIdlePlayer) {
    const auto server = start({.quiet = 200ms});
    WireClient idle(*server);
    ASSERT_THAT(idle.ask(kVersionCheck).keys(), ElementsAre("18,2"));
    WireClient attacker(*server);
    attacker.write(beginning(attacker, 100'000));
    ASSERT_EQ(server->connectionCount(), 2);
    EXPECT_TRUE(eventually([&] { return server->connectionCount() == 1; }));
    std::this_thread::sleep_for(400ms);
    EXPECT_THAT(idle.ask(kVersionCheck).keys(), ElementsAre("18,2"))
        << "a player who reads for a while is still served";
    EXPECT_LT(server->heldBytes(), 1000u);
}

// The flooder writes far more than the sockets hold, faster than the server can answer, and reads its replies on
// another thread. Once the server has begun on the flood, a fair one answers the other client long before the end.
TEST_F(HostileClientsTest, AnswersAnotherClientInTheMidstOfAFlood) {
    constexpr int kBurst = 500;
    constexpr int kBursts = 200;
    const auto server = start();
    WireClient flooder(server->gatewayPort());
    WireClient other(server->gatewayPort());
    std::string burst;
    for (int serial = 1; serial <= kBurst; ++serial) burst += flooder.frame(serial, kVersionCheck);

    std::string rest;
    for (int round = 1; round < kBursts; ++round) rest += burst;

    std::atomic<std::size_t> replies = 0;
    std::thread pour([&] {
        flooder.write(burst);
        flooder.write(rest);  // In one go, so that the socket never runs dry.
    });
    std::thread drain([&] {
        for (int round = 0; round < 1'000'000 && replies < kBurst * kBursts && flooder.isConnected(); ++round) {
            const std::size_t more = flooder.collect().frames.size();
            replies += more;
            if (more == 0) std::this_thread::sleep_for(50us);
        }
    });
    ASSERT_TRUE(eventually([&] { return replies > 0; }));
    const Answers answer = other.ask(kVersionCheck);
    const std::size_t floodAnswered = replies;
    pour.join();
    drain.join();
    EXPECT_THAT(answer.keys(), ElementsAre("18,2"));
    EXPECT_LT(floodAnswered, kBurst * kBursts / 4);
    EXPECT_EQ(replies, kBurst * kBursts);
}

TEST_F(HostileClientsTest, StopsHearingAClientThatDoesNotRead) {
    constexpr std::size_t kUnread = 256 << 10;
    const auto server = start({.unreadBytes = kUnread});
    WireClient deaf(*server);
    std::string burst;
    for (int serial = 1; serial <= 1000; ++serial) burst += deaf.frame(serial, kVersionCheck);
    // Whatever the sockets hold, a server that hears on takes more in the end: the client writes until a settled
    // server has neither heard a request nor left room for a byte, some rounds running.
    constexpr std::size_t kHeardOn = std::size_t{256} << 20;
    constexpr int kStalledRounds = 5;
    std::size_t written = 0;
    std::uint64_t lastHeard = 0;
    std::string unwritten;
    for (int stalled = 0; stalled < kStalledRounds && written < kHeardOn;) {
        if (unwritten.empty()) unwritten = burst;
        const std::size_t size = deaf.writeSome(unwritten);
        unwritten.erase(0, size);
        written += size;
        const std::uint64_t heard = server->settle().received;
        stalled = size == 0 && heard == lastHeard ? stalled + 1 : 0;
        lastHeard = heard;
    }
    EXPECT_LT(written, kHeardOn) << "the server stopped reading";
    EXPECT_LT(server->heldBytes(), 2 * kUnread + (1 << 20));
    // Not settled with the server, which would wait for the deaf one too.
    WireClient other(server->gatewayPort());
    EXPECT_THAT(other.ask(kVersionCheck).keys(), ElementsAre("18,2"));

    // Once it reads, it is heard again: the rest of its last burst goes in, and a request after it is answered.
    constexpr int kLast = 1 << 30;
    Answers answers;
    const auto hear = [&] {
        const Answers more = deaf.collect();
        answers.frames.insert(answers.frames.end(), more.frames.begin(), more.frames.end());
        return !more.frames.empty();
    };
    for (int round = 0; !unwritten.empty() && round < 100'000; ++round) {
        hear();
        unwritten.erase(0, deaf.writeSome(unwritten));
    }
    ASSERT_TRUE(unwritten.empty()) << "the server does not hear it again";
    deaf.write(deaf.frame(kLast, kVersionCheck));
    const auto answered = [&] {
        return std::ranges::find(answers.frames, kLast, &Response::serial) != answers.frames.end();
    };
    // The client's kernel hands the server the rest of what it holds only as the server reads, so a round may bring
    // nothing while more is on its way: hear on until the answer comes, or nothing has come for a long while.
    constexpr auto kPatience = std::chrono::seconds(20);
    for (auto lastNews = std::chrono::steady_clock::now();
         !answered() && std::chrono::steady_clock::now() - lastNews < kPatience;) {
        if (hear()) lastNews = std::chrono::steady_clock::now();
    }
    EXPECT_TRUE(answered()) << answers.frames.size() << " frames came";
}

TEST_F(HostileClientsTest, TurnsAwayConnectionsBeyondItsLimitWithANotice) {
    const auto server = start({.connections = 3});
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int count = 0; count < 3; ++count) {
        clients.push_back(std::make_unique<WireClient>(*server));
        ASSERT_TRUE(logIn(*clients.back(), fmt::format("player{}", count)));
    }
    WireClient late(*server);
    const Answers refusal = late.collect();
    ASSERT_THAT(refusal.keys(), ElementsAre("0,1"));
    EXPECT_EQ(refusal.get<protocol::MsgNotify>(kNotifyPush).type(), protocol::NOTIFY_ERROR);
    EXPECT_FALSE(late.isConnected());
    EXPECT_EQ(server->connectionCount(), 3);

    clients.pop_back();
    server->settle();
    EXPECT_THAT(WireClient(*server).ask(kVersionCheck).keys(), ElementsAre("18,2"));
}

// On loopback every player comes from one address. A new connection always has its turn: before they log in, the one
// that has been idle the longest makes room for it, of the peer's own when the peer has all it may have; logged in,
// connections count by account, and give way only when they fill the server and have long been silent.
TEST_F(HostileClientsTest, GivesEveryNewConnectionATurnAndCountsLoggedInOnesByAccount) {
    const auto server =
        start({.connections = 8, .connectionsPerPeer = 4, .connectionsPerAccount = 2, .idleTime = 500ms});
    std::vector<std::unique_ptr<WireClient>> attackers;
    for (int count = 0; count < 8; ++count) attackers.push_back(std::make_unique<WireClient>(*server, 2 + count % 2));
    attackers.front()->write(std::string(1, '\0'));
    WireClient player(*server);
    ASSERT_TRUE(logIn(player, "player")) << "the places are taken, and only just";
    EXPECT_EQ(server->connectionCount(), 8);

    std::vector<std::unique_ptr<WireClient>> neighbours;
    for (int count = 0; count < 7; ++count) {
        neighbours.push_back(std::make_unique<WireClient>(*server));
        EXPECT_TRUE(logIn(*neighbours.back(), fmt::format("neighbour{}", count))) << "from the player's address";
    }
    EXPECT_EQ(server->connectionCount(), 8);
    WireClient late(*server, 5);
    EXPECT_THAT(late.collect().keys(), ElementsAre("0,1")) << "told that the server is full of players";
    EXPECT_FALSE(late.isConnected());

    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(logIn(player, "player")) << "a player who plays keeps the place";
    WireClient later(*server, 5);
    EXPECT_TRUE(logIn(later, "later")) << "in the place of one that has long been silent";
    EXPECT_TRUE(logIn(player, "player"));

    WireClient second(*server, 6);
    ASSERT_TRUE(logIn(second, "neighbour6"));
    WireClient third(*server, 7);
    ASSERT_TRUE(logIn(third, "neighbour6"));
    EXPECT_FALSE(logIn(*neighbours.back(), "neighbour6")) << "the account's oldest of three gave way";
}

// Peers may come without end: what the log says of those turned away is a count, once a second.
TEST_F(HostileClientsTest, TellsOfConnectionsTurnedAwayAsACountOnceASecond) {
    constexpr int kTurnedAway = 300;
    const auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
    spdlog::default_logger()->sinks().push_back(lines);
    double seconds = 0;
    {
        const auto server = start({.connections = 1});
        WireClient player(*server);
        ASSERT_TRUE(logIn(player, "player"));
        const auto begun = std::chrono::steady_clock::now();
        for (int count = 0; count < kTurnedAway; ++count) {
            EXPECT_FALSE(WireClient(*server, 2).ask(kVersionCheck).find(kVersionCheck.reply));
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        std::this_thread::sleep_for(1200ms);
        server->settle();
    }
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::ranges::find(sinks, lines));
    int told = 0;
    int counted = 0;
    const std::regex count("turned ([0-9]+) connections away");
    for (const std::string& line : lines->last_formatted()) {
        std::smatch found;
        EXPECT_EQ(line.find("turned a connection"), std::string::npos) << line;
        if (!std::regex_search(line, found, count)) continue;
        ++told;
        counted += std::stoi(found[1]);
    }
    EXPECT_EQ(counted, kTurnedAway);
    EXPECT_LE(told, seconds + 2);
}

// Each flooder pipelines logins of a veteran, whose snapshot is costly to send. A turn of each is one such login, not
// a count of them: another player waits for about one of each flooder's.
TEST_F(HostileClientsTest, ShortensAnotherPlayersWaitToATurnOfWorkOfEachFlooder) {
    constexpr int kFlooders = 20;
    constexpr int kLogins = 12;
    const auto server = start({}, packageDir());
    std::vector<std::unique_ptr<WireClient>> flooders;
    for (int number = 0; number < kFlooders; ++number) {
        flooders.push_back(std::make_unique<WireClient>(server->gatewayPort()));
        playVeteran(*flooders.back(), fmt::format("F{}", number));
        // So that `collect` gives whatever has come, rather than wait for a serial.
        flooders.back()->askAs(0, kVersionCheck);
    }
    WireClient other(server->gatewayPort());

    std::atomic<int> replies = 0;
    std::vector<std::thread> drains;
    for (int number = 0; number < kFlooders; ++number) {
        WireClient& flooder = *flooders[number];
        std::string pipeline;
        for (int login = 1; login <= kLogins; ++login) {
            pipeline +=
                flooder.frame(flooder.lastSerial() + login, kPlayerLogin, roleLogin(fmt::format("F{}", number)));
        }
        flooder.write(pipeline);
        drains.emplace_back([&flooder, &replies] {
            for (int round = 0, got = 0; round < 1'000'000 && got < kLogins && flooder.isConnected(); ++round) {
                const int more =
                    static_cast<int>(std::ranges::count(flooder.collect().frames, kPlayerLogin.reply, &Response::key));
                got += more;
                replies += more;
                if (more == 0) std::this_thread::sleep_for(50us);
            }
        });
    }
    ASSERT_TRUE(eventually([&] { return replies > 0; }));
    const int before = replies;
    EXPECT_THAT(other.ask(kVersionCheck).keys(), ElementsAre("18,2"));
    const int during = replies - before;
    for (std::thread& drain : drains) drain.join();
    EXPECT_EQ(replies, kFlooders * kLogins);
    EXPECT_LT(during, 3 * kFlooders) << "logins answered while the other player waited";
}

// A flooder's request here costs twice a turn of work, and another player's next to nothing; the player says how many
// of the flooders' requests had been served when its own was.
std::atomic<int> floodServed = 0;
constexpr std::string_view kFlood = "flood";

Reply<protocol::MsgVersionCheckResponse> costlyCheck(Call&, const protocol::MsgVersionCheckRequest& request) {
    protocol::MsgVersionCheckResponse reply;
    if (request.channel() == kFlood) {
        const auto begun = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - begun < 2 * Limits().workPerTurn) {
        }
        ++floodServed;
    } else {
        reply.set_msg(std::to_string(floodServed.load()));
    }
    return reply;
}

void addCostlyCheck(RuleTable& rules) {
    rules.add(kVersionCheck, costlyCheck, Access::Anyone);
}

/// A server of costly checks, none of them served yet.
std::unique_ptr<LocalServer> startWithCostlyChecks() {
    floodServed = 0;
    std::string error;
    auto server = LocalServer::start({.rules = addCostlyCheck}, error);
    EXPECT_TRUE(server) << error;
    return server;
}

protocol::MsgVersionCheckRequest floodingCheck() {
    protocol::MsgVersionCheckRequest flood;
    flood.set_channel(std::string(kFlood));
    return flood;
}

/// Clients whose turns are known to be costly, each having been served one costly request.
std::vector<std::unique_ptr<WireClient>> costlyClients(LocalServer& server, int count) {
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int number = 0; number < count; ++number) {
        clients.push_back(std::make_unique<WireClient>(server.gatewayPort()));
        EXPECT_THAT(clients.back()->ask(kVersionCheck, floodingCheck()).keys(), ElementsAre("18,2"));
    }
    return clients;
}

/// Each sends one more costly request, under its last serial and `later` after it, all at once.
void burst(const std::vector<std::unique_ptr<WireClient>>& clients, int later) {
    const std::string request = floodingCheck().SerializeAsString();
    for (const auto& client : clients)
        client->write(client->frame(client->lastSerial() + later, kVersionCheck, request));
}

/// How many costly requests had been served when the player's cheap one was.
int servedBefore(WireClient& player) {
    const Answers answer = player.ask(kVersionCheck);
    EXPECT_THAT(answer.keys(), ElementsAre("18,2"));
    return std::stoi(answer.get<protocol::MsgVersionCheckResponse>(kVersionCheck.reply).msg());
}

/// The middle one of these counts: a busy machine stretches a turn now and then, and only the usual wait tells.
int medianOf(std::vector<int> counts) {
    std::ranges::sort(counts);
    return counts[counts.size() / 2];
}

// Many flooders pipeline costly requests, and a player asks now and then: after each reply it lets every flooder have
// two more, so that it asks for far less than its share. Shared by the work that each costs, the player, whose turns
// have cost the least, goes as soon as the turn under way ends, however many flooders there are; in a ring of turns it
// would wait behind every flooder whose turn comes before its own. Counted, not timed: the flooders' requests served
// between the player's asking and its request being served.
TEST_F(HostileClientsTest, ServesAPlayerWhoAsksNowAndThenBeforeFloodersWhoseTurnsCostMore) {
    constexpr int kFlooders = 40;
    constexpr int kRequests = 100;
    constexpr int kAsks = 21;
    const auto server = startWithCostlyChecks();
    ASSERT_TRUE(server);
    const protocol::MsgVersionCheckRequest flood = floodingCheck();
    std::vector<std::unique_ptr<WireClient>> flooders;
    for (int number = 0; number < kFlooders; ++number) {
        flooders.push_back(std::make_unique<WireClient>(server->gatewayPort()));
        std::string pipeline;
        for (int serial = 1; serial <= kRequests; ++serial)
            pipeline += flooders.back()->frame(serial, kVersionCheck, flood.SerializeAsString());
        flooders.back()->write(pipeline);
    }
    WireClient player(server->gatewayPort());

    std::vector<int> waits;
    for (int ask = 0, served = 0; ask < kAsks; ++ask) {
        ASSERT_TRUE(eventually([&] { return floodServed >= served + 2 * kFlooders; }));
        const int before = floodServed;
        const Answers answer = player.ask(kVersionCheck);
        ASSERT_THAT(answer.keys(), ElementsAre("18,2"));
        served = std::stoi(answer.get<protocol::MsgVersionCheckResponse>(kVersionCheck.reply).msg());
        waits.push_back(served - before);
    }
    ASSERT_LT(floodServed, kFlooders * kRequests) << "the flood lasted while the player asked";
    EXPECT_LE(medianOf(waits), 3) << "flooders' requests served while the player waited, at the median, of "
                                  << fmt::format("{}", fmt::join(waits, " "));
}

// Many players send a costly request at once, after a silence, and another player who has just been served asks
// something cheap: its turns have cost more than theirs so far, but its next would end long before any of theirs, so it
// goes once the turn under way ends rather than behind all of them. Counted, not timed: the costly requests served
// between the player's asking and its request being served.
TEST_F(HostileClientsTest, ServesACheapRequestBeforeABurstOfCostlyOnesThatCameJustBeforeIt) {
    constexpr int kBursters = 40;
    constexpr int kRounds = 7;
    constexpr int kHeavy = 4;  // The player's own costly requests, so that its turns cost the most.
    const auto server = startWithCostlyChecks();
    ASSERT_TRUE(server);
    const protocol::MsgVersionCheckRequest flood = floodingCheck();
    const auto bursters = costlyClients(*server, kBursters);
    WireClient player(server->gatewayPort());

    std::vector<int> waits;
    for (int round = 1; round <= kRounds; ++round) {
        for (int heavy = 0; heavy < kHeavy; ++heavy) ASSERT_FALSE(player.ask(kVersionCheck, flood).keys().empty());
        ASSERT_FALSE(player.ask(kVersionCheck).keys().empty());
        const int before = floodServed;
        burst(bursters, round);
        waits.push_back(servedBefore(player) - before);
        ASSERT_TRUE(eventually([&] { return floodServed == before + kBursters; }));
    }
    EXPECT_LE(medianOf(waits), 5) << "costly requests served while the player waited, at the median, of "
                                  << fmt::format("{}", fmt::join(waits, " "));
}

// Many players send a costly request at once, after a silence, and another player asks cheap requests one after
// another meanwhile, as a client that checks its version does. Each of its turns adds to what it has cost, while those
// of the burst, all counted from one point, stand still: soon it would have had its share of the burst, and wait
// behind all of it that is still to go. Coming back after each reply, it owes at most half a turn more than the others,
// so each of its requests waits for the costly one under way and little more. Counted, not timed: the costly requests
// served between the player's asking and its request being served, at the most in each burst; a turn of the player's
// that a busy machine stretches makes its next one wait behind the others, so the median of bursts is what tells. Its
// first request races the burst's own to the server, which the test before this one bounds; the later ones are counted.
TEST_F(HostileClientsTest, ServesAPlayerWhoAsksOftenAndCheaplyBetweenTheCostlyRequestsOfABurst) {
    constexpr int kBursters = 60;
    constexpr int kBursts = 5;
    const auto server = startWithCostlyChecks();
    ASSERT_TRUE(server);
    const auto bursters = costlyClients(*server, kBursters);
    WireClient player(server->gatewayPort());
    servedBefore(player);

    std::vector<int> longest;
    std::string told;
    for (int round = 1; round <= kBursts; ++round) {
        const int before = floodServed;
        burst(bursters, round);
        std::vector<int> waits;
        for (int asked = before; asked < before + kBursters && waits.size() < 10'000; asked = floodServed)
            waits.push_back(servedBefore(player) - asked);
        ASSERT_GT(waits.size(), 1u) << "the burst was over before the player had asked twice";
        longest.push_back(*std::ranges::max_element(waits.begin() + 1, waits.end()));
        told += fmt::format("[{}] ", fmt::join(waits, " "));
    }
    EXPECT_LE(medianOf(longest), 3) << "costly requests served while the player waited, in each burst: " << told;
}

// Accounts are free to make, so what repeats need is kept within a small budget in each role, and roles are held in
// memory only while their players are on, or were on lately.
TEST(ServerReplyMemory, KeepsTheLatestRepliesOfARoleWithinABudgetAndForgetsEarlierLaunches) {
    const auto request = [](int serial, const std::string& payload) {
        return Request{.key = kMissionFinish, .serial = serial, .payload = payload};
    };
    const auto reply = [](std::size_t size) {
        return Response{.key = kMissionFinish.reply, .payload = std::string(size, 'r')};
    };
    Role role;
    for (int serial = 1; serial <= 300; ++serial) replyMemory::remember(role, request(serial, "same"), reply(1 << 10));
    EXPECT_LE(static_cast<std::size_t>(role.replies_size()), replyMemory::kKept);
    EXPECT_LE(role.ByteSizeLong(), replyMemory::kKeptBytes + (16 << 10));
    const std::optional<Response> latest = replyMemory::find(role, request(300, "same"));
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->key, kMissionFinish.reply);
    EXPECT_EQ(latest->serial, 300);
    EXPECT_FALSE(replyMemory::find(role, request(1, "same")));
    EXPECT_TRUE(replyMemory::isForgotten(role, request(1, "same"))) << "known to have come before";
    EXPECT_FALSE(replyMemory::isForgotten(role, request(301, "same")));
    EXPECT_FALSE(replyMemory::find(role, request(300, "confirmed"))) << "another payload under the same serial";

    replyMemory::remember(role, request(101, "large"), reply(1 << 20));
    EXPECT_EQ(role.replies_size(), 1) << "the very latest is kept, however large";
    replyMemory::remember(role, request(102, "small"), reply(10));
    EXPECT_FALSE(replyMemory::find(role, request(101, "large"))) << "no longer the latest";
    replyMemory::remember(role, request(103, "small"), reply(10));
    replyMemory::forgetFrom(role, 103);
    EXPECT_TRUE(replyMemory::find(role, request(102, "small")));
    EXPECT_FALSE(replyMemory::find(role, request(103, "small"))) << "kept before a launch that began at 103";
    replyMemory::forgetFrom(role, 1);
    EXPECT_FALSE(replyMemory::isForgotten(role, request(1, "same"))) << "a new launch counts from 1";
}

}  // namespace
}  // namespace qan::test
