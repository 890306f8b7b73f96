/*
 * Moves the clock and the director on together in fixed frames and hands touches to the
 * dispatcher, so tests run in game time and need not wait in real time.
 */
#include "support/Stage.h"

#include "core/Clock.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"

namespace qan::test {

void stepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Clock::sharedInstance().advance(kFrame);
        Director::sharedInstance().step(kFrame);
    }
}

void stepSeconds(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 15 frames, and 0.01 seconds are none.
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

Scene& openStage() {
    Director::sharedInstance().replaceScene(create<Scene>());
    stepFrames();
    return *Director::sharedInstance().runningScene();
}

void tapAt(Vec2 point) {
    TouchDispatcher::sharedInstance().dispatch(TouchPhase::Began, point);
    TouchDispatcher::sharedInstance().dispatch(TouchPhase::Ended, point);
}

void dragBetween(Vec2 from, Vec2 to, int steps) {
    auto& touches = TouchDispatcher::sharedInstance();
    touches.dispatch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        stepFrames();
        // With 6 steps the third move is halfway. The last one reaches `to`, so the finger lifts
        // without a jump.
        touches.dispatch(TouchPhase::Moved, mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    touches.dispatch(TouchPhase::Ended, to);
}

}  // namespace qan::test
