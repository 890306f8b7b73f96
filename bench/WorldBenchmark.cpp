#include "WorldBenchmark.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Benchmark.h"
#include "Commands.h"
#include "LocalServer.h"
#include "PBChat.pb.h"
#include "PBEscort.pb.h"
#include "PBPlayer.pb.h"
#include "PackageDir.h"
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
constexpr int kChatters = 100;
constexpr int kLines = 200;
constexpr int kTwoRoleChanges = 500;
constexpr int kLaterTimers = 100'000;
constexpr int kOverdueTimers = 1000;
constexpr int kVersionChecks = 500;
constexpr int kSessionsPerPeer = 50;
constexpr auto kChatPause = 500ms;  // Two lines a second, the limit.
constexpr int kTheft = 1;

double millisecondsSince(steady_clock::time_point start) {
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

/// The world's path for a line, as the chat rule takes it.
void chat(Call& call, const MsgChatRequest& request) {
    MsgChatPush line;
    line.set_src(call.session().roleId);
    line.set_dest(MSG_TYPE_WORLD);
    line.set_msg(request.msg());
    line.set_infoid(call.session().roleId);
    call.say(server::Channel::ofWorld(call.session().world), line);
}

/// A coin from another role, as a robbery takes it.
Reply<MsgEscortRobResponse> take(Call& call, const MsgEscortRobRequest& request) {
    std::optional<server::Player> other = call.otherPlayer(request.targetpid());
    if (!other) return std::nullopt;
    if (!other->spend(server::Purse::Money, kTheft)) return call.refuse("Nothing left.");
    call.player().add(server::Purse::Money, kTheft);
    MsgEscortRobResponse reply;
    reply.set_result(true);
    return reply;
}

void addBenchRules(server::RuleTable& rules) {
    rules.add(kSendChat, chat);
    rules.add(kEscortRob, take);
}

/// Gives the role's id.
int enter(WireClient& client, int number) {
    const int id =
        test::enterWorld(client, fmt::format("world{}", number), fmt::format("W{}", number), server::kFreshWorld).id();
    if (id == 0) throw std::runtime_error("a session could not log in");
    return id;
}

std::string lineRequest(const std::string& text) {
    MsgChatRequest line;
    line.set_dstid(MSG_TYPE_WORLD);
    line.set_msg(text);
    return line.SerializeAsString();
}

/// Whether a chat line with the text has come; reads what is there.
bool hasLine(WireClient& client, const std::string& text, std::vector<std::string>& seen) {
    for (const server::Response& frame : client.collect().frames) {
        MsgChatPush line;
        if (frame.key == kChatPush && line.ParseFromString(frame.payload)) seen.push_back(line.msg());
    }
    return std::ranges::find(seen, text) != seen.end();
}

/// 100,000 timers due tomorrow and 1,000 overdue, in a save of its own; then the time of a start.
double timedStart() {
    const test::TempDir folder;
    {
        std::string error;
        server::SaveFile file;
        if (!file.open(folder.path(), error)) throw std::runtime_error(error);
        server::WorldTables tables(file);
        const std::int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
        for (int count = 0; count < kLaterTimers + kOverdueTimers; ++count) {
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
    const auto server =
        server::LocalServer::start({.dataDir = folder.path(), .packageDir = server::defaultPackageDir()}, error);
    if (!server) throw std::runtime_error(error);
    const double time = millisecondsSince(start);
    std::size_t left = 0;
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
    report.addAtMost("timers_start_ms", timedStart(), 500);

    const test::TempDir folder;
    server::Limits limits;
    limits.connections = kSessions + kChatters + 64;
    limits.connectionsPerPeer = kSessionsPerPeer;
    std::string error;
    const auto server = server::LocalServer::start(
        {.dataDir = folder.path(), .packageDir = server::defaultPackageDir(), .limits = limits, .rules = addBenchRules},
        error);
    if (!server) throw std::runtime_error(error);
    std::vector<std::unique_ptr<WireClient>> sessions;
    std::vector<int> ids;
    for (int number = 0; number < kSessions; ++number) {
        sessions.push_back(std::make_unique<WireClient>(server->gatewayPort(), 1 + number / kSessionsPerPeer));
        ids.push_back(enter(*sessions.back(), number));
    }

    // A hundred sessions chat at their limit, on a thread of their own, from the start to the end.
    std::atomic<bool> chatting = true;
    std::thread chatters([&] {
        std::vector<std::unique_ptr<WireClient>> talkers;
        for (int number = 0; number < kChatters; ++number) {
            talkers.push_back(std::make_unique<WireClient>(server->gatewayPort(), 100 + number / kSessionsPerPeer));
            enter(*talkers.back(), kSessions + number);
        }
        for (int round = 0; chatting; ++round) {
            const auto next = steady_clock::now() + kChatPause;
            for (auto& talker : talkers) {
                talker->askAs(0, kSendChat, lineRequest(fmt::format("chatter {}", round)));
                talker->collect();
            }
            std::this_thread::sleep_until(next);
        }
    });

    std::vector<double> fanouts;
    std::vector<std::string> seen;
    for (int count = 0; count < kLines; ++count) {
        const int sender = count % kChatters;
        const std::string text = fmt::format("line {}", count);
        const auto start = steady_clock::now();
        sessions[sender]->askAs(0, kSendChat, lineRequest(text));
        for (int other = 0; other < kSessions; ++other) {
            if (other == sender) continue;
            seen.clear();
            while (!hasLine(*sessions[other], text, seen)) {
                if (!sessions[other]->isConnected()) throw std::runtime_error("a session was closed");
                std::this_thread::yield();
            }
        }
        fanouts.push_back(millisecondsSince(start));
        std::this_thread::sleep_for(10ms);
    }
    report.addAtMost("fanout_ms_p99", percentile(fanouts, 0.99), 50);

    std::vector<double> changes;
    for (int count = 0; count < kTwoRoleChanges; ++count) {
        WireClient& robber = *sessions[count % kSessions];
        MsgEscortRobRequest request;
        request.set_targetpid(ids[(count + 1) % kSessions]);
        const auto start = steady_clock::now();
        const auto answers = robber.ask(kEscortRob, request.SerializeAsString());
        changes.push_back(millisecondsSince(start));
        if (!answers.find(kEscortRob.reply)) throw std::runtime_error("a change of two roles had no reply");
    }
    report.addAtMost("two_role_ms_p99", percentile(changes, 0.99), 5);

    std::vector<double> checks;
    WireClient checker(server->gatewayPort(), 200);
    for (int count = 0; count < kVersionChecks; ++count) {
        const auto start = steady_clock::now();
        checker.ask(kVersionCheck);
        checks.push_back(millisecondsSince(start));
    }
    report.addAtMost("chatting.version_check_ms", percentile(checks, 0.99), 2);
    std::vector<double> heartbeats;
    for (int count = 0; count < kVersionChecks; ++count) {
        const auto start = steady_clock::now();
        sessions[kSessions - 1 - count % 100]->ask(kHeartbeat);
        heartbeats.push_back(millisecondsSince(start));
    }
    report.addAtMost("chatting.reply_ms_p99", percentile(heartbeats, 0.99), 20);
    chatting = false;
    chatters.join();
}

}  // namespace qan::bench
