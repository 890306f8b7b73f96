/*
 * Runs goverForceAfterPutting on one fixed team of nine slots and compares the result with a total
 * worked out by hand, for pets that come from the bench, change slots, stay put or aim past the
 * end.
 */
#include "Team/FormationGover.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "Data/QNUnitCodes.h"

namespace qan::test {
namespace {

// Pets 7 and 8 stand in the team, 9 waits on the bench.
const std::vector<int> kTeam = {kSlotLocked, 7,          kSlotEmpty, kSlotEmpty, kSlotHero,
                                kSlotEmpty,  kSlotEmpty, 8,          kSlotLocked};
const std::map<int, int> kCosts = {{7, 10}, {8, 30}, {9, 25}};

// A pet id without a row in kCosts counts as 0.
int costOf(int petId) {
    const auto found = kCosts.find(petId);
    return found == kCosts.end() ? 0 : found->second;
}

TEST(FormationGover, CountsTheTeamAsItWillStand) {
    struct Case {
        const char* what;
        int pet;
        int slot;
        int gover;
    };
    // Slots are indices into kTeam: 7 stands in slot 1 and 8 in slot 7. Putting 9 into slot 7
    // therefore drops the 30 of pet 8 and leaves 10 + 25 = 35.
    const Case cases[] = {
        {"a pet from the bench into an empty slot joins the others", 9, 2, 10 + 30 + 25},
        {"a pet from the bench sends the slot's pet to the bench", 9, 7, 10 + 25},
        {"a pet of the team that moves to an empty slot is counted once", 7, 2, 10 + 30},
        {"two pets of the team that change places are both counted once", 7, 7, 10 + 30},
        {"a pet put back where it stands changes nothing", 8, 7, 10 + 30},
        {"a slot past the formation changes nothing", 9, 12, 10 + 30},
    };
    for (const Case& each : cases)
        EXPECT_EQ(goverForceAfterPutting(kTeam, each.pet, each.slot, costOf), each.gover) << each.what;
}

}  // namespace
}  // namespace qan::test
