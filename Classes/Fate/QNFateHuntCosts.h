#pragma once

#include <optional>

#include "PBForward.h"

/// What a hunt costs at each of its levels. The table shows a fixed price under its stars; what a hunt took is the
/// price that the server sent at login. A level that either table lacks, as from a newer server, is not guessed at.
namespace qan {

/// The price shown under the stars: that of the level, or of the nearest level that the table has.
int fateHuntShownCost(int level);

/// What the server charges for a hunt at that level; nothing without the settings or without an entry for it.
std::optional<int> fateHuntChargedCost(const protocol::GameSettingData* settings, int level);

}  // namespace qan
