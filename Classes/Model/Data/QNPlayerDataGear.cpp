// The player's items, equipment and fates.

#include "Data/QNAttributes.h"
#include "Data/QNDatabase.h"
#include "Data/QNGear.h"
#include "Data/QNLists.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"

#include <algorithm>

namespace qan {

using namespace protocol;

namespace {

// A negative id is answered with -1 before the bag is searched, so a caller that passes "no id"
// can never match a record, whatever ids the bag holds.
template <class Piece>
int indexInBag(const MessageList<Piece>& bag, int id) {
    return id < 0 ? -1 : indexOfId(bag, id);
}

/// False when nothing was worn there.
template <class Piece>
bool takeOff(Piece* slot, MessageList<Piece>& bag) {
    // The filled check keeps a blank record from being appended to the bag when an empty slot is
    // taken off.
    if (!slot || !isFilledSlot(*slot)) return false;
    *bag.Add() = *slot;
    // The slot is blanked rather than removed, because slots are addressed by their index in the
    // list: deleting one would shift every slot after it.
    slot->Clear();
    return true;
}

/// False when there is no such slot or no such piece in the bag.
template <class Piece>
bool putOn(Piece* slot, MessageList<Piece>& bag, int id) {
    // The index stays valid through the swap because `takeOff` appends at the end. With three
    // pieces in the bag and the wanted one at index 1, the old piece lands at index 3, index 1 is
    // copied into the slot and deleted, and the old piece ends at index 2.
    const int index = indexInBag(bag, id);
    if (!slot || index < 0) return false;
    // An empty slot is fine here, so the result is ignored. This has to come before the slot is
    // overwritten, or the piece worn until now would be lost.
    takeOff(slot, bag);
    *slot = bag[index];
    bag.DeleteSubrange(index, 1);
    return true;
}

}  // namespace

const ItemData* QNPlayerData::getItem(int id) const {
    return elementAt(snapshot().bagitems(), getItemIndex(id));
}

int QNPlayerData::getItemIndex(int id) const {
    return indexInBag(snapshot().bagitems(), id);
}

const PBFateData* QNPlayerData::getFate(int id) const {
    return elementAt(snapshot().fatesinbag(), getFateIndex(id));
}

int QNPlayerData::getFateIndex(int id) const {
    return indexInBag(snapshot().fatesinbag(), id);
}

// The bag comes first, then the hero's list, then one list for each pet. The pointers lead into
// the snapshot itself, so use them at once and do not keep them while pets are added or removed.
std::vector<MessageList<ItemData>*> QNPlayerData::allItemLists() {
    std::vector lists{m_loginResponse->mutable_bagitems(), m_loginResponse->mutable_equips()};
    for (PetData& pet : *m_loginResponse->mutable_petdata()) lists.push_back(pet.mutable_equips());
    return lists;
}

// Slots that were taken off stay in their lists as blank records, so a match by id counts only
// when the record is filled.
const ItemData* QNPlayerData::getEquip(int id) const {
    const auto filled = [id](const MessageList<ItemData>& items) -> const ItemData* {
        const ItemData* item = findById(items, id);
        return item && isFilledSlot(*item) ? item : nullptr;
    };
    if (const ItemData* item = filled(snapshot().bagitems())) return item;
    if (const ItemData* item = filled(snapshot().equips())) return item;
    for (const PetData& pet : snapshot().petdata()) {
        if (const ItemData* item = filled(pet.equips())) return item;
    }
    return nullptr;
}

// The writable twin of `getEquip`, with the same search order: the bag wins over worn gear.
ItemData* QNPlayerData::equipRecord(int id) {
    for (MessageList<ItemData>* items : allItemLists()) {
        ItemData* item = findById(*items, id);
        if (item && isFilledSlot(*item)) return item;
    }
    return nullptr;
}

const ItemData* QNPlayerData::getEquipSlot(int ownerId, int slot) const {
    if (ownerId == kOwnerHero) return elementAt(snapshot().equips(), slot);
    const PetData* pet = getPetData(ownerId);
    return pet ? elementAt(pet->equips(), slot) : nullptr;
}

ItemData* QNPlayerData::equipSlotRecord(int ownerId, int slot) {
    if (ownerId == kOwnerHero) return elementAt(*m_loginResponse->mutable_equips(), slot);
    PetData* pet = petRecord(ownerId);
    return pet ? elementAt(*pet->mutable_equips(), slot) : nullptr;
}

PBFateData* QNPlayerData::getFateSlot(int ownerId, int slot) {
    if (ownerId == kOwnerHero) return elementAt(*m_loginResponse->mutable_fatesonbody(), slot);
    PetData* pet = petRecord(ownerId);
    return pet ? elementAt(*pet->mutable_fatesonbody(), slot) : nullptr;
}

// A piece that is put on or taken off leaves the bag or goes back to it.
void QNPlayerData::loadPetEquipt(int ownerId, int itemId, int slot) {
    const Batch batch(*this);
    // When the slot or the piece is missing, `putOn` has touched nothing, so no slice is marked.
    if (!putOn(equipSlotRecord(ownerId, slot), *m_loginResponse->mutable_bagitems(), itemId)) return;
    changed(QNSlice::Gear);
    changed(QNSlice::Bag);
}

void QNPlayerData::unloadPetEquipt(int ownerId, int slot) {
    const Batch batch(*this);
    if (!takeOff(equipSlotRecord(ownerId, slot), *m_loginResponse->mutable_bagitems())) return;
    changed(QNSlice::Gear);
    changed(QNSlice::Bag);
}

void QNPlayerData::loadPetFate(int ownerId, int fateId, int slot) {
    const Batch batch(*this);
    // One slice covers both the worn fates and the fate bag, where equipment needs `Gear` and
    // `Bag`.
    if (putOn(getFateSlot(ownerId, slot), *m_loginResponse->mutable_fatesinbag(), fateId)) changed(QNSlice::Fates);
}

void QNPlayerData::unloadPetFate(int ownerId, int slot) {
    const Batch batch(*this);
    if (takeOff(getFateSlot(ownerId, slot), *m_loginResponse->mutable_fatesinbag())) changed(QNSlice::Fates);
}

// Opens no batch of its own and only marks the slice, so a caller must hold a `Batch`; otherwise
// the mark would wait until some later batch ends.
bool QNPlayerData::removeFate(int id) {
    if (!eraseById(*m_loginResponse->mutable_fatesinbag(), id)) return false;
    changed(QNSlice::Fates);
    return true;
}

void QNPlayerData::applyFateBought(const MsgBuyFateResponse& reply) {
    if (!m_hasSnapshot || !reply.result()) return;
    const Batch batch(*this);
    *m_loginResponse->add_fatesinbag() = reply.fate();
    changed(QNSlice::Fates);
}

void QNPlayerData::applyFateSold(const MsgSellFateResponse& reply) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    removeFate(reply.identifyid());
}

