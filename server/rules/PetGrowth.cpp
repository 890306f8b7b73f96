// Pets grow: they eat other pets, evolve into the next step with a twin and books, and answer the altars' call.

#include <algorithm>
#include <set>
#include <vector>

#include "PBPet.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

// Most pets that one feeding may take; swallow checks it against the length of the request's list.
constexpr int kMostEaten = 6;
/// Feeding costs a coin for every ten points of experience.
constexpr int kExperiencePerCoin = 10;
constexpr const char* kPrizeDescription = "Pets of every quality answer the call.";

// An equipment slot may be present but empty; a piece counts as worn only when its id is above 0.
bool wearsGear(const PetData& pet) {
    return std::ranges::any_of(pet.equips(), [](const ItemData& piece) { return piece.identifyid() > 0; });
}

/// What a pet gives when it is eaten: food by its quality, and others by their level and quality.
int experienceOf(const StaticData& data, const PetData& pet) {
    const model::PBPetInfo* info = data.petInfo(pet.dataid(), pet.quality());
    if (!info) return 0;
    // Food is worth the same at any level, as only its quality is looked up.
    if (info->career() == CAREER_FOOD) return data.foodExperience(pet.quality());
    switch (pet.quality()) {
        case QUALITY_WHITE: return 100 * pet.level();
        case QUALITY_GREEN: return 150 * pet.level();
        // Blue and better share one formula: level 10 gives 300 * 10 + 1000 = 4000, against 1500
        // for a green pet. A number that is no known quality gives nothing.
        default: return QualityCfg_IsValid(pet.quality()) ? 300 * pet.level() + 1000 : 0;
    }
}

/// The pets named, each once, if every one of them may be given up: not the one that gains, in no formation and
/// wearing nothing.
std::optional<std::vector<const PetData*>> offered(const Player& player, int keeper,
                                                   const google::protobuf::RepeatedField<int>& ids) {
    std::vector<const PetData*> pets;
    std::set<int> seen;
    for (int id : ids) {
        const PetData* pet = player.findPet(id);
        // One unfit id rejects the whole list. A repeated id is refused too, or the same pet would
        // be counted twice as food or material.
        if (!pet || id == keeper || !seen.insert(id).second || pet->onbattle() || wearsGear(*pet)) return std::nullopt;
        pets.push_back(pet);
    }
    // An empty request gives an empty list, not a refusal, so callers must check the number
    // themselves.
    return pets;
}

// All checks come first and the payment is the last of them, so a refused request removes no pet.
Reply<PBPetSwallowResponse> swallow(Call& call, const PBPetSwallowRequest& request) {
    Player player = call.player();
    const PetData* main = player.findPet(request.sourcepetid());
    if (!main) return call.refuse("That pet is not yours.");
    if (main->level() >= call.data().petLevelCap(main->star(), main->quality()))
        return call.refuse("This pet has reached its highest level. Evolve it to grow further.");
    const int count = request.targetpetids_size();
    const auto eaten = offered(player, main->id(), request.targetpetids());
    if (count < 1 || count > kMostEaten || !eaten) return call.refuse("Those pets cannot be eaten.");

    int experience = 0;
    // Summed before any pet is removed, because the list holds pointers to the pets themselves.
    for (const PetData* pet : *eaten) experience += experienceOf(call.data(), *pet);
    // The division rounds down: 1500 points cost 150 coins, and 1509 cost the same.
    if (!player.spend(Purse::Money, experience / kExperiencePerCoin)) return call.refuse("You need more coins.");

    PBPetSwallowResponse reply;
    for (int id : request.targetpetids()) {
        player.removePet(id);
        reply.add_swallowedids(id);
    }
    player.addPetExperience(request.sourcepetid(), experience);
    reply.set_result(true);
    return reply;
}

// Looks up the pet's present step and the one after it, checks level and materials against the
// present step, then takes the payment and the materials and moves the pet to the next step.
Reply<PBPetEvolutionResponse> evolve(Call& call, const PBPetEvolutionRequest& request) {
    Player player = call.player();
    const PetData* main = player.findPet(request.sourcepetid());
    if (!main) return call.refuse("That pet is not yours.");
    const model::PBPetInfo* info = call.data().petInfo(main->dataid(), main->quality());
    const model::ConfigData* step = call.data().petStep(main->star(), main->quality());
    const model::ConfigData* next = step ? call.data().nextPetStep(*step) : nullptr;
    // Evolution ends when there is no next step, when the kind has reached its own star limit, or
    // when the kind does not exist in the next quality.
    if (!info || !next || main->star() >= info->starmax() || !call.data().petInfo(main->dataid(), next->quality()))
        return call.refuse("This pet cannot evolve any further.");
    // `step` cannot be null here, since `next` is only looked up when it is set.
    if (main->level() < step->elevel()) return call.refuse("This pet must reach a higher level first.");

    // The materials: the twin first when one is needed, then the books, in any order but in those numbers.
    const auto materials = offered(player, main->id(), request.targetpetids());
    // In the step's data, -1 marks a twin or a book that is not needed.
    const bool needsTwin = step->estar() != -1;
    const int books = step->ebookid() == -1 ? 0 : step->ebookcnt();
    // The twin's star is compared with the step's figure, not with the star of the pet that
    // evolves.
    const auto isTwin = [&](const PetData* pet) {
        return pet->dataid() == main->dataid() && pet->quality() == main->quality() && pet->star() == step->estar();
    };
    // A book is known by its kind alone; its quality and level do not matter.
    const auto isBook = [&](const PetData* pet) { return pet->dataid() == step->ebookid(); };
    // The size check catches strays: for a twin and two books, a list of those three and one other
    // pet has the right counts but four entries, and is refused.
    if (!materials || std::ranges::count_if(*materials, isBook) != books ||
        (needsTwin ? std::ranges::count_if(*materials, isTwin) != 1 : false) ||
        static_cast<int>(materials->size()) != books + (needsTwin ? 1 : 0))
        return call.refuse("The materials are not right for this evolution.");
    if (!player.spend(Purse::Money, step->emoney())) return call.refuse("You need more coins.");

    for (int id : request.targetpetids()) player.removePet(id);
    player.evolvePet(main->id(), next->star(), next->quality());
    PBPetEvolutionResponse reply;
    reply.set_result(true);
    return reply;
}

