#include "FrameBeat.h"

#include <gmock/gmock.h>

namespace qan::shell {
namespace {

using namespace std::chrono_literals;
using Clock = FrameBeat::Clock;

constexpr float kThirtieth = 1.0f / 30;

TEST(FrameBeat, SleepsToTheNextBeatAndDoesNotMakeUpForALateFrame) {
    const Clock::time_point start{10s};
    FrameBeat beat(start);
    const auto afterStart = [&](Clock::time_point time) {
        return std::chrono::round<std::chrono::microseconds>(time - start);
    };

    // Quick frames: the loop sleeps to each beat, thirty a second.
    EXPECT_EQ(afterStart(beat.next(start + 2ms, kThirtieth)), 33'333us);
    EXPECT_EQ(afterStart(beat.next(start + 40ms, kThirtieth)), 66'667us);

    // A frame that ends after its beat is followed at once, and the beat starts again from there.
    EXPECT_EQ(afterStart(beat.next(start + 150ms, kThirtieth)), 150ms);
    EXPECT_EQ(afterStart(beat.next(start + 151ms, kThirtieth)), 183'333us);
}

}  // namespace
}  // namespace qan::shell
