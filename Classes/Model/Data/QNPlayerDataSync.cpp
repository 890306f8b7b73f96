// How a state-change push is applied to the player.

#include <functional>

#include "Analytics/QNTDManager.h"
#include "Data/QNArithmetic.h"
#include "Data/QNAttributes.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataEvents.h"
#include "Data/QNLists.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "PBChange.pb.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace qan {

using namespace protocol;

namespace {

constexpr char kObtainSound[] = "sound/obtain.mp3";
constexpr char kObtainCoinSound[] = "sound/obtain_coin.mp3";
constexpr char kObtainExpSound[] = "sound/obtain_exp.mp3";
constexpr char kCostSound[] = "sound/money_cost.mp3";

// Values of `EquipmentChange.type`.
constexpr int kTakeOff = 0;
constexpr int kPutOn = 1;

using Player = MsgPlayerLoginResponse;

/// How one type of change reaches the snapshot.
struct NumberRule {
    // The key that a push entry's id is matched against; an id with no row in the table is
    // ignored.
    QNChangeType type;
    QNSlice slice;
    void (Player::*set)(int32_t);
    /// What the value is added to; without it the value replaces the number.
    int32_t (Player::*addTo)() const = nullptr;
    /// Played for a positive value, and the cost sound for any other; without it the change is silent.
    const char* gainSound = nullptr;
};

// With 100 money, a value of -30 gives 70 and the cost sound, because the row has both `addTo` and
// `gainSound`. Energy has neither, so a value of 30 silently becomes the new number. Talent points
// pass null for `addTo`: they are replaced, but still heard.
constexpr NumberRule kNumberRules[] = {
    {kChangeMoney, QNSlice::Purses, &Player::set_money, &Player::money, kObtainCoinSound},
    {kChangeCredit, QNSlice::Purses, &Player::set_credit, &Player::credit, kObtainSound},
    {kChangePower, QNSlice::Purses, &Player::set_power, &Player::power},
    {kChangePvpRank, QNSlice::Hero, &Player::set_pvprank},
    {kChangeDiamond, QNSlice::Purses, &Player::set_diamond, &Player::diamond},
    {kChangeVipLevel, QNSlice::Hero, &Player::set_viplevel},
    {kChangeTotalCharge, QNSlice::Hero, &Player::set_totalcharge, &Player::totalcharge},
    {kChangeHuntDebris, QNSlice::Purses, &Player::set_huntdebris, &Player::huntdebris},
    {kChangeEnergy, QNSlice::Purses, &Player::set_currenergy},
    {kChangeTalentPoint, QNSlice::Purses, &Player::set_talentpoint, nullptr, kObtainSound},
    {kChangeBagOpen, QNSlice::Bag, &Player::set_bagopen},
    {kChangeGoverForce, QNSlice::Hero, &Player::set_goverforce},
    {kChangePopulation, QNSlice::Pets, &Player::set_population},
    {kChangeAule, QNSlice::Purses, &Player::set_aule, &Player::aule},
    {kChangeFeats, QNSlice::Purses, &Player::set_feats, &Player::feats},
    {kChangeDemonorRank, QNSlice::Hero, &Player::set_demonorrank},
    {kChangeMetal, QNSlice::Purses, &Player::set_metal, &Player::metal},
    {kChangeInstSwipeTime, QNSlice::Purses, &Player::set_instswipetime},
    {kChangeChargePrizeGot, QNSlice::Hero, &Player::set_chargeprizegotamt},
    {kChangeCurrencyCharge, QNSlice::Hero, &Player::set_currencycharge},
};

void reportDiamonds(double amount, const SyncDataChange& change) {
    QNTDManager& analytics = QNTDManager::sharedInstance();
    if (amount > 0) {
        analytics.onReward(amount, change.msg());
    } else {
        // Spending arrives as a negative amount and is reported as a positive price: -50 becomes
        // 50.
        analytics.onPurchase(change.msg(), change.count(), -amount);
    }
}

/// What the hero and the pets have in common. A negative amount of experience means that it has not changed.
template <class Unit>
void syncExpAndAttributes(Unit& unit, const SyncAttrChange& change) {
    // Zero is a real amount and is written; only a negative one is skipped.
    if (change.currexp() >= 0) unit.set_curexp(narrowed(change.currexp()));
    if (change.lvlupexp() >= 0) unit.set_lvlupexp(narrowed(change.lvlupexp()));
    mergeAttribute(*unit.mutable_attrs(), change.attrbase());
    mergeAttribute(*unit.mutable_additionalattrs(), change.attradditional());
}

}  // namespace

