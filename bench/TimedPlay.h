#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "FrameBeat.h"
#include "support/GameDriver.h"

namespace qan::bench {

/// What one kind of screen took, over its frames: times to the microsecond, and draw calls.
struct SceneFrames {
    static constexpr double kMicrosecond = 0.001;
    static constexpr double kCountedMs = 20;
    static constexpr double kCountedDrawCalls = 200;

    Tally gameMs{kMicrosecond, kCountedMs};
    Tally drawMs{kMicrosecond, kCountedMs};
    Tally drawCalls{1, kCountedDrawCalls};
};

class Report;

/// The running screen's class, and that of its top pop-up.
std::string shownScreen();

/// Every frame as the desktop shell makes it: the step and the recording, which are the game's own work, then the
/// submission, finished as the swap would finish it. Each frame counts for the scene that the given function names,
/// if it names one.
///
///     TimedPlay play([](const test::GameDriver& game) { return game.sees(...) ? "bag" : nullptr; });
class TimedPlay {
public:
    using SceneOf = std::function<const char*(const test::GameDriver&)>;

    explicit TimedPlay(SceneOf sceneOf);

    test::GameDriver& game() { return m_game; }

    /// Frames keep to the shell's beat instead of running as fast as they can.
    void keepToBeat(bool keeping);
    /// Whether the frames count for the worst one, and for their scenes.
    void count(bool counting) { m_counting = counting; }

    double worstFrameMs() const { return m_worstFrames.empty() ? 0 : m_worstFrames.front().ms; }
    /// The slowest frames that counted, with the screen and the pop-up that each showed, the slowest first.
    std::string describeWorstFrames() const;
    const std::map<std::string, SceneFrames>& scenes() const { return m_scenes; }
    /// The four figures of a scene: its frames' own work (99th percentile and median), their drawing and their draw
    /// calls, with the targets that every scene has. A scene without frames throws.
    void reportScene(Report& report, const std::string& scene) const;

private:
    /// One of the slowest frames.
    struct SlowFrame {
        double ms = 0;
        int number = 0;
        std::string shown;
    };

    void frame();
    void noteFrame(double ms);

    SceneOf m_sceneOf;
    test::GameDriver m_game;
    std::optional<shell::FrameBeat> m_beat;
    bool m_counting = false;
    int m_frames = 0;
    std::vector<SlowFrame> m_worstFrames;
    std::map<std::string, SceneFrames> m_scenes;
};

}  // namespace qan::bench
