/*
 * Prices runs of bag cells with priceOfCells and compares the coins and diamonds it returns, for
 * runs inside either price range and for one that crosses from coins into diamonds.
 */
#include "Data/BagCells.h"

#include <gtest/gtest.h>

namespace qan {
namespace {

struct Purchase {
    int first;
    int count;
    QNCellPrice price;
};

TEST(BagCells, TheFirstTenCellsCostCoinsAndTheRestDiamondsInStepsOfFive) {
    // Cells count from 0, so four cells from 8 are two for coins, 1'040'000 + 1'280'000, and two
    // at 5 diamonds each.
    const Purchase purchases[] = {
        {0, 1, {.coins = 10'000}},
        // 100 and two sevenths of it, rounded down.
        {9, 1, {.coins = 1'280'000}},
        {8, 2, {.coins = 1'040'000 + 1'280'000}},
        {10, 5, {.diamonds = 25}},
        {10, 3, {.diamonds = 15}},
        {14, 2, {.diamonds = 5 + 10}},
        {8, 4, {.coins = 2'320'000, .diamonds = 10}},
        {19, 1, {.diamonds = 10}},
        {20, 1, {.diamonds = 15}},
        {5, 0, {}},
    };
    for (const auto& [first, count, price] : purchases) {
        const QNCellPrice asked = priceOfCells(first, count);
        EXPECT_EQ(asked.coins, price.coins) << count << " from " << first;
        EXPECT_EQ(asked.diamonds, price.diamonds) << count << " from " << first;
    }
}

}  // namespace
}  // namespace qan