/// The altar's element decides the kinds; the odds decide the quality.
bool isOpenAltar(const Player& player, EnergyCfg energy) {
    switch (energy) {
        case ENERGY_FIRE: return player.isOpen(Function::FireSummon);
        case ENERGY_GRASS: return player.isOpen(Function::GrassSummon);
        case ENERGY_WATER: return player.isOpen(Function::WaterSummon);
    }
    // A value outside the three elements counts as a closed altar.
    return false;
}

// Draws by weight: the roll goes down by each weight in turn, and the quality that brings it to 0
// or less wins. With weights 70, 25 and 5, a roll of 80 leaves 10 after the first and -15 after
// the second, so the second is drawn.
int drawQuality(Call& call) {
    const auto& odds = call.data().summonOdds();
    int total = 0;
    for (const auto& [quality, weight] : odds) total += weight;
    // With no odds at all the total is 0; the floor of 1 keeps the range valid, and the draw ends
    // as white.
    int roll = call.random(1, std::max(total, 1));
    for (const auto& [quality, weight] : odds) {
        if ((roll -= weight) <= 0) return quality;
    }
    return QUALITY_WHITE;
}

Reply<MsgPetSummonResponse> summon(Call& call, const MsgPetSummonRequest& request) {
    Player player = call.player();
    const auto& offers = call.data().summonOffers();
    // The number of calls must match an offer exactly, and that offer sets the price.
    const auto offer = std::ranges::find(offers, request.times(), &StaticData::SummonOffer::times);
    if (offer == offers.end()) return call.refuse("The altar answers one call or ten.");
    // An element that this server does not know is parsed as none at all, not as the first altar's.
    if (!request.has_energy()) return call.refuse("Choose an altar to call at.");
    if (!isOpenAltar(player, request.energy())) return call.refuse("This altar is not open yet.");
    // Room is needed for the whole offer: with a population of 30, ten calls are allowed at 20
    // pets and refused at 21.
    if (player.snapshot().petdata_size() > player.snapshot().population() - offer->times)
        return call.refuse("Your pet house has no room for so many. Feed some pets to others to make room.");
    const std::vector<int>& kinds = call.data().summonPool(request.energy());
    // Checked before the diamonds are spent; the draw below also needs at least one kind to index.
    if (kinds.empty()) return call.refuse("This altar is silent.");
    if (!player.spend(Purse::Diamonds, offer->cost)) return call.refuse("You need more diamonds.");

    MsgPetSummonResponse reply;
    for (int n = 0; n < offer->times; ++n) {
        // Kind and quality are drawn anew for each call, and every kind in the pool is as likely
        // as another if the numbers are drawn evenly.
        const int kind = kinds[call.random(0, static_cast<int>(kinds.size()) - 1)];
        if (const PetData* pet = player.addPet(kind, drawQuality(call), 1, false)) *reply.add_pet() = *pet;
    }
    reply.set_result(true);
    return reply;
}

/// The altars show the kinds that they call, at their finest.
void tellOfAltarsAndFood(Call& call) {
    PBPetSummonConfig altars;
    for (const StaticData::SummonOffer& offer : call.data().summonOffers()) {
        PBPetSummonConfigData& entry = *altars.add_configs();
        entry.set_times(offer.times);
        entry.set_cost(offer.cost);
        entry.set_desc(offer.desc);
    }
    altars.set_prizedesc(kPrizeDescription);
    // Each element has its own list in the message, filled from the same pools that summon draws
    // from, so what is shown matches what can come.
    for (int kind : call.data().summonPool(ENERGY_FIRE)) altars.add_showpets(kind);
    for (int kind : call.data().summonPool(ENERGY_WATER)) altars.add_showpetswater(kind);
    for (int kind : call.data().summonPool(ENERGY_GRASS)) altars.add_showpetsgrass(kind);
    call.push(kPetSummonConfigPush, altars);

    PBPetSwallowConfig food;
    // Sends the same table that experienceOf reads for food.
    for (const auto& [quality, experience] : call.data().foodExperience()) {
        PBAttribute& entry = *food.add_expbookcfg();
        entry.set_id(quality);
        entry.set_value(experience);
    }
    call.push(kPetSwallowConfigPush, food);
}

}  // namespace

// The three requests are answered on demand, while the settings for altars and food are pushed at
// each login.
void addPetGrowthRules(RuleTable& rules) {
    rules.add(kPetSwallow, swallow);
    rules.add(kPetEvolution, evolve);
    rules.add(kPetSummon, summon);
    rules.on(Moment::LoggedIn, tellOfAltarsAndFood);
}

}  // namespace qan::server
