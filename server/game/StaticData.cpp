/*
 * Copies the game's fixed tables from an SQLite file into memory and answers lookups from there.
 * `load` runs first and fills the maps and lists, decoding the protobuf columns as it goes; the
 * const methods after it read what it filled and do not touch the database again. Rows are handed
 * out as pointers, null when the key is unknown, while counts fall back to 0 and lists to an empty
 * one. `petValues` is the one that computes: it joins a pet's growth row with its star factors.
 */
#include "game/StaticData.h"

#include <algorithm>
#include <iterator>

#include "ModelVip.pb.h"
#include "game/Database.h"
#include "game/LookUp.h"

namespace qan::server {
namespace {

using Row = Database::Row;

// A growth row with any other attack kind gets 0 for both attacks.
constexpr int kPowerAttacker = 0;
constexpr int kMagicAttacker = 1;

/// Four columns from `first` on: attack, the two defences and health. The attack is of one kind only.
Fighting<int> readGrowth(const Row& row, int attackKind, int first) {
    // Read from 5, for example, attack is column 5, the defences 6 and 7, and health 8, so the
    // queries must keep this column order. The kind that does not attack stays 0, and no later
    // multiplication in `petValues` can raise it.
    return {.hp = row.integer(first + 3),
            .powerAttack = attackKind == kPowerAttacker ? row.integer(first) : 0,
            .powerDefence = row.integer(first + 1),
            .magicAttack = attackKind == kMagicAttacker ? row.integer(first) : 0,
            .magicDefence = row.integer(first + 2)};
}

}  // namespace

// Returns false if a message did not parse or a later check failed, but what was read until then
// stays in the members. The lists are appended to, not cleared, so a second call on the same
// object would double them.
bool StaticData::load(const std::filesystem::path& path) {
    Database database(path);
    // Gathered with `&=`, so one bad message makes the result false while the remaining rows are
    // still read.
    bool parsed = true;
    database.forEach("SELECT id, talentId, passiveId, protoBytes FROM PetInfo", [&](const Row& row) {
        PetKind& kind = m_petKinds[row.integer(0)];
        kind.talentId = row.integer(1);
        kind.passiveId = row.integer(2);
        parsed &= kind.model.ParseFromString(row.bytes(3));
    });
    database.forEach("SELECT id, price, protoBytes, prizeType, prizeCount FROM Item", [&](const Row& row) {
        Item& item = m_items[row.integer(0)];
        item.price = row.integer(1);
        parsed &= item.model.ParseFromString(row.bytes(2));
        // A negative prize type means that using the item gives nothing; the model must also mark
        // it as useable, or `use` stays unset.
        if (row.integer(3) >= 0 && item.model.useable())
            item.use = Prize{static_cast<Prize::Kind>(row.integer(3)), row.integer(4)};
    });
    database.forEach("SELECT drawingId, itemId, count FROM Recipe ORDER BY drawingId, itemId", [&](const Row& row) {
        m_recipes[row.integer(0)].push_back({row.integer(1), row.integer(2)});
    });
    database.forEach("SELECT id, protoBytes FROM Fate",
                     [&](const Row& row) { parsed &= m_fates[row.integer(0)].ParseFromString(row.bytes(1)); });
    // One row holds the whole list, so a charge is known by its position in the message.
    database.forEach("SELECT protoBytes FROM Vip LIMIT 1", [&](const Row& row) {
        model::ModelVip vips;
        parsed &= vips.ParseFromString(row.bytes(0));
        for (const model::VipInfo& vip : vips.vips()) m_vipCharges.push_back(vip.charge());
    });
    // The order of the steps inside this message matters: `nextPetStep` takes the following entry
    // as the next step.
    database.forEach("SELECT protoBytes FROM PetConfig LIMIT 1",
                     [&](const Row& row) { parsed &= m_petSteps.ParseFromString(row.bytes(0)); });
    database.forEach("SELECT quality, exp FROM PetFood",
                     [&](const Row& row) { m_foodExperience[row.integer(0)] = row.integer(1); });
    database.forEach("SELECT times, cost, desc FROM SummonOffer ORDER BY times", [&](const Row& row) {
        m_summonOffers.push_back({row.integer(0), row.integer(1), row.bytes(2)});
    });
    database.forEach("SELECT quality, weight FROM SummonOdds",
                     [&](const Row& row) { m_summonOdds[row.integer(0)] = row.integer(1); });
    database.forEach("SELECT energy, petId FROM SummonPool ORDER BY energy, petId",
                     [&](const Row& row) { m_summonPools[row.integer(0)].push_back(row.integer(1)); });
    // The level itself is not stored: rows come in its order, and the position in the list stands
    // for it. Columns 2 to 7 become `byQuality` 0 to 5.
    database.forEach("SELECT cost, rise, q0, q1, q2, q3, q4, q5 FROM FateHunt ORDER BY level", [&](const Row& row) {
        HuntLevel& level = m_huntLevels.emplace_back(HuntLevel{row.integer(0), row.integer(1)});
        for (int column = 2; column < 8; ++column) level.byQuality.push_back(row.integer(column));
    });
    database.forEach("SELECT quality, money, seconds, weight, robShare, robberies FROM Goddess ORDER BY quality",
                     [&](const Row& row) {
                         m_goddesses.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3),
                                                row.integer(4), row.integer(5)});
                     });
    // The sorting here is the order in which `featsAwards` gives its results.
    database.forEach(
        "SELECT minLvl, maxLvl, feats, protoBytes FROM FeatsAward ORDER BY minLvl, feats", [&](const Row& row) {
            protocol::PBPrizeData prize;
            parsed &= prize.ParseFromString(row.bytes(3));
            m_featsAwards.push_back(
                {row.integer(0), row.integer(1), row.integer(2),
                 Prize{static_cast<Prize::Kind>(prize.type()), prize.count(), prize.dataid(), prize.quality()}});
        });
    database.forEach("SELECT level, quality, exp FROM ExpData", [&](const Row& row) {
        m_experience[{row.integer(0), row.integer(1)}] = row.integer(2);
    });
    // The starting values begin at column 5 and the growth per level at column 9, both laid out as
    // `readGrowth` expects.
    database.forEach(
        "SELECT growId, star, attackKind, recommendCoe, qualityCoe, attack, powerDef, magicDef, hp, "
        "attackGrow, powerDefGrow, magicDefGrow, hpGrow FROM GrowData",
        [&](const Row& row) {
            const int kind = row.integer(2);
            const Growth growth{row.real(3), row.real(4), readGrowth(row, kind, 5), readGrowth(row, kind, 9)};
            m_growth[{row.integer(0), row.integer(1)}] = growth;
        });
    database.forEach(
        "SELECT growId, star, hp, powerAtk, powerDef, magicAtk, magicDef FROM StarCoe", [&](const Row& row) {
            // Filled by position, so the query lists its columns in the order of the fields of
            // `Fighting`, which differs from that of GrowData.
            const Fighting<double> factors{row.real(2), row.real(3), row.real(4), row.real(5), row.real(6)};
            m_starFactors[{row.integer(0), row.integer(1)}] = factors;
        });
    // `isSound` is asked last, once the battle and campaign tables have been read through the same
    // database too.
    return parsed && m_battle.load(database) && m_campaign.load(database) && database.isSound();
}

