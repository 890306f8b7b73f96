/*
 * Computes feeding results from plain numbers, with no state kept between calls. `levelShare` is
 * the common measure: the preview and the bar's steps both turn experience into a share through
 * it, so a level without a price counts as empty in both.
 */
#include "Baby/FeedingPlan.h"

#include <algorithm>

namespace qan {

FeedingPreview previewFeeding(const PetGrowth& pet, int gained, int maxLevel, const ExpOfLevel& expOf) {
    const int total = gained + pet.curExp;
    if (total <= pet.lvlUpExp) return {.level = pet.level, .percent = levelShare(total, pet.lvlUpExp) * 100};

    // At level 5 with 80 of 100, a gain of 250 leaves 230 for level 6. If that costs 120, level 7
    // is reached with 110 left, and a cost of 150 stops there.
    int level = pet.level + 1;
    int rest = total - pet.lvlUpExp;
    while (level < maxLevel) {
        const int need = expOf(level);
        // A level that the table gives no price stops the preview: the server alone knows what it costs.
        if (need <= 0 || rest < need) break;
        ++level;
        rest -= need;
    }
    // The first level is added before the loop checks the top, so the result is capped here.
    return {.level = std::min(level, maxLevel), .gainsLevel = true, .percent = 100};
}

float levelShare(int curExp, int lvlUpExp) {
    if (lvlUpExp <= 0) return 0;
    return std::clamp(static_cast<float>(curExp) / static_cast<float>(lvlUpExp), 0.0f, 1.0f);
}

std::vector<int> chooseFood(const std::vector<Food>& candidates, int need, int most) {
    std::vector<int> chosen;
    int sum = 0;
    for (const Food& food : candidates) {
        if (static_cast<int>(chosen.size()) >= most) break;
        chosen.push_back(food.petId);
        sum += food.experience;
        // Tested after the pet is taken, so the one that crosses `need` is included.
        if (sum >= need) break;
    }
    return chosen;
}

std::vector<BarStep> barSteps(const PetGrowth& before, const PetGrowth& after) {
    const float r0 = levelShare(before.curExp, before.lvlUpExp);
    const float r1 = levelShare(after.curExp, after.lvlUpExp);
    const int gained = after.level - before.level;
    if (gained < 1) return {{r0 * 100, r1 * 100, std::max(r1 - r0, 0.0f) * 0.1f, 0}};

    const float step = 1.0f / static_cast<float>(gained);
    std::vector<BarStep> steps;
    // From half a level with two gained, the runs are 50 to 100 in 0.25 seconds and 0 to 100 in
    // 0.5; the last run then climbs to the new share.
    for (int i = 0; i < gained; ++i) {
        const float from = i == 0 ? r0 : 0;
        steps.push_back({from * 100, 100, (1 - from) * step, before.level + i + 1});
    }
    steps.push_back({0, r1 * 100, r1 * step, 0});
    return steps;
}

}  // namespace qan
