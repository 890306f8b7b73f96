/*
 * Decides which pets a screen lists and in what order, what a pet is worth as food, and whether it
 * can evolve. `sortPetListDatas` first drops pets through `suits`, then grades the rest with
 * `calcPetOrderGrade` and sorts them, highest first. Grades are sums of bands wide enough for a
 * stronger criterion to outweigh a weaker one, so a changed weight can reorder whole groups.
 * Nothing is stored between calls; everything comes from the database and the lists passed in.
 */
#include "Data/PetFormulas.h"

#include <algorithm>
#include <cstdint>

#include "Data/QNArithmetic.h"
#include "Data/QNDatabase.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"

namespace qan {

using namespace protocol;
using model::PBPetInfo;

namespace {

// The value of `estar` that waives the second pet when evolving.
constexpr int kNoTwinNeeded = -1;

// Relies on the enum's order: careers numbered below `CAREER_FOOD` are the fighting ones.
bool fights(const PBPetInfo& info) {
    return info.career() < CAREER_FOOD;
}

// Each entry's id is matched against the quality and the first match counts. A missing table or
// quality gives 0.
int foodExp(const PBPetSwallowConfig* swallow, int quality) {
    if (!swallow) return 0;
    for (const PBAttribute& entry : swallow->expbookcfg()) {
        if (entry.id() == quality) return entry.value();
    }
    return 0;
}

bool suits(PetListPurpose purpose, const PetData& pet, const PBPetInfo& info) {
    const bool isFood = info.career() == CAREER_FOOD;
    const bool isMaterial = info.career() == CAREER_4;
    switch (purpose) {
        case PetListPurpose::Browse: return true;
        case PetListPurpose::Improve: return !isFood && !isMaterial;
        case PetListPurpose::Food: return fights(info) ? info.quality() <= QUALITY_BLUE : !isMaterial;
        case PetListPurpose::Evolve: return !isFood && !isMaterial && pet.star() < info.starmax();
        case PetListPurpose::AutoFood:
            // Automatic feeding asks for no choice pet by pet, so recommended pets and those in
            // battle are ruled out before anything else.
            if (info.recommond() || pet.onbattle()) return false;
            return fights(info) ? pet.quality() <= QUALITY_WHITE : isFood;
        case PetListPurpose::Formation: return fights(info);
    }
    return true;
}

// At quality 3 a fighter gets 230, a `CAREER_4` pet 170 and a food pet 70. Fighters run from the
// best quality down, the other two from the lowest up. The caller's 1 for a recommended pet is
// less than the quality step of 10, so it only decides within a quality.
int browseGrade(const PBPetInfo& info) {
    const int step = 10 * info.quality();
    if (fights(info)) return 200 + step;
    if (info.career() == CAREER_FOOD) return 100 - step;
    return info.career() == CAREER_4 ? 200 - step : 0;
}

// Being in battle adds 1000 and room to level adds 10. A fighter of quality 3 with both gets 100 +
// 300 + 1000 + 10 = 1410. Without a config the pet counts as unable to grow.
int improveGrade(const QNDatabase& database, const PetData& pet, const PBPetInfo& info) {
    const model::ConfigData* config = database.selectPetConfig(pet.star(), pet.quality());
    const bool canGrow = config && pet.level() != config->elevel();
    const int step = 100 * info.quality();
    return (fights(info) ? 100 + step : 1000 - step) + (pet.onbattle() ? 1000 : 0) + (canGrow ? 10 : 0);
}

}  // namespace

int calcExpProvide(const PBPetSwallowConfig* swallow, int level, int quality, int career) {
    if (career == CAREER_FOOD) return foodExp(swallow, quality);
    // Widened before multiplying, so a huge level is clamped instead of overflowing. At level 10
    // white gives 1000, green 1500 and any other valid quality 4000.
    if (quality == QUALITY_WHITE) return narrowed(int64_t{100} * level);
    if (quality == QUALITY_GREEN) return narrowed(int64_t{150} * level);
    return QualityCfg_IsValid(quality) ? narrowed(int64_t{300} * level + 1000) : 0;
}

EvolveState checkoutEvolveState(const QNDatabase& database, const OwnedPets& owned, const PetData& pet) {
    const model::ConfigData* config = database.selectPetConfig(pet.star(), pet.quality());
    // A pet without a config has no next step and is reported the same way as one whose level is
    // too low.
    if (!config || pet.level() < config->elevel()) return EvolveState::LevelTooLow;

    // The pet itself is in the owned list, so it is excluded by id; otherwise it could serve as
    // its own material.
    const auto isTwin = [&](const PetData& other) {
        return other.id() != pet.id() && other.dataid() == pet.dataid() && other.quality() == pet.quality() &&
               other.star() == config->estar();
    };
    const auto isBook = [&](const PetData& other) { return other.dataid() == config->ebookid(); };
    const bool hasTwin = config->estar() == kNoTwinNeeded || std::any_of(owned.begin(), owned.end(), isTwin);
    // Books are owned pets too, counted one by one by their data id. A required count of 0 is met
    // without any.
    const bool hasBooks = std::count_if(owned.begin(), owned.end(), isBook) >= config->ebookcnt();
    return hasTwin && hasBooks ? EvolveState::Ready : EvolveState::MaterialMissing;
}

int calcPetOrderGrade(const QNDatabase& database, const OwnedPets& owned, PetListPurpose purpose, const PetData& pet) {
    const PBPetInfo* info = database.selectPetInfo(pet.dataid(), pet.quality());
    // Pets unknown to the database get 0 here, and `sortPetListDatas` keeps them in the list.
    if (!info) return 0;

    const int quality = info->quality();
    const int recommended = info->recommond() ? 1 : 0;
    const bool isFood = info->career() == CAREER_FOOD;
    switch (purpose) {
        case PetListPurpose::Browse: return browseGrade(*info) + recommended;
        case PetListPurpose::Improve: return improveGrade(database, pet, *info) + recommended;
        // Food pets come first, and within each group the lowest quality: at quality 2 a food pet
        // gets 18 and any other 8.
        case PetListPurpose::Food: return (isFood ? 20 : 10) - quality;
        case PetListPurpose::Evolve: {
            const bool ready = checkoutEvolveState(database, owned, pet) == EvolveState::Ready;
            // Being ready outweighs a small difference in quality: a fighter of quality 3 gets 13
            // when ready and 3 when not.
            return (isFood ? 100 : 0) + (ready ? 10 : 0) + (fights(*info) ? quality : 10 - quality);
        }
        // The groups stand the other way round from `Food`: at equal quality, fighters are used up
        // before food pets.
        case PetListPurpose::AutoFood: return (fights(*info) ? 20 : 10) - pet.quality();
        case PetListPurpose::Formation: return narrowed(int64_t{100} * pet.quality() + 10 * recommended + pet.star());
    }
    return 0;
}

void sortPetListDatas(const QNDatabase& database, const OwnedPets& owned, std::vector<PetData>& pets,
                      PetListPurpose purpose) {
    std::erase_if(pets, [&](const PetData& pet) {
        const PBPetInfo* info = database.selectPetInfo(pet.dataid(), pet.quality());
        return info && !suits(purpose, pet, *info);
    });

    // Graded once, after the removal, so that `grades[i]` belongs to `pets[i]`; each exchange
    // below has to move both.
    std::vector<int> grades;
    for (const PetData& pet : pets) grades.push_back(calcPetOrderGrade(database, owned, purpose, pet));

    // These exchanges fix the order among equals, and with it which pets automatic feeding takes.
    for (size_t i = 0; i < pets.size(); ++i) {
        for (size_t j = i + 1; j < pets.size(); ++j) {
            // Equal grades are not exchanged with each other, yet the sort is not stable: A, B and
            // C graded 1, 1, 2 end as C, B, A. `std::stable_sort` would give C, A, B.
            if (grades[i] >= grades[j]) continue;
            std::swap(grades[i], grades[j]);
            pets[i].Swap(&pets[j]);
        }
    }
}

}  // namespace qan