void QNPlayerData::applySyncChange(const PBSyncChange& push) {
    // The outer batch holds back the events of both halves until the end, so listeners never see
    // the data applied without the attributes. The data goes first, so that attributes can reach a
    // pet that the same push adds.
    const Batch batch(*this);
    syncDataChange(push.datachange());
    syncAttrChange(push.attrchange());
}

void QNPlayerData::syncDataChange(const SyncDataChange& change) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    // One push may add a thing and put it on, so the order matters.
    syncItems(change);
    syncPets(change);
    syncFates(change);
    syncWornGear(change);
    for (const PBAttribute& entry : change.datachange()) syncNumber(entry, change);
}

void QNPlayerData::syncItems(const SyncDataChange& change) {
    MessageList<ItemData>& bag = *m_loginResponse->mutable_bagitems();
    if (!change.itemadd().empty()) playSyncSound(kObtainSound);
    for (const ItemData& item : change.itemadd()) {
        ItemData& added = *bag.Add();
        added = item;
        // The item is noted after it is in the bag, so the order within a push does not matter:
        // equipment that follows its drawing is flagged by `addEquipCheck`, and equipment that
        // precedes it is found when the drawing marks every list.
        noteItemGained(added);
        changed(QNSlice::Bag);
    }

    for (const ItemChange& itemChange : change.itemchange()) {
        const int index = getItemIndex(itemChange.identifyid());
        if (index < 0) continue;
        changed(QNSlice::Bag);
        // The pushed count is a difference. A stack of 5 with -2 is kept at 3; with -5 it reaches
        // 0 and the record is removed.
        if (const int count = addClamped(bag[index].count(), itemChange.count()); count > 0) {
            bag[index].set_count(count);
        } else {
            // Must precede the deletion, which destroys the record that is read here. A drawing
            // counts as lost only when its whole stack is gone, matching the single gain noted
            // when the record was added.
            noteItemLost(bag[index]);
            bag.DeleteSubrange(index, 1);
        }
        if (itemChange.count() > 0) playSyncSound(kObtainSound);
    }
}

void QNPlayerData::syncPets(const SyncDataChange& change) {
    if (!change.petadd().empty()) playSyncSound(kObtainSound);
    for (const PetData& pet : change.petadd()) addNewPet(pet);
    for (const int id : change.petremove()) {
        if (eraseById(*m_loginResponse->mutable_petdata(), id)) changed(QNSlice::Pets);
    }
    // The formation comes last, so a slot can name a pet that this push has just added.
    for (const FormationChange& slot : change.fmtchange()) writeFormationSlot(slot.slotid(), slot.petid());
}

void QNPlayerData::syncFates(const SyncDataChange& change) {
    // Removal comes before adding, so a fate whose id is in both lists ends up in the bag with its
    // new data.
    for (const int id : change.fateremove()) removeFate(id);
    if (change.fateadd().empty()) return;
    // For a repeated field `MergeFrom` appends; it does not look for records with the same id.
    m_loginResponse->mutable_fatesinbag()->MergeFrom(change.fateadd());
    changed(QNSlice::Fates);
}

void QNPlayerData::syncWornGear(const SyncDataChange& change) {
    // Moves run in the order of the list, which lets a piece change hands: taking it off one unit
    // puts it in the bag, where the later put-on for another unit looks for it. Other types are
    // ignored.
    for (const EquipmentChange& move : change.fateequipchange()) {
        if (move.type() == kTakeOff) unloadPetFate(move.ownerid(), move.slot());
        if (move.type() == kPutOn) loadPetFate(move.ownerid(), move.identifyid(), move.slot());
    }
    for (const EquipmentChange& move : change.equipmentchange()) {
        if (move.type() == kTakeOff) unloadPetEquipt(move.ownerid(), move.slot());
        if (move.type() == kPutOn) loadPetEquipt(move.ownerid(), move.identifyid(), move.slot());
    }
}