const StaticData::PetKind* StaticData::petKind(int id) const {
    return lookUp(m_petKinds, id);
}

// Null both for an unknown pet and for a known one without this quality.
const model::PBPetInfo* StaticData::petInfo(int id, int quality) const {
    const PetKind* kind = petKind(id);
    if (!kind) return nullptr;
    for (const model::PBPetInfo& info : kind->model.infos()) {
        if (info.quality() == quality) return &info;
    }
    return nullptr;
}

const StaticData::Item* StaticData::item(int id) const {
    return lookUp(m_items, id);
}

const model::ModelFate* StaticData::fate(int id) const {
    return lookUp(m_fates, id);
}

// 0 when there is no step for this star and quality.
int StaticData::petLevelCap(int star, int quality) const {
    const model::ConfigData* step = petStep(star, quality);
    return step ? step->elevel() : 0;
}

const model::ConfigData* StaticData::petStep(int star, int quality) const {
    const auto& steps = m_petSteps.configs();
    const auto found = std::ranges::find_if(
        steps, [&](const model::ConfigData& step) { return step.star() == star && step.quality() == quality; });
    return found == steps.end() ? nullptr : &*found;
}

// Finds the step by address, not by value, so it must be the very object that `petStep` returned;
// a copy gives null, as does the last step.
const model::ConfigData* StaticData::nextPetStep(const model::ConfigData& step) const {
    const auto& steps = m_petSteps.configs();
    const auto found = std::ranges::find_if(steps, [&](const model::ConfigData& each) { return &each == &step; });
    return found == steps.end() || std::next(found) == steps.end() ? nullptr : &*std::next(found);
}

