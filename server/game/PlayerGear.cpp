// Gear and fates moving between the bag and the units, in the steps that the client takes on its own copy: putting on
// takes a piece out of the bag and puts the slot's old piece back; taking off appends the piece to the bag.

#include <algorithm>
#include <map>

#include "Commands.h"
#include "PBEquip.pb.h"
#include "game/Outbox.h"
#include "game/Player.h"

namespace qan::server {
namespace {

using namespace protocol;

/// What an `EquipmentChange` does.
constexpr int kTakeOff = 0;
constexpr int kPutOn = 1;

// An empty slot is a piece without an id. Slots stay in the list when emptied, so that the others
// keep their numbers.
template <class Piece>
bool isFilled(const Piece& piece) {
    return piece.identifyid() > 0;
}

// Gives -1 when the id is absent. An id of 0 would match the first empty slot, which is why
// `putOnFrom` and `placeIn` test for an id above 0 first.
template <class Piece>
int indexOf(const google::protobuf::RepeatedPtrField<Piece>& list, int identifyId) {
    const auto found = std::ranges::find(list, identifyId, &Piece::identifyid);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Copies the piece to the end of the bag, then clears its slot. For a null list, a slot out of
// range or an empty slot it returns false and changes nothing.
template <class Piece>
bool takeOffInto(google::protobuf::RepeatedPtrField<Piece>* slots, int slot,
                 google::protobuf::RepeatedPtrField<Piece>& bag) {
    if (!slots || slot < 0 || slot >= slots->size() || !isFilled(slots->Get(slot))) return false;
    *bag.Add() = slots->Get(slot);
    slots->Mutable(slot)->Clear();
    return true;
}

// Swaps a piece of the bag with the slot's. With 7, 8, 9 in the bag and 5 worn, putting on 8
// leaves 7, 9, 5 in the bag, the order that the client reaches by the same steps.
template <class Piece>
bool putOnFrom(google::protobuf::RepeatedPtrField<Piece>* slots, int slot,
               google::protobuf::RepeatedPtrField<Piece>& bag, int identifyId) {
    // Found before the old piece goes to the bag. That piece is appended, so the index still holds
    // when the new one is copied and deleted below.
    const int index = identifyId > 0 ? indexOf(bag, identifyId) : -1;
    if (!slots || slot < 0 || slot >= slots->size() || index < 0) return false;
    // The result is ignored, since an empty slot has nothing to give back.
    takeOffInto(slots, slot, bag);
    *slots->Mutable(slot) = bag.Get(index);
    bag.DeleteSubrange(index, 1);
    return true;
}

template <class Piece>
std::optional<GearPlace> placeIn(const google::protobuf::RepeatedPtrField<Piece>& slots, int owner, int identifyId) {
    const int slot = identifyId > 0 ? indexOf(slots, identifyId) : -1;
    if (slot < 0) return std::nullopt;
    return GearPlace{owner, slot};
}

/// Adds what each worn piece gives to the totals, by attribute id.
template <class Piece>
void addBonuses(const google::protobuf::RepeatedPtrField<Piece>& worn, std::map<int, int>& totals) {
    for (const Piece& piece : worn) {
        if (!isFilled(piece)) continue;
        for (const PBAttribute& attribute : piece.attrs()) totals[attribute.id()] += attribute.value();
    }
}

// The pointer leads into the list itself and shows whatever the slot holds later, so copy the
// piece if it is needed after a move.
template <class Piece>
const Piece* pieceIn(const google::protobuf::RepeatedPtrField<Piece>* slots, int slot) {
    if (!slots || slot < 0 || slot >= slots->size() || !isFilled(slots->Get(slot))) return nullptr;
    return &slots->Get(slot);
}

}  // namespace

int Player::levelOf(int owner) const {
    if (owner == kHeroOwner) return snapshot().level();
    const PetData* pet = findPet(owner);
    return pet ? pet->level() : 0;
}

std::optional<GearPlace> Player::findEquipment(int identifyId) const {
    // A default `GearPlace` means the bag, with slot -1: the caller learns that the piece is
    // there, but not at which index.
    if (indexOf(snapshot().bagitems(), identifyId) >= 0 && identifyId > 0) return GearPlace{};
    if (auto place = placeIn(snapshot().equips(), kHeroOwner, identifyId)) return place;
    for (const PetData& pet : snapshot().petdata()) {
        if (auto place = placeIn(pet.equips(), pet.id(), identifyId)) return place;
    }
    return std::nullopt;
}

std::optional<GearPlace> Player::findFate(int identifyId) const {
    if (indexOf(snapshot().fatesinbag(), identifyId) >= 0 && identifyId > 0) return GearPlace{};
    if (auto place = placeIn(snapshot().fatesonbody(), kHeroOwner, identifyId)) return place;
    for (const PetData& pet : snapshot().petdata()) {
        if (auto place = placeIn(pet.fatesonbody(), pet.id(), identifyId)) return place;
    }
    return std::nullopt;
}

// Gives null for a place in the bag too, because `equipmentOf` knows no list for that owner.
const ItemData* Player::equipmentIn(GearPlace place) const {
    return pieceIn(equipmentOf(place.owner), place.slot);
}

const PBFateData* Player::fateIn(GearPlace place) const {
    return pieceIn(fatesOf(place.owner), place.slot);
}

bool Player::putOnEquipment(int owner, int slot, int identifyId) {
    // The piece must lie in the bag, so one worn by another unit has to be taken off first. The
    // push follows the move, because it also recounts the bonuses from the slots as they then
    // stand.
    if (!putOnFrom(equipmentToChange(owner), slot, *hero().mutable_bagitems(), identifyId)) return false;
    pushGearChange(false, kPutOn, owner, slot, identifyId);
    return true;
}

bool Player::takeOffEquipment(GearPlace place) {
    if (!takeOffInto(equipmentToChange(place.owner), place.slot, *hero().mutable_bagitems())) return false;
    // The 0 is not sent; the client finds the piece by owner and slot.
    pushGearChange(false, kTakeOff, place.owner, place.slot, 0);
    return true;
}

bool Player::putOnFate(int owner, int slot, int identifyId) {
    if (!putOnFrom(fatesToChange(owner), slot, *hero().mutable_fatesinbag(), identifyId)) return false;
    pushGearChange(true, kPutOn, owner, slot, identifyId);
    return true;
}

bool Player::takeOffFate(GearPlace place) {
    if (!takeOffInto(fatesToChange(place.owner), place.slot, *hero().mutable_fatesinbag())) return false;
    pushGearChange(true, kTakeOff, place.owner, place.slot, 0);
    return true;
}

// Recounts the totals from all worn pieces instead of adding or subtracting the one that moved, so
// it gives the same result however often it runs. If two pieces give 10 and 15 of an attribute
// whose bonus stands at 10, the bonus becomes 25 and is pushed.
void Player::refreshBonuses(int owner) {
    Attributes* bonuses = owner == kHeroOwner  ? hero().mutable_additionalattrs()
                          : petToChange(owner) ? petToChange(owner)->mutable_additionalattrs()
                                               : nullptr;
    if (!bonuses) return;
    std::map<int, int> totals;
    addBonuses(*equipmentOf(owner), totals);
    addBonuses(*fatesOf(owner), totals);

    // The client applies the moves of the push before the changes of the units.
    SyncAttrChange change;
    change.set_id(owner);
    // Only attributes that the unit's list already has are written.
    for (PBAttribute& bonus : *bonuses) {
        // An attribute that no piece gives any more reads as 0 here, which resets its bonus once
        // the last such piece is off.
        const int total = totals[bonus.id()];
        if (bonus.value() == total) continue;
        bonus.set_value(total);
        *change.add_attradditional() = bonus;
    }
    // A move that alters no bonus adds no unit change to the push.
    if (change.attradditional_size() > 0) *m_outbox.change().add_attrchange() = change;
}

const Player::Slots<ItemData>* Player::equipmentOf(int owner) const {
    if (owner == kHeroOwner) return &snapshot().equips();
    // Pet ids are not negative, so the bag's -2 is turned away without a search.
    const PetData* pet = owner >= 0 ? findPet(owner) : nullptr;
    return pet ? &pet->equips() : nullptr;
}

const Player::Slots<PBFateData>* Player::fatesOf(int owner) const {
    if (owner == kHeroOwner) return &snapshot().fatesonbody();
    const PetData* pet = owner >= 0 ? findPet(owner) : nullptr;
    return pet ? &pet->fatesonbody() : nullptr;
}

// The counterpart of `equipmentOf` for writing. It goes through `hero()`, so it has the save hand
// out the role even when the owner turns out to be unknown.
Player::Slots<ItemData>* Player::equipmentToChange(int owner) {
    if (owner == kHeroOwner) return hero().mutable_equips();
    PetData* pet = owner >= 0 ? petToChange(owner) : nullptr;
    return pet ? pet->mutable_equips() : nullptr;
}

Player::Slots<PBFateData>* Player::fatesToChange(int owner) {
    if (owner == kHeroOwner) return hero().mutable_fatesonbody();
    PetData* pet = owner >= 0 ? petToChange(owner) : nullptr;
    return pet ? pet->mutable_fatesonbody() : nullptr;
}

// Call it only after the lists have changed, since it ends by recounting the owner's bonuses from
// them. Gear and fates share one message type, and `fate` picks the list that the entry goes to.
void Player::pushGearChange(bool fate, int changeType, int owner, int slot, int identifyId) {
    SyncDataChange& changes = *m_outbox.change().mutable_datachange();
    EquipmentChange& change = fate ? *changes.add_fateequipchange() : *changes.add_equipmentchange();
    change.set_type(changeType);
    change.set_ownerid(owner);
    change.set_slot(slot);
    if (changeType == kPutOn) change.set_identifyid(identifyId);
    refreshBonuses(owner);
}

void Player::addCraftedItem(const ItemData& piece) {
    ItemData& added = *hero().add_bagitems();
    added = piece;
    // Overwrites whatever id came with the copied piece. The crafted piece gets an entry of its
    // own and is not merged into a stack.
    added.set_identifyid(nextThingId());
    *m_outbox.change().mutable_datachange()->add_itemadd() = added;
}

// The piece worn before is overwritten and does not return to the bag. The slot may also be empty,
// but it has to exist; otherwise nothing happens and no id is used up.
void Player::replaceEquipment(GearPlace place, const ItemData& piece) {
    Slots<ItemData>* slots = equipmentToChange(place.owner);
    if (!slots || place.slot < 0 || place.slot >= slots->size()) return;
    ItemData& worn = *slots->Mutable(place.slot);
    worn = piece;
    worn.set_identifyid(nextThingId());
    UpdateEquipOnBodyPush replaced;
    replaced.set_ownerid(place.owner);
    replaced.set_slot(place.slot);
    *replaced.mutable_equip() = worn;
    m_outbox.push(kUpdateEquipPush, replaced);
    refreshBonuses(place.owner);
}

// Finds the piece by its id within the owner's list; `place.slot` plays no part. Returns 0 when
// the owner or the piece is not found. Only the wearer's bonuses are pushed from here, not the
// piece's new grade, attributes or price.
int Player::strengthenEquipment(GearPlace place, int identifyId, int grade, const Attributes& attributes) {
    Slots<ItemData>* pieces = place.owner == kBagOwner ? hero().mutable_bagitems() : equipmentToChange(place.owner);
    const int index = pieces ? indexOf(*pieces, identifyId) : -1;
    if (index < 0) return 0;
    ItemData& piece = *pieces->Mutable(index);
    const StaticData::Item* model = m_data.item(piece.modelid());
    constexpr int kPriceGrowthPerGradeInPercent = 50;
    piece.set_upgradelvl(grade);
    *piece.mutable_attrs() = attributes;
    // Grown from the model's base price, so that repeated upgrades do not compound. A base of 200
    // gives 200 at grade 1, 300 at grade 2 and 400 at grade 3.
    piece.set_price((model ? model->price : piece.price()) * (100 + kPriceGrowthPerGradeInPercent * (grade - 1)) / 100);
    // A piece in the bag adds to no unit's bonuses, so there is nothing to recount.
    if (place.owner != kBagOwner) refreshBonuses(place.owner);
    return piece.price();
}

}  // namespace qan::server
