/*
 * Takes over the game driver's frame work, so that each frame it asks for is stepped, recorded,
 * submitted and timed here. While counting is on, a frame may enter the short list of the slowest,
 * and it joins the tallies of a scene if the given function names one. The reporting methods read
 * only what was gathered that way.
 */
#include "TimedPlay.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "Benchmark.h"
#include "UI/QNSceneManager.h"
#include "scene/Director.h"
#include "support/OffscreenSurface.h"
#include "support/Target.h"

namespace qan::bench {
namespace {

constexpr std::size_t kWorstFramesKept = 8;

}  // namespace

std::string shownScreen() {
    const QNSceneLayer* screen = runningScreen();
    if (!screen) return "no screen";
    std::string shown = test::className(typeid(*screen));
    if (const Node* popup = screen->getTopPopLayer()) shown += " under " + test::className(typeid(*popup));
    return shown;
}

using namespace std::chrono;

// The server keeps what the game's own keeps, so that the memory measured is the game's.
TimedPlay::TimedPlay(SceneOf sceneOf) : m_sceneOf(std::move(sceneOf)), m_game({}, test::GameDriver::Requests::Unkept) {
    m_game.setFrameWork([this] { frame(); });
}

void TimedPlay::keepToBeat(bool keeping) {
    // Asking again while a beat is kept starts it afresh from now.
    m_beat.reset();
    if (keeping) m_beat.emplace(steady_clock::now());
}

void TimedPlay::frame() {
    m_game.surface().makeCurrent();
    Director& director = Director::sharedInstance();
    const double gameMs = millisecondsOf([&] {
        director.step(test::kFrame);
        director.recordFrame();
    });
    const int drawCalls = director.renderer().statistics().drawCalls;
    const double drawMs = millisecondsOf([&] {
        director.submitFrame();
        // Without this wait the time could leave out drawing that GL has queued but not yet done.
        glFinish();
    });
    if (m_counting) {
        // Only the game's own work ranks a frame among the slowest; drawing time goes to the scene
        // alone.
        noteFrame(gameMs);
        if (const char* scene = m_sceneOf(m_game)) {
            SceneFrames& frames = m_scenes[scene];
            frames.gameMs.add(gameMs);
            frames.drawMs.add(drawMs);
            frames.drawCalls.add(drawCalls);
        }
    }
    // The sleep follows both measurements, so neither includes it.
    if (m_beat) std::this_thread::sleep_until(m_beat->next(steady_clock::now(), test::kFrame));
}

void TimedPlay::noteFrame(double ms) {
    // Frames that miss the list are numbered too, so a number is the frame's place among all that
    // counted.
    ++m_frames;
    if (m_worstFrames.size() == kWorstFramesKept && ms <= m_worstFrames.back().ms) return;
    if (m_worstFrames.size() == kWorstFramesKept) m_worstFrames.pop_back();
    // The list stays sorted, slowest first: with 9, 7 and 4 ms kept, a new 7 goes just before the
    // 4.
    const auto place = std::ranges::find_if(m_worstFrames, [ms](const SlowFrame& frame) { return frame.ms < ms; });
    m_worstFrames.insert(place, {ms, m_frames, shownScreen()});
}

std::string TimedPlay::describeWorstFrames() const {
    std::string described;
    for (const SlowFrame& frame : m_worstFrames) {
        described += fmt::format("{:.1f} ms in frame {} on {}\n", frame.ms, frame.number, frame.shown);
    }
    return described;
}

void TimedPlay::reportScene(Report& report, const std::string& scene) const {
    const auto found = m_scenes.find(scene);
    if (found == m_scenes.end()) throw std::runtime_error(fmt::format("No frame showed the {}", scene));
    const SceneFrames& frames = found->second;
    // About one frame in a hundred may take longer than 1 ms before this target is missed.
    report.addAtMost(fmt::format("{}.game_ms_p99", scene), frames.gameMs.percentile(0.99), 1);
    report.add(fmt::format("{}.game_ms", scene), frames.gameMs.median());
    report.add(fmt::format("{}.draw_ms", scene), frames.drawMs.median());
    report.addAtMost(fmt::format("{}.draw_calls", scene), frames.drawCalls.median(), 20);
}

}  // namespace qan::bench
