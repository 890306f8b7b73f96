#pragma once

#include "scene/Scene.h"

namespace qan::test {

/// A frame of the game, which runs at 30 a second.
inline constexpr float kFrame = 1.0f / 30;

/// Moves the game on by whole frames, without drawing.
void stepFrames(int count = 1);
void stepSeconds(float seconds);

/// Puts a new, empty scene on stage.
Scene& openStage();

/// One finger, in window points, straight into the dispatcher. A drag takes a frame for each of its steps.
void tapAt(Vec2 point);
void dragBetween(Vec2 from, Vec2 to, int steps = 6);

}  // namespace qan::test
