// Putting gear and fates on the hero and the pets, and taking them off.

#include <algorithm>
#include <tuple>

#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

// Parts are numbered from 0 to 7: partOf turns down any number outside that range, and equipAtOnce
// tries each in turn.
constexpr int kEquipmentParts = 8;
/// A unit opens one fate slot for every ten levels.
constexpr int kLevelsPerFateSlot = 10;

/// The slot of a bag item that can be worn, or -1.
int partOf(const Call& call, const ItemData& item) {
    // An item that is missing from the static data counts as unwearable, just like one that is not
    // equipment.
    const StaticData::Item* record = call.data().item(item.modelid());
    if (!record || record->model.type() != model::ITEM_TYPE_EQUIPMENT) return -1;
    const int part = record->model.part();
    return part >= 0 && part < kEquipmentParts ? part : -1;
}

// An unknown item ranks as -1, so a known piece of quality 0 or more is preferred to it.
int qualityOf(const Call& call, const ItemData& item) {
    const StaticData::Item* record = call.data().item(item.modelid());
    return record ? record->model.quality() : -1;
}

// Asked after a move, when the piece already lies in the bag, so a bag filled exactly passes: with
// 30 places open, 30 items are fine and 31 are too many.
bool bagHasRoom(Player player) {
    return player.snapshot().bagitems_size() <= player.snapshot().bagopen();
}

// Counts like bagHasRoom, after the fate has come off.
bool fateBagHasRoom(Player player) {
    return player.snapshot().fatesinbag_size() <= player.snapshot().fatebagamount();
}

/// Takes a piece off whoever wears it, so that it lies in the bag.
void bringToBag(Player player, std::optional<GearPlace> place, bool fate) {
    // Nothing happens to a piece that was not found or that lies in the bag already.
    if (!place || place->owner == kBagOwner) return;
    fate ? player.takeOffFate(*place) : player.takeOffEquipment(*place);
}

// The message serves both ways: on success the request itself goes back as the answer, also when
// the unit already wears the piece.
Reply<MsgEquipRequestOrResponse> equip(Call& call, const MsgEquipRequestOrResponse& request) {
    Player player = call.player();
    const int owner = request.targetid();
    const std::optional<GearPlace> place = player.findEquipment(request.identifyid());
    if (player.levelOf(owner) <= 0 || !place) return call.refuse("That cannot be worn.");
    if (place->owner == owner) return request;

    // This must come before the search below, which looks in the bag alone and dereferences what
    // it finds.
    bringToBag(player, place, false);
    const ItemData& piece =
        *std::ranges::find(player.snapshot().bagitems(), request.identifyid(), &ItemData::identifyid);
    const int part = partOf(call, piece);
    if (part < 0) return call.refuse("That cannot be worn.");
    if (piece.reqlevel() > player.levelOf(owner)) return call.refuse("That needs a higher level.");
    player.putOnEquipment(owner, part, request.identifyid());
    // Checked last, because a piece from another unit passes through the bag on its way, and only
    // the final count matters.
    if (!bagHasRoom(player)) return call.refuse("Your bag is full.");
    return request;
}

Reply<MsgUnEquipRequestOrResponse> unequip(Call& call, const MsgUnEquipRequestOrResponse& request) {
    Player player = call.player();
    const std::optional<GearPlace> place = player.findEquipment(request.identifyid());
    // The client must name the true wearer.
    if (!place || place->owner != request.targetid()) return call.refuse("That is not worn there.");
    player.takeOffEquipment(*place);
    if (!bagHasRoom(player)) return call.refuse("Your bag is full.");
    return request;
}

/// For each empty slot, or one whose piece is of a lower quality, the best piece of the bag that the unit may wear.
Reply<MsgAutoEquipResponse> equipAtOnce(Call& call, const MsgAutoEquipRequeust& request) {
    Player player = call.player();
    const int owner = request.targetid();
    const int level = player.levelOf(owner);
    if (level <= 0) return call.refuse("Nobody to dress.");

    for (int part = 0; part < kEquipmentParts; ++part) {
        const ItemData* worn = player.equipmentIn({owner, part});
        // Compares quality first, then upgrade level, then the lower id: quality 3 at upgrade 0
        // beats quality 2 at upgrade 9, and of two equal pieces with ids 7 and 12, 7 wins.
        const auto rank = [&](const ItemData& item) {
            return std::tuple(qualityOf(call, item), item.upgradelvl(), -item.identifyid());
        };
        const ItemData* best = nullptr;
        for (const ItemData& item : player.snapshot().bagitems()) {
            if (partOf(call, item) != part || item.reqlevel() > level) continue;
            if (!best || rank(item) > rank(*best)) best = &item;
        }
        // Only a higher quality replaces a worn piece; one of equal quality stays on, even if the
        // bag's is upgraded further.
        if (best && (!worn || qualityOf(call, *best) > qualityOf(call, *worn))) {
            player.putOnEquipment(owner, part, best->identifyid());
        }
    }
    return MsgAutoEquipResponse();
}

Reply<MsgEquipFateResponse> putOnFate(Call& call, const MsgEquipFateRequest& request) {
    Player player = call.player();
    const int owner = request.ownerid();
    const std::optional<GearPlace> place = player.findFate(request.fateid());
    if (player.levelOf(owner) <= 0 || !place) return call.refuse("That fate is not yours.");
    if (place->owner == owner) return call.refuse("That fate is worn already.");

    // The server chooses the slot: the first open one that is free.
    const int openSlots = player.levelOf(owner) / kLevelsPerFateSlot;
    // At level 25 slots 0 and 1 are open; below level 10 none is, and the request is refused.
    int slot = 0;
    while (slot < openSlots && player.fateIn({owner, slot})) ++slot;
    if (slot >= openSlots) return call.refuse("Every open fate slot is taken. Take one off first.");

    // The slot found stays free, since this fate comes from the bag or from another unit.
    bringToBag(player, place, true);
    player.putOnFate(owner, slot, request.fateid());
    MsgEquipFateResponse reply;
    reply.set_result(true);
    // The request named no slot, so the reply tells which one was taken, counted from 0.
    reply.set_pos(slot);
    return reply;
}

Reply<MsgUnEquipFateResponse> takeOffFate(Call& call, const MsgUnEquipFateRequest& request) {
    Player player = call.player();
    // Here the client does name the slot, and an empty one is refused.
    if (!player.takeOffFate({request.ownerid(), request.pos()})) return call.refuse("No fate is worn there.");
    if (!fateBagHasRoom(player)) return call.refuse("Your fate bag is full.");
    MsgUnEquipFateResponse reply;
    reply.set_result(true);
    return reply;
}

}  // namespace

// Only requests are registered here, no moments, so these rules never dress a unit unasked.
void addGearRules(RuleTable& rules) {
    rules.add(kEquipItem, equip);
    rules.add(kUnEquipItem, unequip);
    rules.add(kAutoEquip, equipAtOnce);
    rules.add(kEquipFate, putOnFate);
    rules.add(kUnEquipFate, takeOffFate);
}

}  // namespace qan::server
