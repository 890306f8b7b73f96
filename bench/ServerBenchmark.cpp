// Plays the release server as many clients at once, on loopback, with 20,000 roles in its save: how fast it starts and
// what it holds, the replies' times, an account login's, a version check's, another client's wait while others flood
// it with cheap requests and with costly ones, the reply to the largest counts beside another player's heartbeat, a new
// player's login while idle and reconnecting sockets hold the places, a checksum's while slow peers trickle at the web
// service, and what the server holds after an attack of large frames; then what a client waits for again, once a
// thousand more sessions are on and a hundred of them chat at their limit.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

#include "Benchmark.h"
#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBChat.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBLevel.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBTrade.pb.h"
#include "WorldBenchmark.h"
#include "game/Conditions.h"
#include "game/SaveFile.h"
#include "support/Process.h"
#include "support/WireClient.h"
#include "transport/Limits.h"

namespace qan::bench {
namespace {

using namespace std::chrono;
using namespace protocol;
using server::Key;
using test::Answers;
using test::WireClient;

constexpr int kRoles = 20'000;
/// One role in so many is a veteran's, whose snapshot is large.
constexpr int kVeteranEvery = 10;
constexpr int kPlayers = 50;
constexpr auto kPlayTime = 60s;
/// Between one reply and a player's next request, as a quick player taps.
constexpr auto kPlayerPause = 100ms;
constexpr auto kFloodTime = 3s;
constexpr auto kProbePause = 20ms;
constexpr int kVersionChecks = 500;
constexpr int kLogins = 500;
constexpr int kFlooders = 63;
constexpr int kPipelined = 20;
constexpr int kSlowWebPeers = 50;
constexpr auto kTrickle = 500ms;
constexpr int kChecksums = 200;
constexpr auto kChecksumPatience = 2s;
constexpr int kBigCountRounds = 30;
/// Veterans' roles of the save that hold a great many pets.
constexpr int kBigRoles = 60;
constexpr int kFirstBigRole = 10'000;
constexpr int kBigRolePets = 290;
constexpr int kHeartbeats = 300;
constexpr int kIdlePlayers = 64;
constexpr int kReconnecters = 256;
constexpr int kLockedOutLogins = 100;
/// Sessions on, which read what comes, beside those that chat at their limit, from this bulk role on.
constexpr int kOnline = 1000;
constexpr int kChatters = 100;
constexpr int kFirstOnline = 12'001;
constexpr int kSessionsPerPeer = 50;
constexpr int kReaders = 2;
constexpr auto kChatPause = 500ms;  // Two lines a second, the limit.
/// Room for the sessions and chatters, and for the figures' own clients beside them.
constexpr int kConnections = kOnline + kChatters + 256;

constexpr Key kUnknown{200, 7};

std::string userOf(int number) {
    return fmt::format("bulk{}", number);
}

std::string roleNameOf(int number) {
    return fmt::format("B{}", number);
}

bool isVeteran(int number) {
    return number % kVeteranEvery == 0;
}

int bigRoleNumber(int index) {
    return kFirstBigRole + index * kVeteranEvery;
}

bool isBig(int number) {
    return isVeteran(number) && number >= kFirstBigRole && number < bigRoleNumber(kBigRoles);
}

/// Copies of its last pet, out of the formation and wearing nothing, until it has so many.
void growTeam(server::Role& role) {
    auto& pets = *role.mutable_snapshot()->mutable_petdata();
    PetData copy = pets.Get(pets.size() - 1);
    copy.set_onbattle(false);
    copy.clear_equips();
    while (pets.size() < kBigRolePets) {
        role.set_last_thing_id(role.last_thing_id() + 1);
        copy.set_id(role.last_thing_id());
        *pets.Add() = copy;
    }
}

double millisecondsSince(steady_clock::time_point start) {
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

/// The release server on a save folder, on free ports.
class ServerProgram {
public:
    ServerProgram(const std::filesystem::path& folder, int connections)
        : m_process({(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qan-server").string(),
                     "--data-dir", folder.string(), "--gateway-port", "0", "--web-port", "0", "--connections",
                     std::to_string(connections)}) {
        const std::regex announcement("Gateway on [0-9.]+:([0-9]+), web service on [0-9.]+:([0-9]+)");
        std::smatch found;
        std::string output;
        for (const auto start = steady_clock::now();
             !std::regex_search(output = m_process.output(), found, announcement); std::this_thread::sleep_for(1ms)) {
            if (m_process.hasEnded() || steady_clock::now() > start + 60s) {
                throw std::runtime_error("the server did not start: " + output);
            }
        }
        m_startMilliseconds = millisecondsSince(m_launched);
        m_port = static_cast<std::uint16_t>(std::stoi(found[1]));
        m_webPort = static_cast<std::uint16_t>(std::stoi(found[2]));
    }

    std::uint16_t port() const { return m_port; }
    std::uint16_t webPort() const { return m_webPort; }
    double startMilliseconds() const { return m_startMilliseconds; }

    /// "VmRSS" for what it holds now, "VmHWM" for the most that it has held.
    double megabytes(const std::string& field) const {
        std::ifstream status(fmt::format("/proc/{}/status", m_process.id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
        }
        throw std::runtime_error("the system does not tell the server's memory");
    }

private:
    steady_clock::time_point m_launched = steady_clock::now();
    test::Process m_process;
    double m_startMilliseconds = 0;
    std::uint16_t m_port = 0;
    std::uint16_t m_webPort = 0;
};

/// Asks and checks that the reply came.
Answers ask(WireClient& client, Key key, const std::string& payload = {}) {
    Answers answers = client.ask(key, payload);
    if (!client.isConnected() || answers.frames.empty()) {
        throw std::runtime_error(fmt::format("no answer to {},{}", key.main, key.sub));
    }
    return answers;
}

MsgLoginResponse logIntoAccount(WireClient& client, const std::string& user) {
    MsgLoginRequest account;
    account.set_username(user);
    const auto accepted =
        ask(client, kAccountLogin, account.SerializeAsString()).get<MsgLoginResponse>(kAccountLogin.reply);
    if (accepted.code() != 0) throw std::runtime_error("the account login was refused: " + accepted.msg());
    client.loginId = static_cast<int>(accepted.id());
    return accepted;
}

std::string roleLogin(const std::string& name) {
    MsgPlayerLoginRequest role;
    role.set_name(name);
    return role.SerializeAsString();
}

/// Logs the account in, makes its role if it has none, and logs the role in.
void enter(WireClient& client, const std::string& user, const std::string& name, std::int32_t world) {
    const MsgLoginResponse accepted = logIntoAccount(client, user);
    client.destination = world;
    MsgLoginGameRequest game;
    game.set_loginkey(accepted.msg());
    if (ask(client, kLoginGame, game.SerializeAsString()).get<MsgLoginGameResponse>(kLoginGame.reply).code() != 0) {
        MsgCreatePlayerRequest role;
        role.set_name(name);
        ask(client, kCreatePlayer, role.SerializeAsString());
    }
    ask(client, kPlayerLogin, roleLogin(name));
}

void enterBulk(WireClient& client, int number) {
    enter(client, userOf(number), roleNameOf(number), isVeteran(number) ? server::kVeteranWorld : server::kFreshWorld);
}

/// Plays a beginner and a veteran into being, then copies them, with the server stopped, into as many roles as the
/// save is to hold.
void fillSave(const std::filesystem::path& folder) {
    {
        ServerProgram server(folder, server::Limits().connections);
        WireClient maker(server.port());
        enterBulk(maker, 0);
        enterBulk(maker, 1);
    }
    std::string error;
    server::SaveFile file;
    if (!file.open(folder, error)) throw std::runtime_error(error);
    // The first roles are the server's own players.
    const server::Role veteran = *file.roleOf(1, server::kVeteranWorld);
    const server::Role beginner = *file.roleOf(2, server::kFreshWorld);
    for (int number = 2; number < kRoles; ++number) {
        server::Account& account = file.addAccount("user:" + userOf(number), fmt::format("{:032x}", number));
        const server::Role& model = isVeteran(number) ? veteran : beginner;
        account.add_worlds(model.world());
        server::Role& role = file.addRole(account.id(), model.world());
        const int id = role.snapshot().id();
        role = model;
        role.set_account_id(account.id());
        role.mutable_snapshot()->set_id(id);
        role.mutable_snapshot()->set_name(roleNameOf(number));
        if (isBig(number)) growTeam(role);
        if (number % 1000 == 0 && file.commit() == server::SaveFile::Outcome::Failed) {
            throw std::runtime_error("cannot write the save");
        }
    }
    if (file.commit() == server::SaveFile::Outcome::Failed) throw std::runtime_error("cannot write the save");
}

/// A round of play: into the first stage and out again, the level list, a heartbeat, power bought while diamonds last.
std::vector<std::pair<Key, std::string>> playRound() {
    MsgEnterOrExitInstRequest stage;
    stage.set_levelid(1);
    stage.set_instid(1);
    MsgPowerBuyRequest power;
    power.set_confirm(true);
    return {{kEnterInst, stage.SerializeAsString()},
            {kExitInst, stage.SerializeAsString()},
            {kLevelList, {}},
            {kHeartbeat, {}},
            {kPowerBuy, power.SerializeAsString()}};
}

std::vector<double> play(std::uint16_t port) {
    std::vector<std::vector<double>> times(kPlayers);
    std::vector<std::thread> players;
    std::atomic<bool> failed = false;
    const auto end = steady_clock::now() + kPlayTime;
    for (int number = 0; number < kPlayers; ++number) {
        players.emplace_back([&, number] {
            try {
                WireClient client(port);
                enter(client, fmt::format("player{}", number), fmt::format("P{}", number), server::kFreshWorld);
                const auto round = playRound();
                for (std::size_t step = 0; steady_clock::now() < end; ++step) {
                    const auto& [key, payload] = round[step % round.size()];
                    const auto start = steady_clock::now();
                    ask(client, key, payload);
                    times[number].push_back(millisecondsSince(start));
                    std::this_thread::sleep_for(kPlayerPause);
                }
            } catch (const std::exception&) {
                failed = true;
            }
        });
    }
    for (std::thread& player : players) player.join();
    if (failed) throw std::runtime_error("a player got no answer");
    std::vector<double> all;
    for (const auto& some : times) all.insert(all.end(), some.begin(), some.end());
    return all;
}

/// Account logins of roles all over the save.
std::vector<double> logins(std::uint16_t port) {
    WireClient client(port);
    std::mt19937 chance(5);
    std::vector<double> times;
    for (int count = 0; count < kLogins; ++count) {
        const int number = std::uniform_int_distribution(2, kRoles - 1)(chance);
        const auto start = steady_clock::now();
        logIntoAccount(client, userOf(number));
        times.push_back(millisecondsSince(start));
    }
    return times;
}

/// The waits for a probe's requests while `flood` runs on other threads; it runs until told to stop.
std::vector<double> waitsDuring(const std::function<void(const std::atomic<bool>& flooding)>& flood,
                                const std::function<void()>& probe) {
    std::atomic<bool> flooding = true;
    std::thread flooder([&] { flood(flooding); });
    std::vector<double> waits;
    for (const auto end = steady_clock::now() + kFloodTime; steady_clock::now() < end;) {
        const auto start = steady_clock::now();
        probe();
        waits.push_back(millisecondsSince(start));
        std::this_thread::sleep_for(kProbePause);
    }
    flooding = false;
    flooder.join();
    return waits;
}

/// The longest that another client waits for a version check while one client pours them in and reads its replies.
double longestWaitDuringAFlood(std::uint16_t port) {
    WireClient flooder(port);
    WireClient other(port);
    // Large writes, so that its socket never runs dry.
    std::string burst;
    for (int serial = 1; serial <= 50'000; ++serial) burst += flooder.frame(serial, kVersionCheck);
    const auto flood = [&](const std::atomic<bool>& flooding) {
        std::atomic<bool> pouring = true;
        // Reads until the last burst is in, so that the server never stops hearing the flooder.
        std::thread drain([&] {
            while (pouring && flooder.isConnected()) flooder.collect();
        });
        while (flooding) flooder.write(burst);
        pouring = false;
        drain.join();
    };
    const std::vector<double> waits = waitsDuring(flood, [&] { ask(other, kVersionCheck); });
    return *std::ranges::max_element(waits);
}

/// A player's heartbeats while each of the bulk roles numbered is logged in and sends its request, pipelined, again and
/// again; the last of each pipeline is awaited before the next.
std::vector<double> heartbeatsBesidePipelines(std::uint16_t port, const std::vector<int>& numbers, Key key,
                                              const std::function<std::string(int number)>& payload) {
    std::vector<std::unique_ptr<WireClient>> flooders;
    for (const int number : numbers) {
        flooders.push_back(std::make_unique<WireClient>(port));
        enterBulk(*flooders.back(), number);
    }
    WireClient player(port);
    enterBulk(player, 3);
    const auto flood = [&](const std::atomic<bool>& flooding) {
        std::vector<std::thread> pipelines;
        for (std::size_t index = 0; index < numbers.size(); ++index) {
            pipelines.emplace_back([&, index] {
                WireClient& flooder = *flooders[index];
                const std::string request = payload(numbers[index]);
                while (flooding && flooder.isConnected()) {
                    std::string pipeline;
                    const int first = flooder.lastSerial() + 1;
                    for (int serial = first; serial < first + kPipelined - 1; ++serial) {
                        pipeline += flooder.frame(serial, key, request);
                    }
                    flooder.write(pipeline);
                    // Its reply comes after those of the others.
                    flooder.askAs(first + kPipelined - 1, key, request);
                }
            });
        }
        for (std::thread& pipeline : pipelines) pipeline.join();
    };
    return waitsDuring(flood, [&] { ask(player, kHeartbeat); });
}

/// While veterans' roles are logged in again and again.
std::vector<double> heartbeatsDuringLogins(std::uint16_t port) {
    std::vector<int> veterans;
    for (int count = 1; count <= kFlooders; ++count) veterans.push_back(count * kVeteranEvery);
    return heartbeatsBesidePipelines(port, veterans, kPlayerLogin,
                                     [](int number) { return roleLogin(roleNameOf(number)); });
}

/// While the roles of many pets beat.
std::vector<double> heartbeatsBesideBigRoles(std::uint16_t port) {
    std::vector<int> big;
    for (int index = 0; index < kBigRoles; ++index) big.push_back(bigRoleNumber(index));
    return heartbeatsBesidePipelines(port, big, kHeartbeat, [](int) { return std::string(); });
}

/// Of rounds that each send the largest or the smallest count beside another player's heartbeat, the median of the
/// longer of the two: a count that made the one thread loop would make every round long.
double bigCountTime(std::uint16_t port) {
    WireClient veteran(port);
    enterBulk(veteran, 700);
    WireClient player(port);
    enterBulk(player, 5);
    MsgExpandFateBagRequest fateCells;
    MsgExpandItemBagRequest bagCells;
    MsgPetSummonRequest summons;
    summons.set_energy(ENERGY_FIRE);
    std::vector<double> longer;
    for (int round = 0; round < kBigCountRounds; ++round) {
        const int count = round % 2 == 0 ? INT_MAX : INT_MIN;
        fateCells.set_num(count);
        bagCells.set_num(count);
        summons.set_times(count);
        const std::pair<Key, std::string> requests[] = {{kExpandFateBag, fateCells.SerializeAsString()},
                                                        {kExpandItemBag, bagCells.SerializeAsString()},
                                                        {kPetSummon, summons.SerializeAsString()}};
        const auto& [key, payload] = requests[round % std::size(requests)];
        double heartbeat = 0;
        const auto start = steady_clock::now();
        std::thread beside([&] {
            const auto beat = steady_clock::now();
            ask(player, kHeartbeat);
            heartbeat = millisecondsSince(beat);
        });
        ask(veteran, key, payload);
        const double reply = millisecondsSince(start);
        beside.join();
        longer.push_back(std::max(reply, heartbeat));
    }
    return median(longer);
}

/// The times of heartbeats of a bulk role, one after another.
std::vector<double> heartbeatsOf(std::uint16_t port, int number) {
    WireClient client(port);
    enterBulk(client, number);
    std::vector<double> times;
    for (int count = 0; count < kHeartbeats; ++count) {
        const auto start = steady_clock::now();
        ask(client, kHeartbeat);
        times.push_back(millisecondsSince(start));
    }
    return times;
}

/// A socket to the gateway or the web service; -1 when it cannot connect.
int connectTo(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    ::close(socket);
    return -1;
}

/// New players' logins, each from its connection until its account is in, while players who have logged in idle and
/// many sockets that never log in come back as soon as they are closed. A player whose socket is closed before the
/// login is answered connects again, as the game does.
std::vector<double> loginsWhileLockedOut(std::uint16_t port) {
    std::vector<std::unique_ptr<WireClient>> idle;
    for (int count = 0; count < kIdlePlayers; ++count) {
        idle.push_back(std::make_unique<WireClient>(port));
        logIntoAccount(*idle.back(), userOf(1000 + count));
    }
    std::atomic<bool> attacking = true;
    std::thread reconnecting([&] {
        std::vector<pollfd> sockets;
        for (int count = 0; count < kReconnecters; ++count) sockets.push_back({connectTo(port), POLLIN, 0});
        while (attacking) {
            if (::poll(sockets.data(), sockets.size(), 10) <= 0) continue;
            for (pollfd& socket : sockets) {
                if (socket.revents == 0) continue;
                std::array<char, 4096> block;
                if (socket.fd >= 0 && ::recv(socket.fd, block.data(), block.size(), MSG_DONTWAIT) > 0) continue;
                if (socket.fd >= 0) ::close(socket.fd);
                socket.fd = connectTo(port);
                socket.revents = 0;
            }
        }
        for (const pollfd& socket : sockets) ::close(socket.fd);
    });
    std::this_thread::sleep_for(500ms);
    std::vector<double> times;
    for (int count = 0; count < kLockedOutLogins; ++count) {
        const auto start = steady_clock::now();
        for (bool in = false; !in;) {
            if (steady_clock::now() > start + 10s) throw std::runtime_error("a new player could not log in");
            WireClient player(port);
            MsgLoginRequest account;
            account.set_username(userOf(2000 + count));
            in = player.ask(kAccountLogin, account.SerializeAsString()).find(kAccountLogin.reply) != nullptr;
        }
        times.push_back(millisecondsSince(start));
        std::this_thread::sleep_for(kProbePause);
    }
    attacking = false;
    reconnecting.join();
    return times;
}

/// The time of a checksum request; its patience when no answer comes.
double checksumTime(std::uint16_t port) {
    const auto start = steady_clock::now();
    const int socket = connectTo(port);
    if (socket < 0) return millisecondsSince(start);
    const timeval patience{.tv_sec = duration_cast<seconds>(kChecksumPatience).count(), .tv_usec = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string request = "POST /game/getdbcrc32 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\n\r\n ";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> block;
    for (ssize_t size; (size = ::recv(socket, block.data(), block.size(), 0)) > 0;) answer.append(block.data(), size);
    ::close(socket);
    if (!answer.starts_with("HTTP/1.1 200")) return duration<double, std::milli>(kChecksumPatience).count();
    return millisecondsSince(start);
}

/// Checksum requests while many peers send the head of a request a byte at a time.
std::vector<double> checksumsDuringATrickle(std::uint16_t webPort) {
    std::atomic<bool> trickling = true;
    std::thread trickle([&] {
        const std::string head = "POST /game/getdbcrc32 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";
        std::vector<int> peers;
        for (int count = 0; count < kSlowWebPeers; ++count) peers.push_back(connectTo(webPort));
        for (std::size_t at = 0; trickling; ++at) {
            for (int& peer : peers) {
                if (peer < 0 || ::send(peer, &head[std::min(at, head.size() - 1)], 1, MSG_NOSIGNAL) < 0) {
                    if (peer >= 0) ::close(peer);
                    peer = connectTo(webPort);  // A dropped peer comes straight back.
                }
            }
            std::this_thread::sleep_for(kTrickle);
        }
        for (const int peer : peers) ::close(peer);
    });
    std::this_thread::sleep_for(2 * kTrickle);
    std::vector<double> times;
    for (int count = 0; count < kChecksums; ++count) {
        times.push_back(checksumTime(webPort));
        std::this_thread::sleep_for(10ms);
    }
    trickling = false;
    trickle.join();
    return times;
}

/// Sixty gzipped frames that would each inflate to nearly 16 MiB, and twenty connections that each begin a 16 MiB
/// frame, then all of them go away.
void attackWithLargeFrames(std::uint16_t port) {
    {
        WireClient attacker(port);
        const std::string frame = attacker.gzippedFrame(1, kUnknown, std::string((16 << 20) - 64, 'a'));
        for (int count = 0; count < 60; ++count) attacker.write(frame);
        ask(attacker, kVersionCheck);
    }
    std::vector<std::unique_ptr<WireClient>> halves;
    for (int count = 0; count < 20; ++count) {
        halves.push_back(std::make_unique<WireClient>(port));
        const std::string frame = halves.back()->frame(1, kUnknown, std::string((16 << 20) - 64, 'b'));
        halves.back()->writeSome(frame.substr(0, frame.size() - (1 << 20)));
    }
    WireClient last(port);
    ask(last, kVersionCheck);
}

/// A thousand sessions on the fresh world, each read all along, and a hundred more that say a line of the world twice a
/// second, the most that they may, for as long as the object lives.
class ChattingWorld {
public:
    explicit ChattingWorld(std::uint16_t port) {
        for (int index = 0, number = kFirstOnline; index < kOnline + kChatters; ++number) {
            if (isVeteran(number)) continue;
            auto& sessions = index < kOnline ? m_online : m_chatters;
            sessions.push_back(std::make_unique<WireClient>(port, 10 + index / kSessionsPerPeer));
            enterBulk(*sessions.back(), number);
            // From now on it awaits no reply, so that reading it takes only what has come.
            sessions.back()->askAs(0, kHeartbeat);
            ++index;
        }
        for (int reader = 0; reader < kReaders; ++reader) {
            m_threads.emplace_back([this, reader] {
                while (m_going) {
                    bool idle = true;
                    for (std::size_t number = reader; number < m_online.size(); number += kReaders)
                        idle = m_online[number]->collect().frames.empty() && idle;
                    if (idle) std::this_thread::sleep_for(1ms);
                }
            });
        }
        m_threads.emplace_back([this] {
            MsgChatRequest line;
            line.set_dstid(MSG_TYPE_WORLD);
            for (int round = 0; m_going; ++round) {
                const auto next = steady_clock::now() + kChatPause;
                line.set_msg(fmt::format("round {}", round));
                for (auto& chatter : m_chatters) {
                    chatter->askAs(0, kSendChat, line.SerializeAsString());
                    chatter->collect();
                }
                std::this_thread::sleep_until(next);
            }
        });
        std::this_thread::sleep_for(2s);  // For them all to be talking.
    }

    ~ChattingWorld() {
        m_going = false;
        for (std::thread& thread : m_threads) thread.join();
    }

    ChattingWorld(const ChattingWorld&) = delete;
    ChattingWorld& operator=(const ChattingWorld&) = delete;

private:
    std::vector<std::unique_ptr<WireClient>> m_online;
    std::vector<std::unique_ptr<WireClient>> m_chatters;
    std::atomic<bool> m_going = true;
    std::vector<std::thread> m_threads;
};

/// What a client waits for, whatever else goes on in the server: a version check, an account login, a player's
/// replies, another client's beside one flood of cheap requests and another of costly ones, a checksum beside slow
/// web peers, and what the server holds.
void measureService(Report& report, const ServerProgram& server, const std::string& prefix) {
    {
        WireClient checker(server.port());
        std::vector<double> times;
        for (int count = 0; count < kVersionChecks; ++count) {
            const auto start = steady_clock::now();
            ask(checker, kVersionCheck);
            times.push_back(millisecondsSince(start));
        }
        report.addAtMost(prefix + "version_check_ms", percentile(times, 0.99), 2);
    }
    report.addAtMost(prefix + "login_ms_p99", percentile(logins(server.port()), 0.99), 1);
    const std::vector<double> replies = play(server.port());
    report.add(prefix + "replies", static_cast<double>(replies.size()));
    report.addAtMost(prefix + "reply_ms_p99", percentile(replies, 0.99), 20);
    report.addAtMost(prefix + "fair_wait_ms", longestWaitDuringAFlood(server.port()), 50);
    report.addAtMost(prefix + "flood_wait_ms_p99", percentile(heartbeatsDuringLogins(server.port()), 0.99), 50);
    report.addAtMost(prefix + "slow_web_ms_p99", percentile(checksumsDuringATrickle(server.webPort()), 0.99), 100);
}

void measure(Report& report) {
    const test::TempDir folder;
    fillSave(folder.path());
    auto server = std::make_unique<ServerProgram>(folder.path(), server::Limits().connections);
    report.addAtMost("start_ms", server->startMilliseconds(), 500);
    measureService(report, *server, "");
    report.addAtMost("big_count_ms", bigCountTime(server->port()), 5);
    report.add("heartbeat_ms", median(heartbeatsOf(server->port(), kVeteranEvery)));
    report.add("big_role_heartbeat_ms", median(heartbeatsOf(server->port(), bigRoleNumber(0))));
    report.addAtMost("big_roles_wait_ms_p99", percentile(heartbeatsBesideBigRoles(server->port()), 0.99), 50);
    report.addAtMost("local_lockout_ms_p99", percentile(loginsWhileLockedOut(server->port()), 0.99), 100);
    report.addAtMost("rss_mb", server->megabytes("VmRSS"), 200);

    const double before = server->megabytes("VmRSS");
    attackWithLargeFrames(server->port());
    report.add("memory_mb_before_big_frames", before);
    report.add("memory_mb_after_big_frames", server->megabytes("VmRSS"));
    report.add("memory_mb_peak", server->megabytes("VmHWM"));

    measureWorld(report);

    // The same again on the same save, started again with room for a thousand more, who are on while a hundred of
    // them chat at their limit.
    server.reset();
    server = std::make_unique<ServerProgram>(folder.path(), kConnections);
    {
        const ChattingWorld world(server->port());
        measureService(report, *server, "chatting.");
        report.addAtMost("chatting.rss_mb", server->megabytes("VmRSS"), 200);
    }
}

const Benchmark kServer("server", measure);

}  // namespace
}  // namespace qan::bench
