#include "Team/FormationGover.h"

#include <algorithm>
#include <vector>

#include "Data/QNUnitCodes.h"

namespace qan {

int goverForceAfterPutting(std::span<const int> slots, int petId, int slot, const std::function<int(int)>& costOf) {
    std::vector<int> team(slots.begin(), slots.end());
    if (slot >= 0 && slot < std::ssize(team)) {
        const auto from = std::ranges::find(team, petId);
        if (from != team.end()) *from = team[slot];
        team[slot] = petId;
    }
    int sum = 0;
    for (const int code : team) {
        if (isPetId(code)) sum += costOf(code);
    }
    return sum;
}

}  // namespace qan
