#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "PBForward.h"

namespace qan {

enum class ThingKind { None, Coins, Diamonds, Credit, Power, Experience, Metal, Aule, Item, Pet, Fate, Skill, Hero };

/// Whatever the game hands out or shows in a slot: an amount of coins or the like, an item, a pet, a fate, a skill
/// of a pet or of a talent, or the player's hero where it stands among pets. It is a copy, so it outlives the message
/// that it came from.
///
///     const Thing potions = Thing::ofPrize(prize);   // kind Item, id 1, count 2
///     slot->setThing(potions);
struct Thing {
    ThingKind kind = ThingKind::None;
    /// The model of an item or a fate, the data id of a pet, or a skill's id. None for an amount.
    int id = 0;
    /// The model's for items and fates, since their messages do not carry one.
    int quality = 0;
    /// A pet's, or a skill's level.
    int star = 0;
    int count = 0;

    /// A prize of a type that is no thing, such as the bag's room, gives the empty thing.
    static Thing ofPrize(const protocol::PBPrizeData& prize);
    static Thing ofItem(const protocol::ItemData& item);
    static Thing ofItemModel(int modelId, int count = 1);
    static Thing ofPet(const protocol::PetData& pet);
    static Thing ofPetModel(int dataId, int quality, int star = 0);
    static Thing ofFate(const protocol::PBFateData& fate);
    static Thing ofFateModel(int modelId, int count = 1);
    static Thing ofSkill(int skillId, int level = 1) {
        return {.kind = ThingKind::Skill, .id = skillId, .star = level};
    }
    static Thing ofAmount(ThingKind kind, int count) { return {.kind = kind, .count = count}; }
    /// The player's own hero, as the formation shows it beside the pets; it has no model and no quality.
    static Thing ofHero() { return {.kind = ThingKind::Hero}; }

    bool empty() const { return kind == ThingKind::None; }
    /// Coins, diamonds and the other amounts, which are no object of their own.
    bool isAmount() const { return kind != ThingKind::None && kind < ThingKind::Item; }
    /// The type of a `PBPrizeData` that hands it out; -1 for the empty thing.
    int prizeType() const;

    friend bool operator==(const Thing&, const Thing&) = default;
};

/// The things of a list of prizes, in their order; types that are no thing are left out.
std::vector<Thing> thingsOf(const MessageList<protocol::PBPrizeData>& prizes);

/// A list of things taken apart once: the amounts added up, a total for each kind in the order that the kinds first
/// come, and the objects (items, pets, fates) as they came. The empty thing goes to neither.
///
///     const SplitThings haul = splitThings(thingsOf(reply->prize()));
///     m_coin->setText(std::to_string(haul.amountOf(ThingKind::Coins)));
///     m_grid->setThings(haul.objects);
struct SplitThings {
    std::vector<std::pair<ThingKind, int64_t>> amounts;
    std::vector<Thing> objects;

    /// Zero for a kind that did not come.
    int64_t amountOf(ThingKind kind) const;
};
SplitThings splitThings(std::span<const Thing> things);

/// The model's name, or the name of the amount's unit. Empty for the empty thing and for an unknown model.
std::string thingName(const Thing& thing);
/// Whether the static data knows it. Amounts are always known.
bool isKnown(const Thing& thing);

}  // namespace qan
