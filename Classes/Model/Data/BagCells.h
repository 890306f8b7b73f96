#pragma once

#include <string>

namespace qan {

/// What more cells of a bag cost. The item bag and the fate bag price their cells alike.
struct QNCellPrice {
    int coins = 0;
    int diamonds = 0;
    bool operator==(const QNCellPrice&) const = default;
};

/// Of `count` cells from the cell `first` on, counted from 0: the first ten cost coins, the cells after them diamonds.
QNCellPrice priceOfCells(int first, int count);

/// Asks the player whether to pay that price for `count` cells, naming only the purses that it takes from.
std::string cellPriceQuestion(const QNCellPrice& price, int count);

}  // namespace qan
