#include "Battle/BattleGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr int kLaneCount = 3;
constexpr int kLastRank = 2;
constexpr int kZPerLane = 10;
/// Where the player's last rank stands in each lane.
constexpr Vec2 kLaneStarts[kLaneCount] = {{120, 365}, {96, 265}, {60, 125}};
/// The nearest that a figure's feet come to the window's side: the widest figure, its ring under it included, stays
/// whole, which the back of the lowest lane alone would not.
constexpr float kNearestToTheSide = 75;

struct Place {
    int lane;
    int rank;
};

Place placeOf(int slot) {
    const int index = static_cast<int>(std::abs(int64_t{slot}) - 1);
    return {index % kLaneCount, index / kLaneCount};
}

}  // namespace

Vec2 calcPetPosition(int slot) {
    if (slot == 0) return {};
    const auto [lane, rank] = placeOf(slot);
    const float x =
        std::max(kLaneStarts[lane].x + static_cast<float>(kLastRank - rank) * kBattleUnitHorSpace, kNearestToTheSide);
    return {slot > 0 ? x : windowSize().width - x, kLaneStarts[lane].y};
}

int calcZOrder(int slot) {
    if (slot == 0) return 0;
    const auto [lane, rank] = placeOf(slot);
    return (lane + 1) * kZPerLane + rank;
}

}  // namespace qan
