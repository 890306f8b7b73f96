// Crafting: a drawing turns a piece of gear into the better one that it names, with materials that the campaign drops.
// Asked from the drawing or from the piece, the recipe is the same: the other of the two is a material as well. A piece
// that is worn is replaced where it is worn.

#include <algorithm>

#include "PBEquip.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// A tier's pieces have ids 100 apart; drawings are 1000 above the piece that they improve.
constexpr int kTierStep = 100;
// For example, a piece of model 2100 has the drawing 3100 and becomes 2200.
constexpr int kDrawingOffset = 1000;

/// The pieces of one recipe, as the player owns them.
struct Recipe {
    int drawingModel = 0;
    int pieceModel = 0;
    std::optional<GearPlace> piece;  ///< The piece to improve; the bag when it lies there.
    // The identifying id of the very piece to use up. It stays -1 when asked from a drawing whose
    // piece is not in the bag.
    int pieceId = -1;
    std::vector<SyntheticInfo> materials;
    // Whether crafting can go ahead now. An incomplete recipe can still be shown.
    bool complete = true;
};

// Adds up all stacks of the model. Worn pieces are not counted.
int countInBag(const Player& player, int modelId) {
    int count = 0;
    for (const ItemData& item : player.snapshot().bagitems()) {
        if (item.modelid() == modelId) count += item.count();
    }
    return count;
}

// The pointer leads into the player's own bag, so look it up again after the bag changes.
const ItemData* firstInBag(const Player& player, int modelId) {
    const auto& bag = player.snapshot().bagitems();
    const auto found = std::ranges::find(bag, modelId, &ItemData::modelid);
    return found == bag.end() ? nullptr : &*found;
}

/// Where the campaign drops an item: the wire's level id << 16 | stage id, in the campaign's order.
std::vector<int> dropsOf(const StaticData& data, int itemId) {
    // A stage is listed once, however many of its events drop the item, because the nested
    // searches only answer yes or no.
    std::vector<int> places;
    for (const auto& [levelId, level] : data.campaign().levels()) {
        for (const auto& [id, stage] : level.stages) {
            const bool drops = std::ranges::any_of(stage.events, [&](const auto& entry) {
                return std::ranges::any_of(entry.second.drops, [&](const Event::Drop& drop) {
                    return drop.prize.kind == Prize::Kind::Item && drop.prize.dataId == itemId;
                });
            });
            if (drops) places.push_back(stage.number);
        }
    }
    return places;
}

// A model missing from the static data still makes a line, only without attributes.
SyntheticInfo materialOf(const StaticData& data, int modelId, int need, int owned) {
    SyntheticInfo info;
    ItemData& item = *info.mutable_item();
    item.set_modelid(modelId);
    if (const StaticData::Item* model = data.item(modelId)) *item.mutable_attrs() = model->model.attrs();
    info.set_needcnt(need);
    info.set_currcnt(owned);
    for (int place : dropsOf(data, modelId)) info.add_dropglobalids(place);
    return info;
}

// A positive drawing id decides the way in, and the equipment id is then ignored. Nothing is
// returned when the thing asked from is not the player's, is not a drawing, or leads to no better
// piece. Missing materials still give a recipe, marked incomplete.
std::optional<Recipe> recipeOf(Call& call, Player& player, int drawingIdentifyId, int equipIdentifyId) {
    Recipe recipe;
    if (drawingIdentifyId > 0) {
        const auto& bag = player.snapshot().bagitems();
        const auto drawing = std::ranges::find(bag, drawingIdentifyId, &ItemData::identifyid);
        const StaticData::Item* model = drawing == bag.end() ? nullptr : call.data().item(drawing->modelid());
        if (!model || model->model.type() != model::ITEM_TYPE_DRAWING) return std::nullopt;
        recipe.drawingModel = drawing->modelid();
        recipe.pieceModel = model->model.syntheticrefequipid();
        // From a drawing only the bag is searched, so a worn piece does not count here; it is
        // improved by asking from the piece itself.
        if (const ItemData* piece = firstInBag(player, recipe.pieceModel)) {
            recipe.piece = GearPlace{};
            recipe.pieceId = piece->identifyid();
        }
    } else {
        recipe.piece = player.findEquipment(equipIdentifyId);
        if (!recipe.piece) return std::nullopt;
        // Only a worn piece can be read through its place; one in the bag is found by its id
        // below.
        const ItemData* piece = recipe.piece->owner == kBagOwner ? nullptr : player.equipmentIn(*recipe.piece);
        if (!piece) {
            const auto& bag = player.snapshot().bagitems();
            const auto found = std::ranges::find(bag, equipIdentifyId, &ItemData::identifyid);
            piece = found == bag.end() ? nullptr : &*found;
        }
        if (!piece) return std::nullopt;
        recipe.pieceModel = piece->modelid();
        recipe.pieceId = equipIdentifyId;
        recipe.drawingModel = recipe.pieceModel + kDrawingOffset;
    }
    // The drawing's model may have been worked out by adding the offset, so it is checked here.
    // This also stops pieces of the highest tier, which have nothing 100 above them.
    if (!call.data().item(recipe.drawingModel) || !call.data().item(recipe.pieceModel + kTierStep)) return std::nullopt;

    // The piece first when asked from the drawing, the drawing first when asked from the piece.
    const int drawingsOwned = countInBag(player, recipe.drawingModel);
    const bool fromDrawing = drawingIdentifyId > 0;
    if (fromDrawing) {
        recipe.materials.push_back(materialOf(call.data(), recipe.pieceModel, 1, recipe.piece ? 1 : 0));
    } else {
        recipe.materials.push_back(materialOf(call.data(), recipe.drawingModel, 1, drawingsOwned));
    }
    for (const StaticData::Material& material : call.data().recipe(recipe.drawingModel)) {
        recipe.materials.push_back(
            materialOf(call.data(), material.itemId, material.count, countInBag(player, material.itemId)));
    }
    // The list names only one of drawing and piece, so both are tested apart from it. Asked from a
    // piece, for instance, the list holds the drawing but says nothing of the piece.
    recipe.complete = recipe.piece.has_value() && drawingsOwned > 0 &&
                      std::ranges::all_of(recipe.materials,
                                          [](const SyntheticInfo& info) { return info.currcnt() >= info.needcnt(); });
    return recipe;
}

