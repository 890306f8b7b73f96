/*
 * Turns a saved role or a monster's data into fighters for a battle. For a role, armyOf walks the
 * first formation, builds the hero and the pets on the shared base from fighterFrom, and then
 * works out the bonds that the pets' kinds earn. Attributes must be summed before learn runs,
 * since passive talents raise them. Monsters take a separate way, with values computed from level
 * and percentages. Nothing is kept between calls.
 */
#include "battle/Army.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/Units.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The pictures of the elements' bullets follow each other, in the order of `EnergyCfg`.
constexpr int kFireBullet = 901;
constexpr int kStarBullet = 904;
constexpr int kMagicMode = 1;
constexpr int kHeroRagePerRound = 20;

// What a posture decides about its hero. The posture's id is the index into the table below, so
// the order there must stay, and an id outside 0 to 2 makes `at` throw.
struct Stance {
    EnergyCfg energy;
    Move move;
    int sound;
};

/// By posture: warrior, assassin, wizard.
constexpr std::array kStances = {Stance{ENERGY_FIRE, Move::WalkUp, 2}, Stance{ENERGY_GRASS, Move::Dash, 2},
                                 Stance{ENERGY_WATER, Move::InPlace, 4}};

// Takes a role or a pet, which share the accessors used here. Own and additional attributes are
// added up by id: 100 and 20 of the same one give 120.
Fighter fighterFrom(const auto& unit, int slot) {
    Fighter fighter;
    fighter.look.set_slotpos(slot);
    fighter.look.set_level(unit.level());
    for (const Attributes* attributes : {&unit.attrs(), &unit.additionalattrs()}) {
        for (const PBAttribute& each : *attributes) fighter.values[static_cast<Attribute>(each.id())] += each.value();
    }
    return fighter;
}

/// A unit uses the first skill that it learns, and profits from every passive talent.
void learn(Fighter& fighter, const TalentData& known, const BattleData& data) {
    // A talent that is not open, or that the data lacks at this level, changes nothing.
    const Talent* talent = known.open() ? data.talent(known.id(), known.level()) : nullptr;
    if (!talent) return;
    if (talent->isSuper) {
        fighter.superSkill = *talent;
    } else if (talent->beans == 0) {
        // Zero beans mark a passive talent. The test for super talents comes first, so one of
        // those is not taken for a passive whatever its beans.
        fighter.raise(talent->attribute, talent->power);
    } else if (!fighter.skill) {
        fighter.skill = *talent;
    }
}

Fighter heroFighter(const Snapshot& role, int slot, const BattleData& data) {
    const auto current = std::ranges::find_if(role.posturedata(), &PostureData::current);
    // Without a current posture the hero gets the message's default values, and so has no talents
    // to learn.
    const PostureData& posture = current == role.posturedata().end() ? PostureData::default_instance() : *current;
    const Stance& stance = kStances.at(posture.id());

    Fighter hero = fighterFrom(role, slot);
    hero.look.set_name(role.name());
    // Packs two values into one number: posture 2 and gender 1 give -(2 * 4 + 1) = -9. The results
    // stay distinct while gender is below 4.
    hero.look.set_iconid(-(posture.id() * 4 + role.gender()));
    hero.look.set_energysource(stance.energy);
    hero.look.set_bulletid(kStarBullet);
    hero.look.set_atktype(stance.sound);
    hero.move = stance.move;
    hero.usesMagic = stance.move == Move::InPlace;
    hero.ragePerRound = kHeroRagePerRound;
    for (const TalentData& talent : posture.basetalent()) learn(hero, talent, data);
    for (const TalentData& talent : posture.passivetalent()) learn(hero, talent, data);
    for (const TalentData& talent : posture.supertalent()) {
        // Only the chosen super talent is learned; otherwise each would overwrite the one before.
        if (talent.id() == posture.supertalentid()) learn(hero, talent, data);
    }
    return hero;
}

