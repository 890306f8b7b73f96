#include "Bag/BagCellPrice.h"

namespace qan {
namespace {

constexpr int kCoinCells = 10;
constexpr int kCoinUnit = 10000;
constexpr int kDiamondStep = 5;

}  // namespace

QNBagCellPrice QNBagCellPrice::ofCell(int k) {
    if (k < kCoinCells) {
        const int square = (k + 1) * (k + 1);
        return {(square + static_cast<int>(square / 3.5)) * kCoinUnit, 0};
    }
    // Five diamonds for each of the first five, ten for each of the next five, and so on.
    const int beyond = k - (kCoinCells - 1);
    return {0, (beyond + kDiamondStep - 1) / kDiamondStep * kDiamondStep};
}

QNBagCellPrice QNBagCellPrice::ofCells(int bought, int count) {
    QNBagCellPrice total;
    for (int k = bought; k < bought + count; ++k) {
        const QNBagCellPrice price = ofCell(k);
        total.coins += price.coins;
        total.diamonds += price.diamonds;
    }
    return total;
}

}  // namespace qan
