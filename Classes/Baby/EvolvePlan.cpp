/*
 * Works out an evolution from the static data and the player's pets, changing neither.
 * `evolveMaterials` turns the pet's current step into a list of needs, and `chooseMaterials`
 * matches that list against the owned pets. `evolvedForm` is independent of both and computes the
 * figures of the next form. The first and the last look up the same kind and step and give an
 * empty result under the same conditions, so a pet without a next star has neither materials nor a
 * form.
 */
#include "Baby/EvolvePlan.h"

#include <algorithm>

#include "Data/QNAttributes.h"
#include "Data/QNDatabase.h"
#include "Data/QNGear.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"

namespace qan {

using namespace protocol;
using model::ConfigData;
using model::PBPetInfo;

namespace {

// Marks a step that asks for no twin. Star 0 is not such a mark: it would ask for a twin with no
// stars.
constexpr int kNoTwin = -1;
constexpr int kMagicMode = 1;

/// Growth shows physical attack where it has any, else magic.
int attackOf(const QNPetAttribute& grown) {
    // Growth of 0 physical and 30 magic gives 30; negative growth counts as 0.
    return std::max(0, grown.powerAtk > 0 ? grown.powerAtk : grown.magicAtk);
}

/// The server lets go of no pet in the team, nor of one that wears gear.
bool isBound(const PetData& pet) {
    return pet.onbattle() || wearsGear(pet);
}

}  // namespace

bool wearsGear(const PetData& pet) {
    return getFirstValidItem(pet.equips()).first != nullptr;
}

int shownAttack(const PBPetInfo* info, const PetData& pet) {
    // A pet whose kind is unknown shows its physical attack.
    const bool magic = info && info->atkmode() == kMagicMode;
    return getPropValue(pet.attrs(), magic ? kPropMagicAtk : kPropPowerAtk);
}

std::vector<QNPetEvolveMaterial> evolveMaterials(const QNDatabase& database, const PetData& pet) {
    const PBPetInfo* info = database.selectPetInfo(pet.dataid(), pet.quality());
    const ConfigData* step = database.selectPetConfig(pet.star(), pet.quality());
    if (!info || !step || pet.star() >= info->starmax()) return {};

    std::vector<QNPetEvolveMaterial> materials;
    if (step->estar() != kNoTwin) {
        materials.push_back({.dataId = pet.dataid(),
                             .quality = pet.quality(),
                             .star = step->estar(),
                             .figureId = info->ccbid(),
                             .need = 1});
    }
    // The step names the book by its kind alone, so the lookup takes any quality, and the quality
    // listed is that of the entry found.
    const PBPetInfo* book = database.selectPetInfo(step->ebookid(), QNDatabase::kAnyQuality);
    if (book && step->ebookcnt() > 0) {
        materials.push_back({.dataId = step->ebookid(),
                             .quality = book->quality(),
                             .figureId = book->ccbid(),
                             .need = step->ebookcnt(),
                             .isBook = true});
    }
    return materials;
}

QNMaterialChoice chooseMaterials(const std::vector<QNPetEvolveMaterial>& materials, const OwnedPets& owned,
                                 int evolvingId) {
    QNMaterialChoice choice;
    for (const QNPetEvolveMaterial& material : materials) {
        // A book matches by kind alone. A twin must also share quality and star and be another pet
        // than the one that evolves.
        const auto serves = [&](const PetData& pet) {
            if (pet.dataid() != material.dataId) return false;
            return material.isBook ||
                   (pet.id() != evolvingId && pet.quality() == material.quality && pet.star() == material.star);
        };
        int found = 0;
        int bound = 0;
        for (const PetData& pet : owned) {
            if (found == material.need) break;
            if (!serves(pet)) continue;
            // Counted but never chosen, so that the slot can say why it stays unfilled.
            if (isBound(pet)) {
                ++bound;
                continue;
            }
            choice.petIds.push_back(pet.id());
            ++found;
        }
        // With a need of 3, one free pet and one bound, the slots read Filled, Bound, Missing.
        // Surplus bound pets add no slots.
        for (int slot = 0; slot < material.need; ++slot) {
            const QNMaterialState state = slot < found           ? QNMaterialState::Filled
                                          : slot < found + bound ? QNMaterialState::Bound
                                                                 : QNMaterialState::Missing;
            choice.slots.push_back({material, state});
        }
        // One short material is enough to make the choice incomplete. An empty list of materials
        // leaves `complete` true, with no slots.
        if (found < material.need) choice.complete = false;
    }
    return choice;
}

std::optional<QNEvolvedForm> evolvedForm(const QNDatabase& database, const PetData& pet) {
    const PBPetInfo* info = database.selectPetInfo(pet.dataid(), pet.quality());
    const ConfigData* step = database.selectPetConfig(pet.star(), pet.quality());
    if (!info || !step || pet.star() >= info->starmax()) return std::nullopt;

    // Food skips to the last step of the next quality, and starts there at that step's top.
    const bool food = info->career() == CAREER_FOOD;
    const ConfigData* next = food ? database.getNextQualityMaxStarConfig(step) : database.getNextStarConfig(step);
    // A lookup that hands back the same step also means that there is no further one.
    if (!next || next == step) return std::nullopt;
    // The kind's entry depends on quality, so it is looked up again only when the step crosses
    // into another quality.
    const PBPetInfo* nextInfo =
        next->quality() == step->quality() ? info : database.selectPetInfo(pet.dataid(), next->quality());
    if (!nextInfo) return std::nullopt;

    // If the current step tops out at level 20 and the next at 30, the line reads 20/30, and for
    // food 30/30.
    QNEvolvedForm form{.info = nextInfo,
                       .star = next->star(),
                       .levelFrom = food ? next->elevel() : step->elevel(),
                       .levelTo = next->elevel()};
    const QNPetAttribute grownNext = database.selectGrowedAttri(form.levelFrom, next->quality(), nextInfo->growid(),
                                                                next->star(), nextInfo->recommond());
    const QNPetAttribute grownNow =
        database.selectGrowedAttri(pet.level(), step->quality(), info->growid(), step->star(), info->recommond());
    // Only the difference in growth is added, so whatever the pet has beyond its growth is kept:
    // 1200 HP with growth rising from 1000 to 1300 becomes 1500.
    form.hp = getPropValue(pet.attrs(), kPropHpMax) + grownNext.hp - grownNow.hp;
    form.attack = shownAttack(info, pet) + attackOf(grownNext) - attackOf(grownNow);
    return form;
}

}  // namespace qan