// Both the preview and the crafting build their result here, so they agree. The upgrade level
// carries over: a piece of model 2100 at level 7 becomes 2200 at level 7. Without a piece the
// level is left unset.
ItemData resultOf(const StaticData& data, const Recipe& recipe, const ItemData* piece) {
    const int resultModel = recipe.pieceModel + kTierStep;
    ItemData result;
    result.set_modelid(resultModel);
    result.set_count(1);
    if (const StaticData::Item* model = data.item(resultModel)) {
        *result.mutable_attrs() = model->model.attrs();
        result.set_price(model->price);
    }
    if (piece) result.set_upgradelvl(piece->upgradelvl());
    return result;
}

// Null when the recipe has no piece, as in a preview from a drawing alone.
const ItemData* pieceOf(Player& player, const Recipe& recipe) {
    if (!recipe.piece) return nullptr;
    if (recipe.piece->owner != kBagOwner) return player.equipmentIn(*recipe.piece);
    const auto& bag = player.snapshot().bagitems();
    const auto found = std::ranges::find(bag, recipe.pieceId, &ItemData::identifyid);
    return found == bag.end() ? nullptr : &*found;
}

Reply<PBSyntheticInfoResponse> recipe(Call& call, const PBSyntheticInfoRequest& request) {
    Player player = call.player();
    const std::optional<Recipe> found = recipeOf(call, player, request.drawingidentifyid(), request.equipidentifyid());
    if (!found) return call.refuse("Nothing can be crafted from that.");
    PBSyntheticInfoResponse reply;
    reply.set_drawingidentifyid(request.drawingidentifyid());
    for (const SyntheticInfo& info : found->materials) *reply.add_infos() = info;
    *reply.mutable_resultitem() = resultOf(call.data(), *found, pieceOf(player, *found));
    // 0 means ready to craft, 1 that something is missing.
    reply.set_flag(found->complete ? 0 : 1);
    return reply;
}

/// Spends the drawing and the materials, and replaces the piece: in the bag by an addition, on its wearer in place.
Reply<PBSyntheticResponse> craft(Call& call, const PBSyntheticRequest& request) {
    Player player = call.player();
    // The recipe is worked out afresh from what the player has now, so an earlier preview does not
    // matter.
    const std::optional<Recipe> found = recipeOf(call, player, request.drawingidentifyid(), request.equipidentifyid());
    PBSyntheticResponse reply;
    if (!found || !found->complete) {
        reply.set_result(1);
        reply.set_msg("Some of the materials are missing.");
        return reply;
    }
    // Built before anything is spent, since the upgrade level is read from the piece while it is
    // still there.
    const ItemData result = resultOf(call.data(), *found, pieceOf(player, *found));
    // Works through the stacks: 5 needed from stacks of 3 and 4 takes 3, then 2. The bag must hold
    // the whole count, as the stack found is used without a null test.
    const auto spend = [&](int modelId, int count) {
        while (count > 0) {
            const ItemData* stack = firstInBag(player, modelId);
            const int taken = std::min(count, stack->count());
            if (!player.takeItem(stack->identifyid(), taken)) return false;
            count -= taken;
        }
        return true;
    };
    // Once one spending fails, the later ones are not tried.
    bool spent = spend(found->drawingModel, 1);
    for (const StaticData::Material& material : call.data().recipe(found->drawingModel))
        spent = spent && spend(material.itemId, material.count);
    if (!spent) return call.refuse("Some of the materials are missing.");

    // The piece is certain to have a place, because a complete recipe requires one.
    if (found->piece->owner == kBagOwner) {
        // Taken by its id, not its model, so that of several alike the one whose level was carried
        // over goes.
        player.takeItem(found->pieceId);
        player.addCraftedItem(result);
    } else {
        player.replaceEquipment(*found->piece, result);
    }
    reply.set_result(0);
    return reply;
}

}  // namespace

void addCraftingRules(RuleTable& rules) {
    rules.add(kSyntheticInfo, recipe);
    rules.add(kSynthetic, craft);
}

}  // namespace qan::server
