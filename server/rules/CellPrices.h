#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "game/Player.h"

namespace qan::server {

/// What the k-th cell bought for a bag costs, counted from 0: coins for the first ten, then diamonds.
struct CellPrice {
    int coins = 0;
    int diamonds = 0;

    static CellPrice of(int k) {
        if (k < 10) {
            const int square = (k + 1) * (k + 1);
            return {(square + static_cast<int>(square / 3.5)) * 10000, 0};
        }
        return {0, static_cast<int>(std::ceil((k - 9) / 5.0)) * 5};
    }

    /// Of `count` cells, from the `first`.
    static CellPrice ofCells(int first, int count) {
        CellPrice total;
        for (int k = first; k < first + count; ++k) {
            total.coins += of(k).coins;
            total.diamonds += of(k).diamonds;
        }
        return total;
    }
};

/// Takes the price of `count` cells from the `first` on, or says why it cannot, taking nothing.
inline std::optional<std::string> payForCells(Player& player, int first, int count) {
    const CellPrice price = CellPrice::ofCells(first, count);
    if (player.amount(Purse::Money) < price.coins) return "You need more coins.";
    if (player.amount(Purse::Diamonds) < price.diamonds) return "You need more diamonds.";
    if (!player.spend(Purse::Money, price.coins) || !player.spend(Purse::Diamonds, price.diamonds))
        return "You need more coins.";
    return std::nullopt;
}

}  // namespace qan::server
