#pragma once

#include <string>
#include <vector>

#include "core/Subscription.h"
#include "scene/Scene.h"

namespace qan::test {

inline constexpr float kFrame = 1.0f / 30;

/// Moves the game on by whole frames, without drawing.
void stepFrames(int count = 1);
void stepSeconds(float seconds);

/// Puts a new, empty scene on stage.
Scene& openStage();

/// One finger, in window points, straight into the dispatcher. A drag takes a frame for each of its steps.
void tapAt(Vec2 point);
void dragBetween(Vec2 from, Vec2 to, int steps = 6);

/// Collects the errors that are logged while it lives.
class LoggedErrors {
public:
    LoggedErrors();

    /// The errors since the last call.
    std::vector<std::string> take();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    Subscription m_listening;
};

}  // namespace qan::test
