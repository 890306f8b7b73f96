// The player's items, equipment and fates.

#include "Data/QNDatabase.h"
#include "Data/QNGear.h"
#include "Data/QNLists.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"

#include <algorithm>

namespace qan {

using namespace protocol;

namespace {

template <class Piece>
int indexInBag(const MessageList<Piece>& bag, int id) {
    return id < 0 ? -1 : indexOfId(bag, id);
}

template <class Piece>
void takeOff(Piece* slot, MessageList<Piece>& bag) {
    if (!slot || !isFilledSlot(*slot)) return;
    *bag.Add() = *slot;
    slot->Clear();
}

template <class Piece>
void putOn(Piece* slot, MessageList<Piece>& bag, int id) {
    const int index = indexInBag(bag, id);
    if (!slot || index < 0) return;
    takeOff(slot, bag);
    *slot = bag[index];
    bag.DeleteSubrange(index, 1);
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

std::vector<MessageList<ItemData>*> QNPlayerData::allItemLists() {
    std::vector lists{m_loginResponse->mutable_bagitems(), m_loginResponse->mutable_equips()};
    for (PetData& pet : *m_loginResponse->mutable_petdata()) lists.push_back(pet.mutable_equips());
    return lists;
}

ItemData* QNPlayerData::getEquip(int id) {
    for (MessageList<ItemData>* items : allItemLists()) {
        ItemData* item = findById(*items, id);
        if (item && isFilledSlot(*item)) return item;
    }
    return nullptr;
}

ItemData* QNPlayerData::getEquipSlot(int ownerId, int slot) {
    if (ownerId == kOwnerHero) return elementAt(*m_loginResponse->mutable_equips(), slot);
    PetData* pet = getPetData(ownerId);
    return pet ? elementAt(*pet->mutable_equips(), slot) : nullptr;
}

PBFateData* QNPlayerData::getFateSlot(int ownerId, int slot) {
    if (ownerId == kOwnerHero) return elementAt(*m_loginResponse->mutable_fatesonbody(), slot);
    PetData* pet = getPetData(ownerId);
    return pet ? elementAt(*pet->mutable_fatesonbody(), slot) : nullptr;
}

void QNPlayerData::loadPetEquipt(int ownerId, int itemId, int slot) {
    putOn(getEquipSlot(ownerId, slot), *m_loginResponse->mutable_bagitems(), itemId);
}

void QNPlayerData::unloadPetEquipt(int ownerId, int slot) {
    takeOff(getEquipSlot(ownerId, slot), *m_loginResponse->mutable_bagitems());
}

void QNPlayerData::loadPetFate(int ownerId, int fateId, int slot) {
    putOn(getFateSlot(ownerId, slot), *m_loginResponse->mutable_fatesinbag(), fateId);
}

void QNPlayerData::unloadPetFate(int ownerId, int slot) {
    takeOff(getFateSlot(ownerId, slot), *m_loginResponse->mutable_fatesinbag());
}

int QNPlayerData::getEquipPartsInBagCount(int part) const {
    const auto& bag = snapshot().bagitems();
    return static_cast<int>(std::count_if(bag.begin(), bag.end(),
                                          [&](const ItemData& item) { return isEquipPart(m_database, item, part); }));
}

std::vector<QNEquipInfoData> QNPlayerData::getEquipParts(int ownerId, int part) const {
    return qan::getEquipParts(snapshot(), m_database, ownerId, part);
}

std::vector<QNFateInfoData> QNPlayerData::geFateParts(int ownerId) const {
    return qan::geFateParts(snapshot(), m_database, ownerId);
}

void QNPlayerData::noteItemGained(ItemData& item) {
    const auto* record = m_database.selectItemData(item.modelid());
    if (!record) return;
    if (record->type() == model::ITEM_TYPE_DRAWING) addDietCheck(record->syntheticrefequipid());
    if (record->type() == model::ITEM_TYPE_EQUIPMENT) addEquipCheck(item);
}

void QNPlayerData::noteItemLost(const ItemData& item) {
    const auto* record = m_database.selectItemData(item.modelid());
    if (record && record->type() == model::ITEM_TYPE_DRAWING) removeDietCheck(record->syntheticrefequipid());
}

void QNPlayerData::addDietCheck(int equipModelId) {
    if (++m_dietChecks[equipModelId] == 1) markAllEquipsCanUp(equipModelId, true);
}

void QNPlayerData::removeDietCheck(int equipModelId) {
    const auto check = m_dietChecks.find(equipModelId);
    if (check == m_dietChecks.end() || --check->second > 0) return;
    m_dietChecks.erase(check);
    markAllEquipsCanUp(equipModelId, false);
}

void QNPlayerData::addEquipCheck(ItemData& item) const {
    if (m_dietChecks.contains(item.modelid())) item.set_cansynthetic(true);
}

void QNPlayerData::markAllEquipsCanUp(int equipModelId, bool flag) {
    for (MessageList<ItemData>* items : allItemLists()) {
        for (ItemData& item : *items) {
            if (item.modelid() == equipModelId) item.set_cansynthetic(flag);
        }
    }
}

}  // namespace qan