void QNPlayerData::syncNumber(const PBAttribute& entry, const SyncDataChange& change) {
    Player& player = *m_loginResponse;
    const int32_t value = entry.value();
    if (entry.id() == kChangeAuleRestoreTime) {
        // The value is a number of seconds from now. With 11 stamina and a value of 300 the time
        // is five minutes ahead; at the full 12 it is simply the present. An entry that changed
        // `aule` earlier in the same push already counts.
        m_aoliRestoreTime = Clock::sharedInstance().unixSeconds() + (player.aule() < kMaxAuliNum ? value : 0);
        changed(QNSlice::Purses);
        return;
    }

    const NumberRule* rule = std::ranges::find(kNumberRules, entry.id(), &NumberRule::type);
    if (rule == std::end(kNumberRules)) return;
    // Has to be worked out before the setter runs, which overwrites the old charge. Going from 0
    // to 6 is a first charge; going from 6 to 12 is not.
    const bool isFirstCharge = rule->type == kChangeCurrencyCharge && player.currencycharge() <= 0 && value > 0;
    std::invoke(rule->set, player, rule->addTo ? addClamped(std::invoke(rule->addTo, player), value) : value);
    changed(rule->slice);

    if (rule->gainSound) playSyncSound(value > 0 ? rule->gainSound : kCostSound);
    if (rule->type == kChangeDiamond) reportDiamonds(value, change);
    // Posted after the number is written, but while the batch is still open, so the slice events
    // come later.
    if (isFirstCharge) NotificationCenter::sharedInstance().post(kChargeFirstLocalPush);
}

void QNPlayerData::syncAttrChange(const MessageList<SyncAttrChange>& changes) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    for (const SyncAttrChange& change : changes) {
        if (change.id() == kOwnerHero) {
            syncHero(change);
            changed(QNSlice::Hero);
        } else if (PetData* pet = petRecord(change.id())) {
            syncPet(*pet, change);
            changed(QNSlice::Pets);
        }
    }
}

void QNPlayerData::syncHero(const SyncAttrChange& change) {
    Player& hero = *m_loginResponse;
    // Both comparisons need the old level and experience, so they are made before anything is
    // written.
    const bool isLevelUp = change.level() > hero.level();
    if (isLevelUp || change.currexp() != hero.curexp()) playSyncSound(kObtainExpSound);
    syncExpAndAttributes(hero, change);
    // The hero's level only rises here: an equal or lower one is ignored, though the experience
    // and attributes above have been applied.
    if (!isLevelUp) return;

    m_isLevelUp = true;
    hero.set_level(change.level());
    QNTDManager::sharedInstance().setLevel(hero.level());
    // The new level must be set before this loop, which reads it. Every locked slot that is now
    // within reach opens, even when several levels are gained at once: with unlock levels 10 and
    // 20, a hero going from 9 to 12 opens the first and leaves the second locked. Slots that are
    // already open keep their units.
    for (int slot = 0; slot < hero.formationmodel().level_size(); ++slot) {
        const bool opens = getFormationSlot(slot) == kSlotLocked && hero.level() >= getUnlockLevel(slot);
        if (opens) writeFormationSlot(slot, kSlotEmpty);
    }
}

void QNPlayerData::syncPet(PetData& pet, const SyncAttrChange& change) {
    syncExpAndAttributes(pet, change);
    // A negative level means no change. Unlike the hero's, a lower level is written too, but only
    // a rise sets the level-up flag.
    if (change.level() >= 0) {
        if (change.level() > pet.level()) m_isPetLevelUp = true;
        pet.set_level(change.level());
    }
    // Stars and quality only grow, so their lowest values stand for no change.
    const SyncAttrChange& unchanged = SyncAttrChange::default_instance();
    if (change.star() != unchanged.star()) pet.set_star(change.star());
    if (change.quality() != unchanged.quality()) pet.set_quality(change.quality());
}

// The one switch silences every sound of a push, the cost sound included.
void QNPlayerData::playSyncSound(const char* file) const {
    if (m_playObtainSound) QNSoundManager::sharedInstance().playEffect(file);
}

}  // namespace qan