Fighter petFighter(const PetData& pet, const model::PBPetInfo& info, int slot, const BattleData& data) {
    Fighter fighter = fighterFrom(pet, slot);
    fighter.look.set_name(info.name());
    fighter.look.set_iconid(info.ccbid());
    fighter.look.set_quality(pet.quality());
    fighter.look.set_energysource(info.energy());
    fighter.look.set_bulletid(info.atkbullet());
    fighter.look.set_atktype(info.atktype());
    fighter.move = static_cast<Move>(info.atkpos());
    // Read from the pet's data, while heroes and monsters derive it from their move.
    fighter.usesMagic = info.atkmode() == kMagicMode;
    fighter.nature = info.natureid();
    fighter.ragePerRound = data.natureRage(info.natureid());
    for (const TalentData& talent : pet.td()) learn(fighter, talent, data);
    return fighter;
}

std::vector<Talent> bondsOf(const std::set<int>& petKinds, const BattleData& data) {
    std::map<int, Talent> given;  // Two bonds that give the same talent give it once.
    for (const model::ModelFetter& bond : data.bonds()) {
        // The kinds are a set, so two pets of one kind count once. A step's id is the number of
        // members it asks for and its value is the talent: with 3 members, steps 2 and 3 both give
        // theirs.
        const auto members = std::ranges::count_if(bond.pets(), [&](int kind) { return petKinds.contains(kind); });
        for (const PBAttribute& step : bond.buffs()) {
            const Talent* talent = data.talent(step.value(), 1);
            if (talent && members >= step.id()) given[talent->id] = *talent;
        }
    }
    std::vector<Talent> bonds;
    for (const auto& [id, talent] : given) bonds.push_back(talent);
    return bonds;
}

}  // namespace

Army armyOf(const Snapshot& role, const StaticData& data) {
    Army army;
    std::set<int> petKinds;
    int slot = 0;
    // The role must have at least one formation.
    for (const int id : role.formations(0).petid()) {
        // Counted for each entry, even one that yields no fighter, so that gaps keep their place:
        // if the first id is not among the role's pets, the second still stands in slot 2.
        ++slot;
        if (id == kHeroSlot) army.fighters.push_back(heroFighter(role, slot, data.battle()));
        const auto pet = std::ranges::find(role.petdata(), id, &PetData::id);
        if (pet == role.petdata().end()) continue;
        if (const model::PBPetInfo* info = data.petInfo(pet->dataid(), pet->quality())) {
            army.fighters.push_back(petFighter(*pet, *info, slot, data.battle()));
            // Only pets that joined the army count towards bonds.
            petKinds.insert(pet->dataid());
        }
    }
    army.bonds = bondsOf(petKinds, data.battle());
    return army;
}

Fighter wildFighter(const Monster& monster, int level, int slot, const BattleData& data) {
    Fighter fighter;
    fighter.look.set_name(monster.name);
    fighter.look.set_iconid(monster.id);
    fighter.look.set_level(level);
    fighter.look.set_slotpos(slot);
    fighter.look.set_energysource(monster.energy);
    // The element's number is the offset: 2 gives bullet 903.
    fighter.look.set_bulletid(kFireBullet + monster.energy);
    fighter.look.set_atktype(monster.sound);
    fighter.look.set_isboss(monster.isBoss);
    fighter.move = static_cast<Move>(monster.move);
    fighter.usesMagic = fighter.move == Move::InPlace;
    if (const Talent* skill = data.talent(monster.talentId, 1)) fighter.skill = *skill;

    using enum Attribute;
    const int defence = 8 + 3 * level;
    // At level 10, with 150 percent health and 50 percent attack, this gives 360 * 150 / 100 = 540
    // health, 320 * 50 / 100 = 160 attack and 8 + 30 = 38 for each defence. Only one kind of
    // attack is set, so `usesMagic` must be known before.
    fighter.values = {{Hp, (140 + 22 * level) * monster.healthPercent / 100},
                      {fighter.usesMagic ? MagicAttack : PowerAttack, (60 + 26 * level) * monster.attackPercent / 100},
                      {PowerDefence, defence},
                      {MagicDefence, defence},
                      {Critical, 8},
                      {Hit, 95},
                      {Parry, 8},
                      {Speed, 90 + level}};
    return fighter;
}

}  // namespace qan::server