const std::vector<StaticData::Material>& StaticData::recipe(int drawingId) const {
    // Lives as long as the program, so that a reference to it can be returned for a drawing
    // without a recipe.
    static const std::vector<Material> none;
    const std::vector<Material>* materials = lookUp(m_recipes, drawingId);
    return materials ? *materials : none;
}

const std::vector<int>& StaticData::summonPool(int element) const {
    static const std::vector<int> none;
    const std::vector<int>* pool = lookUp(m_summonPools, element);
    return pool ? *pool : none;
}

int StaticData::foodExperience(int quality) const {
    const int* experience = lookUp(m_foodExperience, quality);
    return experience ? *experience : 0;
}

int StaticData::petExperience(int level, int quality) const {
    const int* experience = lookUp(m_experience, {level, quality});
    return experience ? *experience : 0;
}

// All zeros when the growth id has no row for this star. Missing star factors merely leave the
// grown values as they are.
Fighting<int> StaticData::petValues(const model::PBPetInfo& info, int star, int level) const {
    const Growth* growth = lookUp(m_growth, {info.growid(), star});
    if (!growth) return {};
    const Fighting<double>* starFactors = lookUp(m_starFactors, {info.growid(), star});

    // The two bonuses multiply: 0.25 and 0.5 together give 1.25 * 1.5 = 1.875.
    double factor = info.recommond() ? 1 + growth->recommendedBonus : 1;
    if (info.quality() == protocol::QUALITY_YELLOW) factor *= 1 + growth->topQualityBonus;
    const auto value = [&](int Fighting<int>::*which, double Fighting<double>::*starFactor) {
        // Fractions are cut off here and again after the star factor, so the order of steps shows
        // in the result. With base 100, 7 per level, level 10 and factor 1.875, 170 becomes
        // 318.75, cut to 318; a star factor of 1.5 then gives 477, where a single cut at the end
        // would give 478.
        const int grown = static_cast<int>((growth->base.*which + level * growth->perLevel.*which) * factor);
        return starFactors ? static_cast<int>(grown * starFactors->*starFactor) : grown;
    };
    return {.hp = value(&Fighting<int>::hp, &Fighting<double>::hp),
            .powerAttack = value(&Fighting<int>::powerAttack, &Fighting<double>::powerAttack),
            .powerDefence = value(&Fighting<int>::powerDefence, &Fighting<double>::powerDefence),
            .magicAttack = value(&Fighting<int>::magicAttack, &Fighting<double>::magicAttack),
            .magicDefence = value(&Fighting<int>::magicDefence, &Fighting<double>::magicDefence)};
}

// Both ends of a level range count, so at level 10 the ranges 1 to 10 and 10 to 20 both match. The
// awards are copies.
std::vector<StaticData::FeatsAward> StaticData::featsAwards(int level) const {
    std::vector<FeatsAward> awards;
    std::ranges::copy_if(m_featsAwards, std::back_inserter(awards), [level](const FeatsAward& award) {
        return award.minLevel <= level && level <= award.maxLevel;
    });
    return awards;
}

}  // namespace qan::server
