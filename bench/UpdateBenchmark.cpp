// Unpacks an update of 200 MB while the update screen goes on drawing to the shell's beat, and times the frames
// meanwhile.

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
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"
#include "support/OffscreenSurface.h"
#include "transport/Compression.h"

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
    for (int file = 0; file < kFiles; ++file) files[fmt::format("bench/words{}.txt", file)] = wordsOf(kFileBytes, file);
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

const Benchmark kUpdate("update", run);

}  // namespace
}  // namespace qan::bench
