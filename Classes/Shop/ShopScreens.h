#pragma once

#include "UI/Screens.h"

/// What other features know of the shop, which they open through the table of screens.
namespace qan {

/// The counter that the server offers when it is asked for no particular one, and the VIP goods.
inline constexpr int kAnyShop = -1;
inline constexpr int kVipShop = -2;
/// The counter of gear.
inline constexpr int kGearShop = 1;

/// For `QNScreenId::Shop`: the counter to open at, which the server maps to one of its own.
///
///     openScreen<QNScreenId::Shop>(QNShopEntry{kVipShop});
struct QNShopEntry {
    int shopIndex = kAnyShop;
};

template <>
struct QNScreenArgument<QNScreenId::Shop> {
    using type = QNShopEntry;
};

}  // namespace qan
