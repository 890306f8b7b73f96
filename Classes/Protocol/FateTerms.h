#pragma once

/// The terms of the fate hunt that the game shows and the server keeps, written once for both: the VIP levels that
/// open the automatic hunt and the lock of the top level, and what a fate sells for.
namespace qan {

inline constexpr int kFateAutoHuntVip = 5;
inline constexpr int kFateLockVip = 7;
/// A fate sells for this many coins for each step of quality and each level.
inline constexpr int kFateCoinsPerQualityAndLevel = 500;

/// The coins that a fate of that quality (0 for the plainest) and level fetches.
constexpr int fateSellPrice(int quality, int level) {
    return kFateCoinsPerQualityAndLevel * (quality + 1) * level;
}

}  // namespace qan