void QNPlayerData::applyFateDevoured(const MsgDevourFateResponse& reply) {
    if (!m_hasSnapshot || !reply.result()) return;
    const Batch batch(*this);
    if (PBFateData* grown = findById(*m_loginResponse->mutable_fatesinbag(), reply.newfate().identifyid())) {
        *grown = reply.newfate();
        changed(QNSlice::Fates);
    }
    // The grown fate is written before any is erased, since erasing can move the records that
    // `grown` points into. The id check keeps the grown fate even if the reply lists it among the
    // eaten: with new fate 5 and targets 5 and 8, only 8 goes.
    for (const int eaten : reply.tgtfateids()) {
        if (eaten != reply.newfate().identifyid()) removeFate(eaten);
    }
}

void QNPlayerData::applyFateBagExpanded(const MsgExpandFateBagResponse& reply) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    m_loginResponse->set_fatebagamount(reply.bagsize());
    changed(QNSlice::Fates);
}

void QNPlayerData::applyBagExpanded(const MsgExpandItemBagResponse& reply) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    m_loginResponse->set_bagopen(reply.bagsize());
    m_loginResponse->set_buybagcnt(reply.curraddsize());
    m_loginResponse->set_sellbagcnt(reply.maxaddsize());
    changed(QNSlice::Bag);
}

