/*
 * Prices a hunt in two unconnected ways: a fixed table for display, which answers for whatever
 * level is given, and the server's settings for the charge, which may have no answer.
 */
#include "Fate/QNFateHuntCosts.h"

#include <algorithm>
#include <iterator>

#include "PBGameSetting.pb.h"

namespace qan {
namespace {

constexpr int kFateHuntLevelCost[] = {8000, 10000, 20000, 40000, 60000};

}  // namespace

int fateHuntShownCost(int level) {
    // Level 7 shows level 4's price, 60000, and level -1 shows 8000.
    return kFateHuntLevelCost[std::clamp(level, 0, static_cast<int>(std::size(kFateHuntLevelCost)) - 1)];
}

std::optional<int> fateHuntChargedCost(const protocol::GameSettingData* settings, int level) {
    if (!settings || level < 0 || level >= settings->fatelevelcostmoney_size()) return std::nullopt;
    return settings->fatelevelcostmoney(level);
}

}  // namespace qan
