/*
 * Gathers the equipment for one part, or the fates, from all that the player has: hero, pets and
 * bag. Both lists are built alike: listWorn collects what is worn through a lambda that reads one
 * unit, and the matching entries of the bag follow at the end.
 */
#include "Data/QNGear.h"

#include "Data/QNDatabase.h"
#include "Data/QNLists.h"
#include "Data/QNUnitCodes.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"

namespace qan {

using namespace protocol;

namespace {

/// Lists what is worn. `entriesOf(unit, id, name)` gives the entries of one unit; those of the asked pet go to the
/// front, and a pet of an unknown kind is left out unless it is the asked one.
template <class Entry, class EntriesOf>
std::vector<Entry> listWorn(const MsgPlayerLoginResponse& player, const QNDatabase& database, int askedId,
                            EntriesOf entriesOf) {
    // The asked unit's entries carry an empty name, as do those of the bag.
    std::vector<Entry> list = entriesOf(player, kOwnerHero, askedId == kOwnerHero ? "" : player.name());
    for (const PetData& pet : player.petdata()) {
        if (pet.id() == askedId) {
            const std::vector<Entry> own = entriesOf(pet, pet.id(), "");
            // The reverse iterators turn the order round: fates from slots 0 and 2 stand as 2, 0,
            // ahead of the hero's.
            list.insert(list.begin(), own.rbegin(), own.rend());
        } else if (const auto* info = database.selectPetInfo(pet.dataid(), pet.quality())) {
            const std::vector<Entry> others = entriesOf(pet, pet.id(), info->name());
            list.insert(list.end(), others.begin(), others.end());
        }
    }
    return list;
}
}  // namespace

bool isEquipPart(const QNDatabase& database, const ItemData& item, int part) {
    const auto* record = database.selectItemData(item.modelid());
    return record && record->type() == model::ITEM_TYPE_EQUIPMENT && record->part() == part;
}

std::vector<QNEquipInfoData> getEquipParts(const MsgPlayerLoginResponse& player, const QNDatabase& database,
                                           int ownerId, int part) {
    const auto wornPiece = [part](const auto& unit, int id, const std::string& name) {
        std::vector<QNEquipInfoData> entries;
        // The part doubles as the index into the worn equipment.
        const ItemData* item = elementAt(unit.equips(), part);
        if (item && isFilledSlot(*item)) entries.push_back({id, name, *item});
        return entries;
    };
    auto list = listWorn<QNEquipInfoData>(player, database, ownerId, wornPiece);
    for (const ItemData& item : player.bagitems()) {
        // A bag item has no slot that tells its part, so its static record decides; an unknown
        // model is left out.
        if (isEquipPart(database, item, part)) list.push_back({kOwnerBag, "", item});
    }
    return list;
}

std::vector<QNFateInfoData> geFateParts(const MsgPlayerLoginResponse& player, const QNDatabase& database, int ownerId) {
    const auto wornFates = [](const auto& unit, int id, const std::string& name) {
        std::vector<QNFateInfoData> entries;
        for (int slot = 0; slot < unit.fatesonbody_size(); ++slot) {
            // Empty slots are skipped but the numbers stay: with 0 and 2 filled, the entries say 0
            // and 2.
            if (isFilledSlot(unit.fatesonbody(slot))) entries.push_back({id, slot, name, unit.fatesonbody(slot)});
        }
        return entries;
    };
    auto list = listWorn<QNFateInfoData>(player, database, ownerId, wornFates);
    for (const PBFateData& fate : player.fatesinbag()) {
        // Slot -1 marks a fate that is not worn. Only those in the bag must be known to the
        // database.
        if (database.selectFateData(fate.modelid())) list.push_back({kOwnerBag, -1, "", fate});
    }
    return list;
}

}  // namespace qan
