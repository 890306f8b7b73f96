/*
 * Prices bag cells one at a time and adds them up, keeping coins and diamonds apart because a
 * purchase may span both kinds. The question to the player is then chosen by which of the two sums
 * is above 0.
 */
#include "Data/BagCells.h"

#include "Localize/CoinText.h"
#include "Localize/Text.h"

namespace qan {
namespace {

constexpr int kCoinCells = 10;
constexpr int kCoinsPerStep = 10000;
constexpr int kCellsPerDiamondStep = 5;
constexpr int kDiamondsPerStep = 5;

QNCellPrice priceOfCell(int cell) {
    if (cell < kCoinCells) {
        // Counts the cell from 1. Cell 3 gives 16, plus 32 / 7 = 4, so 20 steps or 200000 coins.
        const int square = (cell + 1) * (cell + 1);
        // Two sevenths of the square, rounded down, on top of it.
        return {.coins = (square + square * 2 / 7) * kCoinsPerStep};
    }
    // Adding a full step before dividing makes the first group cost one step, not none: cells 10
    // to 14 cost 5 diamonds each, cells 15 to 19 cost 10.
    const int step = (cell - kCoinCells + kCellsPerDiamondStep) / kCellsPerDiamondStep;
    return {.diamonds = step * kDiamondsPerStep};
}

}  // namespace

QNCellPrice priceOfCells(int first, int count) {
    // Stays at zero when `count` is 0 or less. Three cells from cell 8 on cost 1040000 + 1280000
    // coins and 5 diamonds.
    QNCellPrice total;
    for (int cell = first; cell < first + count; ++cell) {
        const QNCellPrice price = priceOfCell(cell);
        total.coins += price.coins;
        total.diamonds += price.diamonds;
    }
    return total;
}

std::string cellPriceQuestion(const QNCellPrice& price, int count) {
    const std::string coins = groupDigits(price.coins);
    // Tested first, so a price of nothing at all is asked in coins.
    if (price.diamonds <= 0) return text("Item.OpenBagTip1", coins, count);
    if (price.coins <= 0) return text("Item.OpenBagTip3", groupDigits(price.diamonds), count);
    return text("Item.OpenBagTip2", coins, groupDigits(price.diamonds), count);
}

}  // namespace qan
