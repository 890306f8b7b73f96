// Unpacks an update of 200 MB while the update screen goes on drawing to the shell's beat, and times the frames
// meanwhile; then times the version check's reply behind a flood of notices.

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "Benchmark.h"
#include "FrameBeat.h"
#include "Login/QNUpdate.h"
#include "PBNotify.pb.h"
#include "PBVersion.pb.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"
#include "support/OffscreenSurface.h"
#include "transport/Compression.h"
#include "transport/Framing.h"

namespace qan::bench {
namespace {

using State = QNUpdate::UpdateState;

constexpr int kFiles = 100;
constexpr std::size_t kFileBytes = std::size_t{2} << 20;
constexpr int kWords = 256;
constexpr double kMegabyte = 1 << 20;

/// Words of a few letters parted by blanks, as in texts and layouts: they pack to between a third and a quarter.
std::string wordsOf(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> words(kWords);
    for (std::string& word : words) {
        word.resize(3 + random() % 7);
        for (char& letter : word) letter = static_cast<char>('a' + random() % 26);
    }
    std::string text;
    text.reserve(size + 16);
    while (text.size() < size) text += words[random() % kWords] + ' ';
    text.resize(size);
    return text;
}

bool isUnpacking(const test::GameDriver& game) {
    const auto* update = game.find<QNUpdate>();
    return update && (update->state() == State::Extract || update->state() == State::DbExtract);
}

void run(Report& report) {
    test::GameDriver game;
    server::FileSet files;
    for (int file = 0; file < kFiles; ++file) {
        files[fmt::format("bench/words{}.plist", file)] = wordsOf(kFileBytes, file);
    }
    game.server().offerUpdate(2, files);
    report.add("archive_mb", static_cast<double>(server::zip(files).size()) / kMegabyte);

    // Every frame as the shell makes it: the step, the recording and the submission, then a sleep to the next beat.
    shell::FrameBeat beat(std::chrono::steady_clock::now());
    std::vector<double> framesMs;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point ended;
    game.setFrameWork([&] {
        game.surface().makeCurrent();
        Director& director = Director::sharedInstance();
        const bool unpacking = isUnpacking(game);
        const double frameMs = millisecondsOf([&] {
            director.step(test::kFrame);
            director.recordFrame();
            director.submitFrame();
            glFinish();
        });
        if (unpacking) {
            if (framesMs.empty()) started = std::chrono::steady_clock::now();
            framesMs.push_back(frameMs);
            ended = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_until(beat.next(std::chrono::steady_clock::now(), test::kFrame));
    });
    game.surface();
    game.launch();
    test::reachTitle(game);
    if (framesMs.empty()) throw std::runtime_error("No frame was drawn while the update was unpacked");

    report.addAtMost("worst_frame_ms", *std::ranges::max_element(framesMs), 33);
    report.add("frame_ms", median(framesMs));
    report.add("frames", static_cast<double>(framesMs.size()));
    report.add("unpack_ms", std::chrono::duration<double, std::milli>(ended - started).count());
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

/// The frames of that many notices of that type, each long enough for a dialog of its own.
std::string notices(int count, protocol::NotifyType type, const server::Request& request) {
    std::string frames;
    for (int notice = 0; notice < count; ++notice) {
        protocol::MsgNotify message;
        message.set_type(type);
        message.set_msg(fmt::format("Notice number {}", notice));
        frames +=
            server::encodeFrame({.key = kNotifyPush, .payload = message.SerializeAsString()}, request.destination);
    }
    return frames;
}

struct FloodTimes {
    /// From the flood's sending to the version check's reply applied.
    double untilReplyMs = 0;
    /// What the main thread spent on its frames meanwhile: the rest is the link's thread reading the frames.
    double mainThreadMs = 0;
    double worstFrameMs = 0;
};

/// The version check's reply behind that many notices of that type, with every frame drawn as the shell draws it.
FloodTimes noticeFlood(int count, protocol::NotifyType type) {
    test::GameDriver game;
    game.server().setSilent(true);
    game.surface();
    game.launch();
    game.waitUntil([&] { return !game.server().requests(kVersionCheck).empty(); });
    const server::Request request = game.server().requests(kVersionCheck).back();
    std::string flood = notices(count, type, request);
    flood += server::encodeFrame({.key = kVersionCheck.reply,
                                  .payload = protocol::MsgVersionCheckResponse().SerializeAsString(),
                                  .serial = request.serial},
                                 request.destination);
    FloodTimes times;
    const auto started = std::chrono::steady_clock::now();
    game.setFrameWork([&] {
        game.surface().makeCurrent();
        Director& director = Director::sharedInstance();
        const double frameMs = millisecondsOf([&] {
            director.step(test::kFrame);
            director.recordFrame();
            director.submitFrame();
        });
        times.mainThreadMs += frameMs;
        times.worstFrameMs = std::max(times.worstFrameMs, frameMs);
    });
    game.server().sendBytes(flood);
    game.waitUntil([&] {
        const auto* update = game.find<QNUpdate>();
        return !update || update->state() != State::Check;
    });
    times.untilReplyMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return times;
}

void runNoticeFloods(Report& report) {
    const struct {
        const char* name;
        int count;
        protocol::NotifyType type;
    } floods[] = {{"info_flood", 300'000, protocol::NOTIFY_INFO}, {"warning_flood", 3'000, protocol::NOTIFY_WARNING}};
    for (const auto& [name, count, type] : floods) {
        const FloodTimes times = noticeFlood(count, type);
        report.addAtMost(fmt::format("{}_main_ms", name), times.mainThreadMs, 500);
        report.add(fmt::format("{}_worst_frame_ms", name), times.worstFrameMs);
        report.add(fmt::format("{}_reply_ms", name), times.untilReplyMs);
    }
}

void runAll(Report& report) {
    run(report);
    runNoticeFloods(report);
}

const Benchmark kUpdate("update", runAll);

}  // namespace
}  // namespace qan::bench
