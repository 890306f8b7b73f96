#pragma once

#include <string>

namespace qan {

/// A talent at one of its levels.
struct QNSkillData {
    int id = 0;
    int level = 0;
    int maxLevel = 0;
    int iconId = 0;
    std::string name;
    std::string summary;      // Holds for every level.
    std::string description;  // Of this level.

    bool isSuper = false;  // Released with the awakening; empties the team's rage.
    bool isClose = false;  // Strikes at the target and throws no bullet.
    bool isArea = false;
    int ballId = 0;      // The item picture that it throws.
    int shake = 0;       // How hard a hit shakes the screen.
    std::string effect;  // The layout played on each hit, or over the area.

    /// The picture of the bullet.
    std::string getBallEffect() const { return "icon/item/itemImage_" + std::to_string(ballId) + ".png"; }
};

}  // namespace qan
