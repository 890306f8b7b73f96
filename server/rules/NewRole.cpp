// What a role starts with, on either world.

#include <algorithm>
#include <array>
#include <vector>

#include "game/Call.h"
#include "rules/Power.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The level at which each slot of the 3 x 3 formation opens. The hero stands in the middle.
constexpr std::array kSlotLevels = {3, 1, 6, 15, 1, 20, 25, 1, 30};
constexpr int kHeroPlace = 4;

/// The bag's cells at first, and how many it may grow to; a veteran's holds one of everything.
constexpr int kBagSize = 40;
constexpr int kVeteranBagSize = 80;
constexpr int kBagMost = 120;
/// The fate bag opens 8 of its 20 cells at first, and a veteran's 16, with room for one of every fate.
constexpr int kFateBagSize = 8;
constexpr int kVeteranFateBagSize = 16;
/// No instance opens for a player whose pets fill the population; more can be bought. A veteran's house has room for
/// many seasons of stages.
constexpr int kPopulation = 30;
constexpr int kVeteranPopulation = 150;

constexpr int kFireStarter = 1;
constexpr int kWaterStarter = 17;
constexpr int kFightingKinds = 24;
/// A veteran can take the fire starter to the top: a twin for each of its last two steps, the books of both, and food
/// enough for the levels between them.
constexpr int kBook = 32;
constexpr int kFood = 31;
constexpr int kVeteranBooks = 6;
constexpr int kVeteranMeals = 8;
constexpr int kVeteranLevel = 40;
/// How many of a veteran's pets come dressed, with gear of three tiers and fates of every quality.
constexpr int kDressedPets = 22;
constexpr int kFirstGear = 100;
constexpr int kGearTiers = 3;
constexpr int kGearParts = 8;
constexpr int kFirstFate = 501;
constexpr int kFateKinds = 12;
constexpr int kLevelsPerFateSlot = 10;

struct Posture {
    const char* name;
    std::array<int, 2> baseTalents;
    std::array<int, 2> superTalents;
    std::array<int, 2> passiveTalents;
};

constexpr std::array kPostures = {
    Posture{"Warrior", {5, 6}, {7, 8}, {21, 22}},
    Posture{"Assassin", {9, 10}, {11, 12}, {23, 24}},
    Posture{"Wizard", {13, 14}, {15, 16}, {25, 26}},
};

/// A beginner opens the second super talent of a posture later, and is told when.
constexpr const char* kSecondSuperTalentOpens = "Opens at level 15.";

void addTalents(google::protobuf::RepeatedPtrField<TalentData>& list, const std::array<int, 2>& ids,
                bool secondOpen = true) {
    for (int id : ids) {
        TalentData& talent = *list.Add();
        talent.set_id(id);
        talent.set_level(1);
        talent.set_open(list.size() == 1 || secondOpen);
        if (!talent.open()) talent.set_opencondition(kSecondSuperTalentOpens);
    }
}

void addPostures(Snapshot& hero, bool allOpen) {
    for (const Posture& posture : kPostures) {
        const int id = hero.posturedata_size();
        PostureData& data = *hero.add_posturedata();
        data.set_id(id);
        data.set_name(posture.name);
        data.set_current(id == 0);
        data.set_open(id == 0 || allOpen);
        data.set_supertalentid(posture.superTalents.front());
        addTalents(*data.mutable_basetalent(), posture.baseTalents);
        addTalents(*data.mutable_supertalent(), posture.superTalents, allOpen);
        addTalents(*data.mutable_passivetalent(), posture.passiveTalents);
    }
}

void addFormation(Snapshot& hero) {
    FormationData& formation = *hero.add_formations();
    formation.set_level(1);
    for (int level : kSlotLevels) {
        hero.mutable_formationmodel()->add_level(level);
        formation.add_petid(kLockedSlot);
    }
    formation.set_petid(kHeroPlace, kHeroSlot);
}

void furnishBeginner(Player player) {
    player.add(Purse::Money, 1000);
    player.add(Purse::Diamonds, 50);
    player.set(Standing::Leadership, 30);
    player.addPet(kFireStarter);
    player.addPet(kWaterStarter);
}

