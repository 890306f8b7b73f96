/*
 * Turns prizes, items, pets and fates from the server's messages into `Thing`, one plain value of
 * kind, id, quality, star and count. A single table links prize types, kinds and text keys, and is
 * searched in both directions. Lists of things are then built and split here, and `staticData()`
 * supplies what the messages leave out, such as names and the quality of items and fates.
 */
#include "Data/Thing.h"

#include <algorithm>
#include <iterator>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNPrizeType.h"
#include "Data/QNSkillData.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"

namespace qan {
namespace {

// `nameKey` is null for the kinds whose name comes from the static data; `thingName` handles those
// before it would read the key.
struct KindRow {
    int prizeType;
    ThingKind kind;
    const char* nameKey;
};

/// The first row of a kind is the type that it is handed out as.
constexpr KindRow kKinds[] = {
    {kPrizeMoney, ThingKind::Coins, "Common.Coin"},
    {kPrizeDiamond, ThingKind::Diamonds, "Common.Diamond"},
    {kPrizeGiftDiamond, ThingKind::Diamonds, "Common.Diamond"},
    {kPrizeCredit, ThingKind::Credit, "String.Reputation"},
    {kPrizePower, ThingKind::Power, "Common.Power"},
    {kPrizeExp, ThingKind::Experience, "Common.EXP"},
    {kPrizeMetal, ThingKind::Metal, "Common.Metal"},
    {kPrizeAule, ThingKind::Aule, "Common.Aule"},
    {kPrizeItem, ThingKind::Item, nullptr},
    {kPrizePet, ThingKind::Pet, nullptr},
    {kPrizeFate, ThingKind::Fate, nullptr},
};

// Takes the first match, so diamonds give type 1 even when the prize came as type 2. Null for a
// kind without a row, such as `None`, `Skill` or `Hero`.
const KindRow* rowOf(ThingKind kind) {
    const auto* row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == std::end(kKinds) ? nullptr : row;
}

}  // namespace

Thing Thing::ofPrize(const protocol::PBPrizeData& prize) {
    const auto* row = std::ranges::find(kKinds, prize.type(), &KindRow::prizeType);
    // A type outside the table, such as 6, gives an empty thing, which `thingsOf` leaves out.
    if (row == std::end(kKinds)) return {};
    switch (row->kind) {
        case ThingKind::Item: return ofItemModel(prize.dataid(), prize.count());
        case ThingKind::Fate: return ofFateModel(prize.dataid(), prize.count());
        case ThingKind::Pet: return ofPetModel(prize.dataid(), prize.quality(), prize.star());
        default: return ofAmount(row->kind, prize.count());
    }
}

Thing Thing::ofItem(const protocol::ItemData& item) {
    return ofItemModel(item.modelid(), item.count());
}

Thing Thing::ofItemModel(int modelId, int count) {
    const model::ModelItem* model = staticData().selectItemData(modelId);
    // An item missing from the static data keeps its id and count and gets quality 0; `isKnown`
    // tells that apart from a real 0.
    return {.kind = ThingKind::Item, .id = modelId, .quality = model ? model->quality() : 0, .count = count};
}

Thing Thing::ofPet(const protocol::PetData& pet) {
    return ofPetModel(pet.dataid(), pet.quality(), pet.star());
}

Thing Thing::ofPetModel(int dataId, int quality, int star) {
    // Needs no static data: quality and star belong to the single pet, so the caller brings them.
    return {.kind = ThingKind::Pet, .id = dataId, .quality = quality, .star = star, .count = 1};
}

Thing Thing::ofFate(const protocol::PBFateData& fate) {
    return ofFateModel(fate.modelid());
}

Thing Thing::ofFateModel(int modelId, int count) {
    const model::ModelFate* model = staticData().selectFateData(modelId);
    return {.kind = ThingKind::Fate, .id = modelId, .quality = model ? model->quality() : 0, .count = count};
}

int Thing::prizeType() const {
    const KindRow* row = rowOf(kind);
    // -1 marks a kind that is not handed out as a prize by the table; it matches none of the prize
    // types there.
    return row ? row->prizeType : -1;
}

std::vector<Thing> thingsOf(const MessageList<protocol::PBPrizeData>& prizes) {
    std::vector<Thing> things;
    for (const protocol::PBPrizeData& prize : prizes) {
        if (Thing thing = Thing::ofPrize(prize); !thing.empty()) things.push_back(thing);
    }
    return things;
}

int64_t SplitThings::amountOf(ThingKind kind) const {
    const auto total = std::ranges::find(amounts, kind, &std::pair<ThingKind, int64_t>::first);
    // A kind that never occurred has no entry, which reads as a total of 0.
    return total == amounts.end() ? 0 : total->second;
}

SplitThings splitThings(std::span<const Thing> things) {
    SplitThings split;
    for (const Thing& thing : things) {
        if (thing.empty()) continue;
        // Objects stay in order and unmerged: two stacks of the same item remain two entries,
        // while amounts of 100 and 50 of one kind become a single 150.
        if (!thing.isAmount()) {
            split.objects.push_back(thing);
            continue;
        }
        auto total = std::ranges::find(split.amounts, thing.kind, &std::pair<ThingKind, int64_t>::first);
        // The position is taken anew from `insert`, because adding an entry may invalidate the old
        // one.
        if (total == split.amounts.end()) total = split.amounts.insert(total, {thing.kind, 0});
        total->second += thing.count;
    }
    return split;
}

std::string thingName(const Thing& thing) {
    switch (thing.kind) {
        case ThingKind::None: return "";
        case ThingKind::Item: {
            const model::ModelItem* model = staticData().selectItemData(thing.id);
            return model ? model->name() : "";
        }
        case ThingKind::Pet: {
            // The static data keys a pet by quality too, so the same id may be named differently,
            // or not found, at another quality.
            const model::PBPetInfo* model = staticData().selectPetInfo(thing.id, thing.quality);
            return model ? model->name() : "";
        }
        case ThingKind::Fate: {
            const model::ModelFate* model = staticData().selectFateData(thing.id);
            return model ? model->name() : "";
        }
        case ThingKind::Skill: {
            // A skill's talent is looked up by `star` as well as by id, here and in `isKnown`.
            const QNSkillData* skill = staticData().selectTalentInfo(thing.id, thing.star);
            return skill ? skill->name : "";
        }
        case ThingKind::Hero: return playerData().hasSnapshot() ? playerData().snapshot().name() : "";
        // A new kind needs a table row with a key, or a case of its own above; without either,
        // this would dereference a null row.
        default: return text(rowOf(thing.kind)->nameKey);
    }
}

// Makes the same lookups as `thingName`, so a thing that is not known also gets an empty name.
bool isKnown(const Thing& thing) {
    switch (thing.kind) {
        case ThingKind::None: return false;
        case ThingKind::Item: return staticData().selectItemData(thing.id) != nullptr;
        case ThingKind::Pet: return staticData().selectPetInfo(thing.id, thing.quality) != nullptr;
        case ThingKind::Fate: return staticData().selectFateData(thing.id) != nullptr;
        case ThingKind::Skill: return staticData().selectTalentInfo(thing.id, thing.star) != nullptr;
        // Amounts and the hero do not depend on an entry in the static data.
        default: return true;
    }
}

}  // namespace qan
