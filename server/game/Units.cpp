/*
 * Works out the values that follow from a unit's level and writes them into its record. The hero's
 * fighting values come from formulas here, a pet's from StaticData. Either way attributesOf gets
 * the values at the level and one level up, and turns them into one full attribute list that
 * replaces the old one.
 */
#include "game/Units.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kEquipmentSlots = 8;
constexpr int kFateSlots = 8;

constexpr int kBaseSpeed = 100;
/// Chances, in hundredths.
constexpr int kBaseCritical = 10;
constexpr int kBaseHit = 95;
constexpr int kBaseDodge = 5;
constexpr int kBaseParry = 5;

Fighting<int> heroValues(int level) {
    return {.hp = 360 + 48 * level,
            .powerAttack = 64 + 10 * level,
            .powerDefence = 22 + 4 * level,
            .magicAttack = 64 + 10 * level,
            .magicDefence = 22 + 4 * level};
}

int heroExperience(int level) {
    return 40 + 20 * level;
}

// Only the higher of the two attacks counts, and it counts twice. The hero at level 1 has 408 hit
// points, attacks of 74 and defences of 26, which gives 102 + 148 + 52 = 302.
int fightPower(const Fighting<int>& values) {
    const int attack = std::max(values.powerAttack, values.magicAttack);
    return values.hp / 4 + 2 * attack + values.powerDefence + values.magicDefence;
}

/// Every attribute of a unit that has the values `now`, and `next` one level up.
Attributes attributesOf(const Fighting<int>& now, const Fighting<int>& next, int level) {
    using enum Attribute;
    const std::pair<Attribute, int> values[] = {
        {Power, now.powerAttack / 2},
        {Magic, now.magicAttack / 2},
        {Hp, now.hp},
        {PowerAttack, now.powerAttack},
        {MagicAttack, now.magicAttack},
        {PowerDefence, now.powerDefence},
        {MagicDefence, now.magicDefence},
        {Critical, kBaseCritical},
        {Hit, kBaseHit},
        {Break, 0},
        {Kill, 0},
        {Resilience, 0},
        {Dodge, kBaseDodge},
        {Parry, kBaseParry},
        {Cure, 0},
        {HpGrowth, next.hp - now.hp},
        {PowerAttackGrowth, next.powerAttack - now.powerAttack},
        {MagicAttackGrowth, next.magicAttack - now.magicAttack},
        {PowerDefenceGrowth, next.powerDefence - now.powerDefence},
        {MagicDefenceGrowth, next.magicDefence - now.magicDefence},
        {Speed, kBaseSpeed + level},
        {Fire, 0},
        {Grass, 0},
        {Water, 0},
        {DamageFix, 0},
        {FightPower, fightPower(now)},
    };
    Attributes attributes;
    for (const auto& [id, value] : values) {
        PBAttribute& attribute = *attributes.Add();
        attribute.set_id(static_cast<int>(id));
        attribute.set_value(value);
    }
    return attributes;
}

void addEmptyListsTo(auto& unit) {
    // The slot records are appended, so a second call on the same unit would double them.
    for (int slot = 0; slot < kEquipmentSlots; ++slot) unit.add_equips();
    for (int slot = 0; slot < kFateSlots; ++slot) unit.add_fatesonbody();
    *unit.mutable_additionalattrs() = attributesOf({}, {}, 0);
    // Even from empty values at level 0 the list carries base numbers such as those for hit, dodge
    // and speed, so each is cleared and only the ids remain.
    for (PBAttribute& attribute : *unit.mutable_additionalattrs()) attribute.set_value(0);
}

}  // namespace

int heroExperienceSoFar(const Snapshot& hero) {
    int gained = hero.curexp();
    // Stops short of the hero's own level, whose target is not yet met. At level 3 with 10 gained:
    // 10 + 60 + 80 = 150.
    for (int level = 1; level < hero.level(); ++level) gained += heroExperience(level);
    return gained;
}

int valueOf(const Attributes& attributes, Attribute id) {
    for (const PBAttribute& attribute : attributes) {
        if (attribute.id() == static_cast<int>(id)) return attribute.value();
    }
    return 0;
}

void updateHero(Snapshot& hero) {
    const int level = hero.level();
    *hero.mutable_attrs() = attributesOf(heroValues(level), heroValues(level + 1), level);
    hero.set_lvlupexp(heroExperience(level));

    FormationData& formation = *hero.mutable_formations(0);
    for (int slot = 0; slot < formation.petid_size(); ++slot) {
        // Only locked slots change, so whoever stands in an open slot stays there, and a slot once
        // opened is not locked again here.
        if (formation.petid(slot) == kLockedSlot && level >= hero.formationmodel().level(slot)) {
            formation.set_petid(slot, kEmptySlot);
        }
    }
}

void updatePet(PetData& pet, const StaticData& data) {
    const model::PBPetInfo* info = data.petInfo(pet.dataid(), pet.quality());
    // Without info for this kind and quality the pet keeps the values it had.
    if (!info) return;
    const int level = pet.level();
    const Fighting<int> values = data.petValues(*info, pet.star(), level);
    *pet.mutable_attrs() = attributesOf(values, data.petValues(*info, pet.star(), level + 1), level);
    pet.set_fightpower(fightPower(values));
    pet.set_lvlupexp(data.petExperience(level, pet.quality()));

    // What the pet already has into its level is taken off the sum of the targets. With 30 gained
    // and targets of 100 and 120 left before the cap, the result is 190.
    std::int64_t toCap = -pet.curexp();
    for (int at = level; at < data.petLevelCap(pet.star(), pet.quality()); ++at) {
        toCap += data.petExperience(at, pet.quality());
    }
    pet.set_exp2maxlvl(toCap);
}

void addEmptyLists(Snapshot& hero) {
    addEmptyListsTo(hero);
}

void addEmptyLists(PetData& pet) {
    addEmptyListsTo(pet);
}

}  // namespace qan::server