void QNPlayerData::applyEquipUpgrade(const PBEquipUpgradeResponse& reply) {
    // A missing snapshot, a refused reply and an unknown piece all end as null, so one test covers
    // the three.
    ItemData* piece = m_hasSnapshot && reply.result() ? equipRecord(reply.identifyid()) : nullptr;
    if (!piece) return;
    const Batch batch(*this);
    // `equipRecord` looks in the bag first, so a piece that `getItem` finds is the very one being
    // rewritten; any other is worn by the hero or a pet.
    changed(getItem(reply.identifyid()) ? QNSlice::Bag : QNSlice::Gear);
    piece->set_upgradelvl(reply.level());
    piece->set_reqlevel(reply.reqlevel());
    piece->set_price(reply.newprice());
    mergeAttribute(*piece->mutable_attrs(), reply.attrs());
}

// The slot takes the pushed record whole. Unlike `putOn`, nothing moves to or from the bag, which
// is why only `Gear` changes.
void QNPlayerData::applyEquipOnBody(const UpdateEquipOnBodyPush& push) {
    ItemData* slot = m_hasSnapshot ? equipSlotRecord(push.ownerid(), push.slot()) : nullptr;
    if (!slot) return;
    const Batch batch(*this);
    *slot = push.equip();
    changed(QNSlice::Gear);
}

int QNPlayerData::getEquipPartsInBagCount(int part) const {
    const auto& bag = snapshot().bagitems();
    // Counts records, not the sum of their `count`.
    return static_cast<int>(std::count_if(bag.begin(), bag.end(),
                                          [&](const ItemData& item) { return isEquipPart(m_database, item, part); }));
}

std::vector<QNEquipInfoData> QNPlayerData::getEquipParts(int ownerId, int part) const {
    // The `qan::` is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return qan::getEquipParts(snapshot(), m_database, ownerId, part);
}

std::vector<QNFateInfoData> QNPlayerData::geFateParts(int ownerId) const {
    return qan::geFateParts(snapshot(), m_database, ownerId);
}

// Pass the record that is stored in the bag, not a copy, because equipment may get its
// `canSynthetic` flag here. A drawing instead flags the equipment model that it refers to. A model
// that the database lacks is left alone.
void QNPlayerData::noteItemGained(ItemData& item) {
    const auto* record = m_database.selectItemData(item.modelid());
    if (!record) return;
    if (record->type() == model::ITEM_TYPE_DRAWING) addDietCheck(record->syntheticrefequipid());
    if (record->type() == model::ITEM_TYPE_EQUIPMENT) addEquipCheck(item);
}

// Lost equipment needs no work, since its flag goes with its record. Call this while the record
// still exists, as its model id is read.
void QNPlayerData::noteItemLost(const ItemData& item) {
    const auto* record = m_database.selectItemData(item.modelid());
    if (record && record->type() == model::ITEM_TYPE_DRAWING) removeDietCheck(record->syntheticrefequipid());
}

// Only the step from none to one touches the equipment. With two drawings for a model, the first
// marks its pieces and the second just raises the count to 2; losing one brings it back to 1 and
// changes nothing, and losing the last clears the flags.
void QNPlayerData::addDietCheck(int equipModelId) {
    if (++m_dietChecks[equipModelId] == 1) markAllEquipsCanUp(equipModelId, true);
}

void QNPlayerData::removeDietCheck(int equipModelId) {
    const auto check = m_dietChecks.find(equipModelId);
    // The decrement happens inside this test, and only when the model has an entry.
    if (check == m_dietChecks.end() || --check->second > 0) return;
    // The entry must go rather than stay at zero, because `addEquipCheck` asks only whether the
    // model has one.
    m_dietChecks.erase(check);
    markAllEquipsCanUp(equipModelId, false);
}

void QNPlayerData::addEquipCheck(ItemData& item) const {
    if (m_dietChecks.contains(item.modelid())) item.set_cansynthetic(true);
}

void QNPlayerData::markAllEquipsCanUp(int equipModelId, bool flag) {
    const MessageList<ItemData>* bag = m_loginResponse->mutable_bagitems();
    for (MessageList<ItemData>* items : allItemLists()) {
        for (ItemData& item : *items) {
            // Pieces that already carry the flag are skipped, so a slice is marked only when
            // something in it really changes.
            if (item.modelid() != equipModelId || item.cansynthetic() == flag) continue;
            item.set_cansynthetic(flag);
            // The list's address tells the bag from worn gear.
            changed(items == bag ? QNSlice::Bag : QNSlice::Gear);
        }
    }
}

}  // namespace qan
