/*
 * Sets two ways of finding a price side by side. The shown price holds the level within its table,
 * so -1 costs as much as 0, and 1000 as much as 4. The charged price is not held in this way:
 * without settings, or without an entry for the level, there is none.
 */
#include "Fate/QNFateHuntCosts.h"

#include <gtest/gtest.h>

#include "PBGameSetting.pb.h"

namespace qan {
namespace {

TEST(FateHuntCosts, TheShownPriceStaysWithinTheTableForAnyLevel) {
    const struct {
        int level;
        int cost;
    } cases[] = {{-1, 8000}, {0, 8000}, {1, 10000}, {3, 40000}, {4, 60000}, {5, 60000}, {1000, 60000}};
    for (const auto& [level, cost] : cases) EXPECT_EQ(fateHuntShownCost(level), cost) << level;
}

TEST(FateHuntCosts, TheChargedPriceIsTheServersOrNothing) {
    EXPECT_EQ(fateHuntChargedCost(nullptr, 0), std::nullopt);

    protocol::GameSettingData settings;
    EXPECT_EQ(fateHuntChargedCost(&settings, 0), std::nullopt);
    for (const int cost : {9000, 11000, 21000}) settings.add_fatelevelcostmoney(cost);
    EXPECT_EQ(fateHuntChargedCost(&settings, 0), 9000);
    EXPECT_EQ(fateHuntChargedCost(&settings, 2), 21000);
    EXPECT_EQ(fateHuntChargedCost(&settings, 3), std::nullopt);
    EXPECT_EQ(fateHuntChargedCost(&settings, -1), std::nullopt);
}

}  // namespace
}  // namespace qan
