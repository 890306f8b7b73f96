// Who fights. The player has no screen to choose with, so the strongest pets on the bench take the empty slots,
// and relieve those whom they outclass.

#include <algorithm>
#include <limits>

#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using protocol::PetData;

/// With the hero, five units.
constexpr int kMostPetsOnBattle = 4;
/// In fighting power. An old friend does not make way for a newcomer who is only a little stronger.
constexpr int kOutclassBy = 80;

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

void relieveTheWeakest(Call& call) {
    Player player = call.player();
    const auto& slots = player.snapshot().formations(0).petid();
    const auto strength = [&](int id) {
        const PetData* pet = player.findPet(id);
        return pet ? pet->fightpower() : std::numeric_limits<int>::max();
    };
    while (const PetData* pet = strongestOnBench(player.snapshot(), call.data())) {
        const auto weakest = std::ranges::min_element(slots, {}, strength);
        if (pet->fightpower() - kOutclassBy <= strength(*weakest)) return;
        player.placePet(pet->id(), static_cast<int>(weakest - slots.begin()));
    }
}

}  // namespace

void addFormationRules(RuleTable& rules) {
    rules.on(Moment::Changed, fillEmptySlots);
    rules.on(Moment::Changed, relieveTheWeakest);
}

}  // namespace qan::server
