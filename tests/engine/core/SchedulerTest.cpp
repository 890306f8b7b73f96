/*
 * Steps frames and checks when repeating timers, zero delays and tasks posted from another thread
 * run.
 */
#include "core/Scheduler.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/Stage.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(Scheduler, TimerFiresOneIntervalLaterWithTheScaledTimeAndMayCancelItself) {
    std::vector<float> calls;
    Timer timer = Scheduler::sharedInstance().every(0.25f, [&](float elapsed) {
        calls.push_back(elapsed);
        if (calls.size() == 2) timer.cancel();
    });
    // Seven frames fall short of 0.25 s and the eighth passes it, so the callback gets 8 frames of
    // time, not the bare interval. At triple speed three frames count as 9. The remaining frames
    // bring no third call, as the second one cancelled the timer.
    stepFrames(7);
    EXPECT_THAT(calls, ElementsAre());
    stepFrames(1);
    Scheduler::sharedInstance().setTimeScale(3);
    stepFrames(30);
    EXPECT_THAT(calls, ElementsAre(FloatNear(8 * kFrame, 1e-4f), FloatNear(9 * kFrame, 1e-4f)));
}

TEST(Scheduler, ZeroDelayFiresOnceInTheNextFrameEvenFromATimer) {
    int fired = 0;
    Timer second;
    const Timer first =
        Scheduler::sharedInstance().after(0, [&] { second = Scheduler::sharedInstance().after(0, [&] { ++fired; }); });
    stepFrames();
    EXPECT_EQ(fired, 0);
    stepFrames();
    EXPECT_EQ(fired, 1);
    stepFrames(3);
    EXPECT_EQ(fired, 1);
}

TEST(Scheduler, PostedTaskRunsOnTheMainThread) {
    std::thread::id ranOn;
    auto& scheduler = Scheduler::sharedInstance();
    // The join makes sure the task is posted before the frame is stepped. If it never ran, ranOn
    // would still name no thread and the check would fail.
    std::thread([&] { scheduler.post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    stepFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace qan::test
