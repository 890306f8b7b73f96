/*
 * Empties the open slots of the role's first formation and, for a strong team, raises the hero's
 * level before putting a newly added pet into each.
 */
#include "support/ArenaTeams.h"

#include <limits>

#include "game/Player.h"
#include "game/Units.h"

namespace qan::test {
namespace {

/// The pet kinds tried, from 1, for one that the database has.
constexpr int kMostKinds = 40;

}  // namespace

void makeArenaTeam(server::Player& player, bool strong) {
    auto& slots = *player.role().mutable_snapshot()->mutable_formations(0)->mutable_petid();
    for (int& slot : slots) {
        if (slot >= 0) slot = server::kEmptySlot;
    }
    if (!strong) return;
    player.addExperience(std::numeric_limits<int>::max() / 2);
    for (int& slot : slots) {
        // The condition rereads the slot, so the search ends with the first kind that addPet
        // accepts.
        for (int kind = 1; slot == server::kEmptySlot && kind <= kMostKinds; ++kind) {
            if (const protocol::PetData* pet = player.addPet(kind, protocol::QUALITY_PURPLE, server::kHeroLevelCap)) {
                slot = pet->id();
            }
        }
    }
}

}  // namespace qan::test
