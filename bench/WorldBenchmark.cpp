/*
 * Measures a local game server by three figures: the time of a start with many stored timers, the
 * time a chat line takes to reach the other sessions, and the time a change of two roles takes to
 * be answered. measureWorld runs them in that order; timedStart has a server and a folder of its
 * own, while the other two share one server and its thousand logged-in clients. During the chat
 * part, reader threads drain the clients and pass what they see to the main thread through
 * atomics. They must be joined before the last part, which reads replies from the same clients.
 */
#include "WorldBenchmark.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "Benchmark.h"
#include "Commands.h"
#include "LocalServer.h"
#include "PBChat.pb.h"
#include "PBEscort.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/WireClient.h"

namespace qan::bench {
namespace {

using namespace std::chrono;
using namespace protocol;
using server::Call;
using server::Reply;
using test::WireClient;

constexpr int kSessions = 1000;
constexpr int kLines = 200;
/// Of the probe lines, each in turn.
constexpr int kSenders = 100;
constexpr int kTwoRoleChanges = 500;
constexpr int kLaterTimers = 100'000;
constexpr int kOverdueTimers = 1000;
constexpr int kSessionsPerPeer = 50;
constexpr int kTheft = 1;
constexpr int kReaders = 2;
// Opens the text of each measured line, with its number after it. The sending loop writes it and
// the readers parse it, so both rely on the same prefix.
constexpr const char* kProbe = "probe ";
constexpr auto kPatience = 10s;

double millisecondsSince(steady_clock::time_point start) {
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

/// The world's path for a line, as the chat rule takes it.
void chat(Call& call, const MsgChatRequest& request) {
    MsgChatPush line;
    line.set_src(call.session().roleId);
    line.set_dest(MSG_TYPE_WORLD);
    // The text goes out unchanged, because the readers take the number of the probe from it.
    line.set_msg(request.msg());
    line.set_infoid(call.session().roleId);
    call.say(server::Channel::ofWorld(call.session().world), line);
}

/// A coin from another role, as a robbery takes it.
Reply<MsgEscortRobResponse> take(Call& call, const MsgEscortRobRequest& request) {
    std::optional<server::Player> other = call.otherPlayer(request.targetpid());
    if (!other) return std::nullopt;
    // Spending comes first: if the other role cannot pay, the request is refused before the taker
    // has gained anything.
    if (!other->spend(server::Purse::Money, kTheft)) return call.refuse("Nothing left.");
    call.player().add(server::Purse::Money, kTheft);
    MsgEscortRobResponse reply;
    reply.set_result(true);
    return reply;
}

// Given to the server with the sessions only; the one in timedStart starts without these rules.
void addBenchRules(server::RuleTable& rules) {
    rules.add(kSendChat, chat);
    rules.add(kEscortRob, take);
}

/// Gives the role's id.
int enter(WireClient& client, int number) {
    const int id =
        test::enterWorld(client, fmt::format("world{}", number), fmt::format("W{}", number), server::kFreshWorld).id();
    // An id of 0 counts as a failed login, so every id that measureWorld collects can serve as a
    // target later.
    if (id == 0) throw std::runtime_error("a session could not log in");
    // From now on it awaits no reply, so that reading it takes only what has come.
    client.askAs(0, kHeartbeat);
    return id;
}

std::string lineRequest(const std::string& text) {
    MsgChatRequest line;
    line.set_dstid(MSG_TYPE_WORLD);
    line.set_msg(text);
    return line.SerializeAsString();
}

/// 100,000 timers due tomorrow and 1,000 overdue, in a save of its own; then the time of a start.
double timedStart() {
    const test::TempDir folder;
    {
        // This block ends before the clock starts, so the save is written and its SaveFile
        // destroyed by the time the server opens the same folder.
        std::string error;
        server::SaveFile file;
        if (!file.open(folder.path(), error)) throw std::runtime_error(error);
        server::WorldTables tables(file);
        const std::int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        for (int count = 0; count < kLaterTimers + kOverdueTimers; ++count) {
            // Spreads the overdue timers evenly among the others: 100,000 / 1,000 + 1 is 101, so
            // counts 0, 101, 202 and so on are overdue. Of the 101,000 counts that makes exactly
            // 1,000.
            const bool overdue = count % (kLaterTimers / kOverdueTimers + 1) == 0;
            tables.addTimer({.due = overdue ? now - 60 : now + 86'400,
                             .kind = overdue ? server::TimerKind::EnergyRefills : server::TimerKind::BossEscapes,
                             .subject = count,
                             .world = server::kFreshWorld});
        }
        if (file.commit() == server::SaveFile::Outcome::Failed) throw std::runtime_error("cannot write the timers");
    }
    const auto start = steady_clock::now();
    std::string error;
    const auto server = server::LocalServer::start({.dataDir = folder.path(), .packageDir = test::packageDir()}, error);
    if (!server) throw std::runtime_error(error);
    // Taken before the check below, which therefore adds nothing to the figure.
    const double time = millisecondsSince(start);
    std::size_t left = 0;
    // A start that put the overdue timers off would look fast, so the figure counts only if none
    // of them is still due.
    server->inspect([&](server::Game& game) {
        left =
            server::WorldTables(game.realm().file)
                .dueTimers(duration_cast<seconds>(system_clock::now().time_since_epoch()).count(), kOverdueTimers + 1)
                .size();
    });
    if (left != 0) throw std::runtime_error("overdue timers were left");
    return time;
}

}  // namespace

void measureWorld(Report& report) {
    // Runs before the thousand sessions exist, so that they take no time from it.
    report.addAtMost("timers_start_ms", timedStart(), 500);

    const test::TempDir folder;
    server::Limits limits;
    limits.connections = kSessions + 64;
    limits.connectionsPerPeer = kSessionsPerPeer;
    std::string error;
    const auto server = server::LocalServer::start(
        {.dataDir = folder.path(), .packageDir = test::packageDir(), .limits = limits, .rules = addBenchRules}, error);
    if (!server) throw std::runtime_error(error);
    std::vector<std::unique_ptr<WireClient>> sessions;
    std::vector<int> ids;
    for (int number = 0; number < kSessions; ++number) {
        // Sessions 0 to 49 get 1 and sessions 950 to 999 get 20, so each value is used 50 times,
        // which is the limit per peer set above.
        sessions.push_back(std::make_unique<WireClient>(server->gatewayPort(), 1 + number / kSessionsPerPeer));
        ids.push_back(enter(*sessions.back(), number));
    }

    // Every session is read all along, by threads of their own, which note when each probe line reaches it.
    std::vector<std::atomic<int>> probesSeen(kSessions);
    std::vector<std::atomic<std::int64_t>> probeTimes(kSessions);
    // The first probe has number 0, so "none yet" has to be lower.
    for (auto& seen : probesSeen) seen = -1;
    std::atomic<bool> reading = true;
    std::vector<std::thread> readers;
    for (int reader = 0; reader < kReaders; ++reader) {
        readers.emplace_back([&, reader] {
            while (reading) {
                bool idle = true;
                // With two readers, one takes the even sessions and the other the odd ones, so no
                // client is read by both.
                for (int number = reader; number < kSessions; number += kReaders) {
                    for (const server::Response& frame : sessions[number]->collect().frames) {
                        idle = false;
                        MsgChatPush line;
                        if (frame.key != kChatPush || !line.ParseFromString(frame.payload)) continue;
                        // Lines without the prefix are passed over, since std::stoi below throws
                        // on text that is no number.
                        if (!line.msg().starts_with(kProbe)) continue;
                        // The time is stored before the number. The main thread reads them the
                        // other way round, so once it sees a probe's number, that probe's time is
                        // in place.
                        probeTimes[number] = steady_clock::now().time_since_epoch().count();
                        probesSeen[number] = std::stoi(line.msg().substr(std::strlen(kProbe)));
                    }
                }
                if (idle) std::this_thread::sleep_for(1ms);
            }
        });
    }
    std::vector<double> fanouts;
    bool lost = false;
    for (int probe = 0; probe < kLines; ++probe) {
        // Probes 0 and 100 both come from session 0, so each sender writes two of the 200 lines.
        const int sender = probe % kSenders;
        const auto start = steady_clock::now();
        sessions[sender]->write(sessions[sender]->frame(0, kSendChat, lineRequest(fmt::format("{}{}", kProbe, probe))));
        std::int64_t last = 0;
        // The sessions are awaited in order, but the readers have noted the times, so neither this
        // order nor the short sleeps enter the figure. If session 5 has the line after 8 ms and
        // session 900 after 6 ms, the result is 8.
        for (int other = 0; other < kSessions; ++other) {
            if (other == sender) continue;
            while (probesSeen[other] < probe) {
                // Patience counts from the sending and not from each session, so a lost line costs
                // ten seconds in all.
                if (steady_clock::now() > start + kPatience) break;
                std::this_thread::sleep_for(100us);
            }
            // The loop above ends on arrival as well as on timeout, so this tells the two apart.
            if (probesSeen[other] < probe) {
                lost = true;
                break;
            }
            last = std::max<std::int64_t>(last, probeTimes[other]);
        }
        if (lost) break;
        // The stored ticks come from steady_clock, as `start` does, so they can be turned back
        // into a time point and subtracted.
        fanouts.push_back(
            duration<double, std::milli>(steady_clock::time_point(steady_clock::duration(last)) - start).count());
        std::this_thread::sleep_for(10ms);
    }
    // A lost line is reported only after the joins, because destroying a std::thread that is still
    // joinable ends the program.
    reading = false;
    for (std::thread& reader : readers) reader.join();
    if (lost) throw std::runtime_error("a line of the world did not reach every session");
    report.addAtMost("fanout_ms_p99", percentile(fanouts, 0.99), 50);

    std::vector<double> changes;
    for (int count = 0; count < kTwoRoleChanges; ++count) {
        // Session 0 takes from role 1, session 1 from role 2, and so on up to session 499, so no
        // role is robbed more than once.
        WireClient& robber = *sessions[count % kSessions];
        MsgEscortRobRequest request;
        request.set_targetpid(ids[(count + 1) % kSessions]);
        const auto start = steady_clock::now();
        const auto answers = robber.ask(kEscortRob, request.SerializeAsString());
        changes.push_back(millisecondsSince(start));
        if (!answers.find(kEscortRob.reply)) throw std::runtime_error("a change of two roles had no reply");
    }
    report.addAtMost("two_role_ms_p99", percentile(changes, 0.99), 5);
}

}  // namespace qan::bench
