/*
 * Turns played events into loot and hands it to the player. Gathering only adds to the totals, so
 * one Loot can collect several events before give pays it out. Until then the role changes in one
 * way: gatherGifts notes which events have given their gifts.
 */
#include "campaign/Loot.h"

#include <algorithm>

#include "game/Call.h"

namespace qan::server {
namespace {

/// A boss is worth this many ordinary foes, and the chest that many.
constexpr int kBossWorth = 3;
constexpr int kChestWorth = 2;

// A boss event with 2 foes is worth 2 + 3 - 1 = 4, which at stage level 5 makes 4 * 70 = 280
// coins.
int foesWorth(const Event& event) {
    if (event.kind == Event::Kind::Chest) return kChestWorth;
    return static_cast<int>(event.foes.size()) + (event.kind == Event::Kind::Boss ? kBossWorth - 1 : 0);
}

void giveThing(Player player, const Stage& stage, const Prize& thing) {
    if (thing.kind == Prize::Kind::Item) return player.addItem(thing.dataId, thing.count);
    // A pet that can fight comes ready for the stage where it was found.
    const StaticData::PetKind* kind = player.data().petKind(thing.dataId);
    player.addPet(thing.dataId, thing.quality, kind && kind->talentId > 0 ? stage.level : 1);
}

}  // namespace

void Loot::gather(Call& call, const Stage& stage, const Event& event) {
    (event.kind == Event::Kind::Lesson ? experience : coins) += event.amount;
    coins += foesWorth(event) * (20 + 10 * stage.level);
    experience += foesWorth(event) * (10 + 2 * stage.level);
    for (const auto& [prize, chance] : event.drops) {
        // The roll starts at 1, so a chance of 100 always drops and a chance of 0 never does; the
        // latter marks a gift for gatherGifts.
        if (call.random(1, 100) <= chance) things.push_back(prize);
    }
}

void Loot::gatherGifts(Call& call, const Stage& stage, const Event& event) {
    auto& given = *call.player().role().mutable_campaign()->mutable_gifts_given();
    // Stage 3 with grid 5 gives 196613; the grid must fit in the low 16 bits to keep keys
    // distinct.
    const std::int64_t key = std::int64_t{stage.number} << 16 | event.grid;
    if (std::ranges::count(given, key) > 0) return;
    const std::size_t before = things.size();
    for (const auto& [prize, chance] : event.drops) {
        if (chance == 0) things.push_back(prize);
    }
    if (things.size() > before) given.Add(key);
}

void give(Call& call, const Stage& stage, const Loot& loot, Listed listed) {
    Player player = call.player();
    const bool listsCoins = listed == Listed::CoinsAndThings;
    if (listsCoins) player.add(Purse::Money, loot.coins);
    for (const Prize& thing : loot.things) giveThing(player, stage, thing);
    if (listsCoins || (listed == Listed::Things && !loot.things.empty())) player.showGains();
    call.outbox().endChange();

    // Coins that are not to be listed wait until the listed change has ended, as does the
    // experience.
    if (!listsCoins) player.add(Purse::Money, loot.coins);
    player.addExperience(loot.experience);
    for (const int petId : player.snapshot().formations(0).petid()) player.addPetExperience(petId, loot.experience);
}

}  // namespace qan::server
