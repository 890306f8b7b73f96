#pragma once

namespace qan {

/// What more cells for the item bag cost: the first ten bought take coins, the later ones diamonds.
struct QNBagCellPrice {
    int coins = 0;
    int diamonds = 0;

    /// Of the k-th cell bought, counted from 0.
    static QNBagCellPrice ofCell(int k);
    /// Of `count` cells, once `bought` have been bought.
    static QNBagCellPrice ofCells(int bought, int count);
};

}  // namespace qan
