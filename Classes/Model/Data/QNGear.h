#pragma once

#include "PBFate.pb.h"
#include "PBForward.h"
#include "PBItem.pb.h"

#include <string>
#include <utility>
#include <vector>

/// Equipment and fates as the choice lists show them.
namespace qan {

class QNDatabase;

/// One piece of equipment that a unit could wear, and who has it now.
struct QNEquipInfoData {
    int ownerId = 0;        ///< A pet id, `kOwnerHero` or `kOwnerBag`.
    std::string ownerName;  ///< Empty for the bag and for the unit that the list was made for.
    protocol::ItemData item;
};

/// One fate that a unit could wear, and who has it now.
struct QNFateInfoData {
    int ownerId = 0;        ///< A pet id, `kOwnerHero` or `kOwnerBag`.
    int slot = -1;          ///< The owner's slot; -1 in the bag.
    std::string ownerName;  ///< Empty for the bag and for the unit that the list was made for.
    protocol::PBFateData fate;
};

/// False for the blank record that an empty slot holds.
template <class Piece>
bool isFilledSlot(const Piece& slot) {
    return slot.identifyid() > 0;
}

/// The first filled slot and its index, or (null, 0).
inline std::pair<const protocol::ItemData*, int> getFirstValidItem(const MessageList<protocol::ItemData>& slots) {
    for (int index = 0; index < slots.size(); ++index) {
        if (isFilledSlot(slots[index])) return {&slots[index], index};
    }
    return {nullptr, 0};
}

/// Whether an item is equipment for that part of the body.
bool isEquipPart(const QNDatabase& database, const protocol::ItemData& item, int part);

// The candidates for one unit of a player's record, the logged-in player's or another's. The entries are copies, so
// they outlive the record. `ownerId` is a pet id or `kOwnerHero`.

/// Every piece for that part of the body: the owner's own, what the others wear, then the bag's.
std::vector<QNEquipInfoData> getEquipParts(const protocol::MsgPlayerLoginResponse& player, const QNDatabase& database,
                                           int ownerId, int part);
/// Every fate, in the same order.
std::vector<QNFateInfoData> geFateParts(const protocol::MsgPlayerLoginResponse& player, const QNDatabase& database,
                                        int ownerId);

}  // namespace qan
