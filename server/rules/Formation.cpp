// Who fights. The player has no screen to choose with, so the strongest pets on the bench take the empty slots.

#include <algorithm>

#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using protocol::PetData;

/// With the hero, five units.
constexpr int kMostPetsOnBattle = 4;

const PetData* strongestOnBench(const Snapshot& hero, const StaticData& data) {
    const PetData* strongest = nullptr;
    for (const PetData& pet : hero.petdata()) {
        const model::PBPetInfo* info = data.petInfo(pet.dataid(), pet.quality());
        const bool canFight = info && info->career() < protocol::CAREER_FOOD && !pet.onbattle();
        if (canFight && (!strongest || pet.fightpower() > strongest->fightpower())) strongest = &pet;
    }
    return strongest;
}

void fillEmptySlots(Call& call) {
    Player player = call.player();
    const Snapshot& hero = player.snapshot();
    for (int slot = 0; slot < hero.formations(0).petid_size(); ++slot) {
        if (hero.formations(0).petid(slot) != kEmptySlot) continue;
        if (std::ranges::count_if(hero.petdata(), &PetData::onbattle) >= kMostPetsOnBattle) return;
        if (const PetData* pet = strongestOnBench(hero, call.data())) player.placePet(pet->id(), slot);
    }
}

}  // namespace

void addFormationRules(RuleTable& rules) {
    rules.on(Moment::Changed, fillEmptySlots);
}

}  // namespace qan::server
