/*
 * Runs the roulette by hand in steps of a fifth of a second and looks at when and where it stops.
 * start sets it spinning, answered brings the result of the call, and step returns true once it
 * has stopped. The answer may come before or after the least spinning time, be empty or name
 * nobody on the wheel; as long as none comes, the spinning goes on.
 */
#include "Escort/GoddessRoulette.h"

#include <gtest/gtest.h>

#include <functional>

namespace qan::test {
namespace {

constexpr float kStep = 0.2f;

/// Steps until the roulette stops, calling `during` before each step; gives the time that it took, or -1 when it ran
/// past `longest`.
float spin(GoddessRoulette& roulette, float longest, const std::function<void(float time)>& during = {}) {
    float time = 0;
    while (time <= longest) {
        if (during) during(time);
        // The time given back leaves out the stopping step itself, so a stop on the very first
        // step would give 0.
        if (roulette.step(kStep)) return time;
        time += kStep;
    }
    return -1;
}

TEST(GoddessRoulette, AnAnswerThatComesEarlyStillLetsItSpinThreeSecondsAndItStopsOnHerWithinTheFourth) {
    for (int quality = 0; quality < GoddessRoulette::kGoddesses; ++quality) {
        GoddessRoulette roulette;
        roulette.start();
        const float stopped = spin(roulette, 10, [&](float time) {
            // The first step past 0.9 comes at 1.0, far enough from the limit that rounding in the
            // summed time cannot move it. isWaiting keeps the answer from being given twice.
            if (time > 0.9f && roulette.isWaiting()) roulette.answered(quality);
        });
        EXPECT_GE(stopped, GoddessRoulette::kLeastSpin) << quality;
        EXPECT_LT(stopped, 4.0f) << quality;
        EXPECT_EQ(roulette.highlight(), quality);
        EXPECT_FALSE(roulette.isSpinning());
    }
}

TEST(GoddessRoulette, AnAnswerAtThreePointOneStopsOnHerWithinFourSeconds) {
    GoddessRoulette roulette;
    roulette.start();
    const float stopped = spin(roulette, 10, [&](float time) {
        if (time > 3.05f && roulette.isWaiting()) roulette.answered(2);
    });
    EXPECT_GE(stopped, 3.1f);
    EXPECT_LE(stopped, 4.0f);
    EXPECT_EQ(roulette.highlight(), 2);
}

TEST(GoddessRoulette, WithoutAGoddessToStopOnItStopsOnceThreeSecondsHavePassed) {
    const struct {
        const char* what;
        std::optional<int> answer;
    } cases[] = {
        {"a failed call, and none before", std::nullopt},
        {"a goddess that the five do not hold", 5},
        {"nor one below them", -1},
    };
    for (const auto& each : cases) {
        // A new roulette for each case, so there is no earlier goddess to fall back on.
        GoddessRoulette roulette;
        roulette.start();
        roulette.answered(each.answer);
        const float stopped = spin(roulette, 10);
        EXPECT_GE(stopped, GoddessRoulette::kLeastSpin) << each.what;
        EXPECT_LT(stopped, GoddessRoulette::kLeastSpin + kStep) << each.what;
    }
}

TEST(GoddessRoulette, AFailedCallAfterAnAnswerStopsOnTheGoddessBeforeAndAWaitNeverStops) {
    GoddessRoulette roulette;
    roulette.start();
    roulette.answered(3);
    ASSERT_GT(spin(roulette, 10), 0);
    roulette.start();
    roulette.answered(std::nullopt);
    ASSERT_GT(spin(roulette, 10), 0);
    EXPECT_EQ(roulette.highlight(), 3);

    // No answer follows this start, so the goddess kept from the spins before must not stop it.
    roulette.start();
    EXPECT_EQ(spin(roulette, 30), -1) << "it spins while the call is out";
    EXPECT_TRUE(roulette.isSpinning());
}

}  // namespace
}  // namespace qan::test
