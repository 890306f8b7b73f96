#pragma once

#include <functional>
#include <vector>

/// The arithmetic of feeding pets to a main pet: the level that it would reach, the food that the sort button picks,
/// and the steps by which the experience bar climbs afterwards. It knows no screen and no database.
namespace qan {

/// Where a pet stands on its way up.
struct PetGrowth {
    int level = 1;
    int curExp = 0;
    int lvlUpExp = 0;
};

/// The experience from a level to the next, for the main pet's quality.
using ExpOfLevel = std::function<int(int level)>;

/// What the eaten pets would make of the main pet. `percent` is the preview bar's share of the current level.
struct FeedingPreview {
    int level = 0;
    bool gainsLevel = false;
    float percent = 0;
};

FeedingPreview previewFeeding(const PetGrowth& pet, int gained, int maxLevel, const ExpOfLevel& expOf);

/// A share of a level in 0 to 1; a level that needs nothing is not begun.
float levelShare(int curExp, int lvlUpExp);

/// A pet that may be eaten, with the experience that it gives.
struct Food {
    int petId = 0;
    int experience = 0;
};

/// Takes the food in order until it covers `need`, or `most` pets are taken; at least one, when there is any.
std::vector<int> chooseFood(const std::vector<Food>& candidates, int need, int most);

/// One run of the experience bar, from one share to another, and the level that it reaches at its end (0 for none).
struct BarStep {
    float fromPercent = 0;
    float toPercent = 0;
    float seconds = 0;
    int reachedLevel = 0;
};

/// The bar climbs through every level gained in one second, each full level taking the same time; without a level
/// gained, it moves a tenth of a second for each whole level's width.
std::vector<BarStep> barSteps(const PetGrowth& before, const PetGrowth& after);

}  // namespace qan