/// The newest copy in the bag, which `addItem` and `addFate` put last.
int newest(const auto& bag) {
    return bag.empty() ? 0 : bag.rbegin()->identifyid();
}

void dress(Player player, int owner, const std::vector<int>& gear, const std::vector<int>& fates) {
    for (int id : gear) {
        player.addItem(id);
        player.putOnEquipment(owner, id % 100, newest(player.snapshot().bagitems()));
    }
    const std::size_t openSlots = player.levelOf(owner) / kLevelsPerFateSlot;
    for (std::size_t slot = 0; slot < std::min(fates.size(), openSlots); ++slot) {
        player.addFate(fates[slot]);
        player.putOnFate(owner, static_cast<int>(slot), newest(player.snapshot().fatesinbag()));
    }
}

/// The hero wears the best of everything; the pets wear a little of each tier, and two fates.
void dressVeterans(Player player) {
    std::vector<int> heroGear;
    for (int part = 0; part < kGearParts; ++part) heroGear.push_back(kFirstGear * kGearTiers + part);
    dress(player, kHeroOwner, heroGear, {kFirstFate + 10, kFirstFate + 11, kFirstFate + 8, kFirstFate + 9});

    std::vector<int> pets;
    for (const PetData& pet : player.snapshot().petdata()) pets.push_back(pet.id());
    for (int i = 0; i < std::min<int>(kDressedPets, static_cast<int>(pets.size())); ++i) {
        const int tier = 1 + i % kGearTiers;
        const std::vector gear = {kFirstGear * tier + i % kGearParts, kFirstGear * tier + (i + 3) % kGearParts};
        dress(player, pets[i], gear, {kFirstFate + i % kFateKinds, kFirstFate + (i + 5) % kFateKinds});
    }
}

void furnishVeteran(Player player, const StaticData& data) {
    player.add(Purse::Money, 2'500'000);
    player.add(Purse::Diamonds, 9000);
    for (Purse purse : {Purse::Credit, Purse::HuntDebris, Purse::Feats, Purse::Metal}) player.add(purse, 5000);
    player.add(Purse::Aule, 12);
    player.set(Standing::VipLevel, 3);
    player.add(Purse::TotalCharge, 1000);  // What VIP level 3 takes.
    player.set(Standing::TalentPoints, kVeteranLevel - 1);
    player.set(Standing::Leadership, 200);

    // One of each kind, from green to yellow in turn.
    for (int id = 1; id <= kFightingKinds; ++id) player.addPet(id, QUALITY_GREEN + id % QUALITY_YELLOW, kVeteranLevel);
    for (int quality : {QUALITY_BLUE, QUALITY_PURPLE}) player.addPet(kFireStarter, quality, kVeteranLevel);
    for (int n = 0; n < kVeteranBooks; ++n) player.addPet(kBook);
    for (int n = 0; n < kVeteranMeals; ++n) player.addPet(kFood, QUALITY_YELLOW);
    for (const auto& [id, item] : data.items()) player.addItem(id, std::clamp(item.model.stack(), 1, 10));
    for (const auto& entry : data.fates()) player.addFate(entry.first);
    dressVeterans(player);
}

void furnish(Call& call) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    hero.set_level(player.isVeteran() ? kVeteranLevel : 1);
    hero.set_bagopen(player.isVeteran() ? kVeteranBagSize : kBagSize);
    hero.set_bagmax(kBagMost);
    hero.set_sellbagcnt(kBagMost - hero.bagopen());
    hero.set_fatebagamount(player.isVeteran() ? kVeteranFateBagSize : kFateBagSize);
    hero.set_population(player.isVeteran() ? kVeteranPopulation : kPopulation);
    hero.set_power(kPowerCap);
    hero.set_featsawardlvl(hero.level());
    addPostures(hero, player.isVeteran());
    addFormation(hero);
    addEmptyLists(hero);
    updateHero(hero);

    if (player.isVeteran()) return furnishVeteran(player, call.data());
    furnishBeginner(player);
}

}  // namespace

void addNewRoleRules(RuleTable& rules) {
    rules.on(Moment::RoleCreated, furnish);
}

}  // namespace qan::server
