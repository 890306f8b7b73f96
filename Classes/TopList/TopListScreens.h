#pragma once

#include "UI/Screens.h"

/// What other features know of the leaderboards, which they open through the table of screens.
namespace qan {

/// The board that the server chooses, and the arena's.
inline constexpr int kAnyBoard = -1;
inline constexpr int kArenaBoard = 4;

/// For `QNScreenId::RankList`: the board to open at.
///
///     openScreen<QNScreenId::RankList>(QNRankListEntry{kArenaBoard});
struct QNRankListEntry {
    int rankType = kAnyBoard;
};

template <>
struct QNScreenArgument<QNScreenId::RankList> {
    using type = QNRankListEntry;
};

}  // namespace qan
