// Plays the release server as many clients at once, on loopback, with a thousand roles in its save: the replies'
// times, a version check's, another client's wait while one floods, and what the server holds after an attack of
// large frames.

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "Benchmark.h"
#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "PBTrade.pb.h"
#include "game/Conditions.h"
#include "support/Process.h"
#include "support/WireClient.h"

namespace qan::bench {
namespace {

using namespace std::chrono;
using namespace protocol;
using server::Key;
using test::Answers;
using test::WireClient;

constexpr int kRoles = 1000;
constexpr int kPlayers = 50;
constexpr auto kPlayTime = 60s;
/// Between one reply and a player's next request, as a quick player taps.
constexpr auto kPlayerPause = 100ms;
constexpr auto kFloodTime = 3s;
constexpr auto kProbePause = 20ms;
constexpr int kVersionChecks = 500;

constexpr Key kUnknown{200, 7};

/// The release server on a fresh save folder, on free ports.
class ServerProgram {
public:
    ServerProgram()
        : m_process({(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qan-server").string(),
                     "--data-dir", m_folder.path().string(), "--gateway-port", "0", "--web-port", "0"}) {
        const std::regex announcement("Gateway on [0-9.]+:([0-9]+)");
        std::smatch found;
        std::string output;
        if (!test::eventually([&] {
                output = m_process.output();
                return std::regex_search(output, found, announcement);
            })) {
            throw std::runtime_error("the server did not start: " + output);
        }
        m_port = static_cast<std::uint16_t>(std::stoi(found[1]));
    }

    std::uint16_t port() const { return m_port; }

    /// "VmRSS" for what it holds now, "VmHWM" for the most that it has held.
    double megabytes(const std::string& field) const {
        std::ifstream status(fmt::format("/proc/{}/status", m_process.id()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
        }
        throw std::runtime_error("the system does not tell the server's memory");
    }

private:
    test::TempDir m_folder;
    test::Process m_process;
    std::uint16_t m_port = 0;
};

std::string nameOf(int number) {
    return fmt::format("P{}", number);
}

/// Asks and checks that the reply came.
Answers ask(WireClient& client, Key key, const std::string& payload = {}) {
    Answers answers = client.ask(key, payload);
    if (!client.isConnected() || answers.frames.empty()) {
        throw std::runtime_error(fmt::format("no answer to {},{}", key.main, key.sub));
    }
    return answers;
}

/// Logs the account in, makes its role if it has none, and logs the role in.
void enter(WireClient& client, int number) {
    MsgLoginRequest account;
    account.set_username(fmt::format("player{}", number));
    const auto accepted =
        ask(client, kAccountLogin, account.SerializeAsString()).get<MsgLoginResponse>(kAccountLogin.reply);
    client.loginId = static_cast<int>(accepted.id());
    client.destination = server::kFreshWorld;

    MsgLoginGameRequest game;
    game.set_loginkey(accepted.msg());
    if (ask(client, kLoginGame, game.SerializeAsString()).get<MsgLoginGameResponse>(kLoginGame.reply).code() != 0) {
        MsgCreatePlayerRequest role;
        role.set_name(nameOf(number));
        ask(client, kCreatePlayer, role.SerializeAsString());
    }
    MsgPlayerLoginRequest role;
    role.set_name(nameOf(number));
    ask(client, kPlayerLogin, role.SerializeAsString());
}

double millisecondsSince(steady_clock::time_point start) {
    return duration<double, std::milli>(steady_clock::now() - start).count();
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
                enter(client, number);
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

/// The longest that another client waits for a version check while one client pours them in and reads its replies.
double longestWaitDuringAFlood(std::uint16_t port) {
    WireClient flooder(port);
    WireClient other(port);
    // Large writes, so that its socket never runs dry.
    std::string burst;
    for (int serial = 1; serial <= 50'000; ++serial) burst += flooder.frame(serial, kVersionCheck);
    std::atomic<bool> flooding = true;
    std::atomic<bool> pouring = true;
    std::thread pour([&] {
        while (flooding) flooder.write(burst);
        pouring = false;
    });
    // Reads until the last burst is in, so that the server never stops hearing the flooder.
    std::thread drain([&] {
        while (pouring && flooder.isConnected()) flooder.collect();
    });
    double longest = 0;
    for (const auto end = steady_clock::now() + kFloodTime; steady_clock::now() < end;) {
        const auto start = steady_clock::now();
        ask(other, kVersionCheck);
        longest = std::max(longest, millisecondsSince(start));
        std::this_thread::sleep_for(kProbePause);
    }
    flooding = false;
    pour.join();
    drain.join();
    return longest;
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

void measure(Report& report) {
    ServerProgram server;
    {
        WireClient maker(server.port());
        for (int number = kPlayers; number < kPlayers + kRoles; ++number) enter(maker, number);
    }
    {
        WireClient checker(server.port());
        std::vector<double> times;
        for (int count = 0; count < kVersionChecks; ++count) {
            const auto start = steady_clock::now();
            ask(checker, kVersionCheck);
            times.push_back(millisecondsSince(start));
        }
        report.addAtMost("version_check_ms", percentile(times, 0.99), 2);
    }
    const std::vector<double> replies = play(server.port());
    report.add("replies", static_cast<double>(replies.size()));
    report.addAtMost("reply_ms_p99", percentile(replies, 0.99), 20);
    report.addAtMost("fair_wait_ms", longestWaitDuringAFlood(server.port()), 50);

    const double before = server.megabytes("VmRSS");
    attackWithLargeFrames(server.port());
    report.add("memory_mb_before_big_frames", before);
    report.add("memory_mb_after_big_frames", server.megabytes("VmRSS"));
    report.add("memory_mb_peak", server.megabytes("VmHWM"));
}

const Benchmark kServer("server", measure);

}  // namespace
}  // namespace qan::bench
