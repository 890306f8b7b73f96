/*
 * Checks the arithmetic behind feeding a pet: the level and bar that an amount of experience leads
 * to, the food picked to cover a need, and the steps in which the bar climbs. Plain values go in
 * and come out, so no client is set up. The cost of a level is handed over as a function, which
 * lets a test use a table of its own.
 */
#include "Baby/FeedingPlan.h"

#include <cmath>

#include <gmock/gmock.h>

namespace qan::test {
namespace {

using testing::ElementsAre;

/// Each level costs 100 times its number.
int expOf(int level) {
    return 100 * level;
}

TEST(FeedingPlan, PreviewsTheLevelThatTheFoodReachesButNeverPassesTheTop) {
    // The pet lacks 250 points. Leaving level 3 takes more than those 250, but the level after it
    // passes on the exact sum: 650 leaves 400, all of expOf(4), and gives 5, while 649 leaves 399
    // and stays at 4.
    const PetGrowth pet{.level = 3, .curExp = 50, .lvlUpExp = 300};
    struct Case {
        int gained;
        int maxLevel;
        int level;
        bool gainsLevel;
        float percent;
    };
    const Case cases[] = {
        {0, 10, 3, false, 50 * 100.0f / 300},
        {250, 10, 3, false, 100},  // exactly the rest of the level: a full bar, still level 3
        {251, 10, 4, true, 100},   // one point more
        {250 + 400, 10, 5, true, 100},
        {250 + 399, 10, 4, true, 100},
        {1'000'000, 10, 10, true, 100},
        {1'000'000, 4, 4, true, 100},
    };
    for (const Case& c : cases) {
        const FeedingPreview preview = previewFeeding(pet, c.gained, c.maxLevel, expOf);
        EXPECT_EQ(preview.level, c.level) << c.gained << " of " << c.maxLevel;
        EXPECT_EQ(preview.gainsLevel, c.gainsLevel) << c.gained;
        EXPECT_FLOAT_EQ(preview.percent, c.percent) << c.gained;
    }
}

TEST(FeedingPlan, AnEmptyTableOfExperienceNeitherDividesByZeroNorRunsAway) {
    const auto nothing = [](int) { return 0; };
    const FeedingPreview unknown = previewFeeding({.level = 5, .curExp = 0, .lvlUpExp = 0}, 0, 99, nothing);
    EXPECT_EQ(unknown.level, 5);
    EXPECT_EQ(unknown.percent, 0);
    // Levels that cost nothing must not be climbed in a loop: 500 points lift the pet to 6, not on
    // to the top at 99.
    const FeedingPreview fed = previewFeeding({.level = 5, .curExp = 0, .lvlUpExp = 0}, 500, 99, nothing);
    EXPECT_EQ(fed.level, 6);
    EXPECT_EQ(levelShare(30, 0), 0);
}

TEST(FeedingPlan, TheSortButtonTakesFoodUntilTheNeedIsCoveredOrSixAreTaken) {
    const std::vector<Food> food = {{1, 100}, {2, 300}, {3, 50}, {4, 50}, {5, 50}, {6, 50}, {7, 50}, {8, 50}};
    EXPECT_THAT(chooseFood(food, 400, 6), ElementsAre(1, 2));
    // The first two give 100 + 300 = 400, one short of 401, so a third is taken although it
    // overshoots by 49.
    EXPECT_THAT(chooseFood(food, 401, 6), ElementsAre(1, 2, 3));
    EXPECT_THAT(chooseFood(food, 100'000, 6), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(chooseFood(food, 0, 6), ElementsAre(1)) << "at least one";
    EXPECT_THAT(chooseFood({}, 100, 6), ElementsAre());
}

TEST(FeedingPlan, TheBarClimbsThroughEveryLevelGainedInOneSecond) {
    const std::vector<BarStep> three =
        barSteps({.level = 4, .curExp = 50, .lvlUpExp = 200}, {.level = 7, .curExp = 100, .lvlUpExp = 400});
    ASSERT_EQ(three.size(), 4u);
    std::vector<int> reached;
    float seconds = 0;
    for (const BarStep& step : three) {
        reached.push_back(step.reachedLevel);
        seconds += step.seconds;
    }
    EXPECT_THAT(reached, ElementsAre(5, 6, 7, 0));
    EXPECT_FLOAT_EQ(three[0].fromPercent, 25);
    EXPECT_FLOAT_EQ(three[0].toPercent, 100);
    EXPECT_FLOAT_EQ(three[0].seconds, 0.75f / 3);
    EXPECT_FLOAT_EQ(three[1].fromPercent, 0);
    EXPECT_FLOAT_EQ(three[3].toPercent, 25);
    // The time is shared out by distance: the bar runs 0.75, 1, 1 and 0.25 of its length, 3 in
    // all, so the steps add up to one second.
    EXPECT_FLOAT_EQ(seconds, (0.75f + 1 + 1 + 0.25f) / 3);

    const std::vector<BarStep> none =
        barSteps({.level = 4, .curExp = 50, .lvlUpExp = 200}, {.level = 4, .curExp = 150, .lvlUpExp = 200});
    ASSERT_EQ(none.size(), 1u);
    // With no level gained, a full bar would take a tenth of a second; 25 to 75 percent is half of
    // that, 0.05 seconds.
    EXPECT_FLOAT_EQ(none[0].seconds, 0.5f * 0.1f);
    EXPECT_EQ(none[0].reachedLevel, 0);

    // A level that needs nothing, at the top of the table, is no number to divide by.
    for (const BarStep& step : barSteps({.level = 9, .curExp = 10, .lvlUpExp = 0}, {.level = 10})) {
        EXPECT_FALSE(std::isnan(step.fromPercent) || std::isnan(step.toPercent) || std::isnan(step.seconds));
    }
}

}  // namespace
}  // namespace qan::test
