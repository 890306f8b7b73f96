/*
 * Holds the player's login record and edits it in place as pushes and replies arrive.
 * initWithData() has to come first, since handlers that add or replace data mostly drop what
 * arrives earlier. A handler that marks slices with changed() does so while a Batch is open, and
 * Batches may nest, as when applyFormation() calls setFormation(). Look-ups hand out pointers into
 * the record or, through the optional-returning methods, copies. Formation slots hold codes that
 * stand for the hero, a pet or a slot state, and the pet look-ups accept any of them.
 */
#include "Data/QNPlayerData.h"

#include "Data/QNArithmetic.h"
#include "Data/QNAttributes.h"
#include "Data/QNDatabase.h"
#include "Data/QNLists.h"
#include "Data/QNUnitCodes.h"
#include "ModelPet.pb.h"
#include "PBCampaign.pb.h"
#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "PBFormation.pb.h"
#include "PBMission.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPosture.pb.h"
#include "core/Log.h"

#include <algorithm>
#include <array>

namespace qan {

using namespace protocol;

namespace {

constexpr int kDefaultPetFigure = 1;

/// The charge that earns the prize of each tier. The last tier repeats.
constexpr std::array kChargePrizeAmounts{1, 10000, 100000, 100000};
constexpr int kFirstRepeatingChargeTier = 2;

// Gives ids in record order. Unlike pointers, they stay usable after the record changes, though
// the pet may be gone by then.
template <class Predicate>
std::vector<int> idsOfPets(const MessageList<PetData>& pets, Predicate matches) {
    std::vector<int> ids;
    for (const PetData& pet : pets) {
        if (matches(pet)) ids.push_back(pet.id());
    }
    return ids;
}

// The first formation is the one that fights. Without formations the shared empty message stands
// in, so callers can read it unchecked and each slot index simply misses.
const FormationData& fightingFormation(const MsgPlayerLoginResponse& snapshot) {
    return snapshot.formations().empty() ? FormationData::default_instance() : snapshot.formations(0);
}

// Copies a record out, so the caller can keep it across later pushes; a pointer into the record
// may dangle once the record is replaced or the entry erased.
template <class Record>
std::optional<Record> copyOf(const Record* record) {
    return record ? std::optional<Record>(*record) : std::nullopt;
}

}  // namespace

// The empty message exists from the start, so look-ups before the first snapshot find nothing
// instead of following a null pointer.
QNPlayerData::QNPlayerData(const QNDatabase& database)
    : m_database(database), m_loginResponse(std::make_unique<MsgPlayerLoginResponse>()) {}

QNPlayerData::~QNPlayerData() = default;

// Replaces the whole record and marks every slice. Messages, prizes, chat and diet checks live
// outside the record, so they are cleared separately, or those of the previous snapshot would
// remain beside the new one.
void QNPlayerData::initWithData(MsgPlayerLoginResponse snapshot) {
    const Batch batch(*this);
    m_changed = QNSlices::all();
    *m_loginResponse = std::move(snapshot);
    m_hasSnapshot = true;
    m_messages.clear();
    m_prizes.clear();
    m_chat = {};
    m_dietChecks.clear();
    for (ItemData& item : *m_loginResponse->mutable_bagitems()) noteItemGained(item);
}

const MessageList<MissionData>& QNPlayerData::getPtrMissionData() const {
    return snapshot().missions();
}

const MissionData* QNPlayerData::getPtrMission(int id) const {
    return findById(snapshot().missions(), id);
}

MissionData* QNPlayerData::missionRecord(int id) {
    return findById(*m_loginResponse->mutable_missions(), id);
}

std::optional<PetData> QNPlayerData::pet(int id) const {
    return copyOf(getPetData(id));
}

std::optional<ItemData> QNPlayerData::item(int id) const {
    return copyOf(getItem(id));
}

std::optional<PBFateData> QNPlayerData::fate(int id) const {
    return copyOf(getFate(id));
}

std::optional<MissionData> QNPlayerData::mission(int id) const {
    return copyOf(getPtrMission(id));
}

// The first main mission in record order, or null when there is none.
const MissionData* QNPlayerData::getMainMission() const {
    for (const MissionData& mission : snapshot().missions()) {
        if (mission.missiontype() == MISSION_MAIN) return &mission;
    }
    return nullptr;
}

// An id that is not held changes nothing and marks nothing, so a repeated call has no effect.
void QNPlayerData::missionFinished(int id) {
    const Batch batch(*this);
    if (eraseById(*m_loginResponse->mutable_missions(), id)) changed(QNSlice::Missions);
}

void QNPlayerData::addMissions(const NewMissionPush& push) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    for (const MissionData& mission : push.missions()) {
        // A mission that is already held is overwritten in place; only an unknown id appends a
        // record.
        MissionData* held = missionRecord(mission.id());
        if (!held) held = m_loginResponse->add_missions();
        *held = mission;
        changed(QNSlice::Missions);
    }
}

// Returns a copy of the mission as updated, or nothing when the mission is not held.
std::optional<MissionData> QNPlayerData::applyMissionProgress(const SyncMissionProgress& progress) {
    MissionData* mission = missionRecord(progress.missionid());
    if (!mission) return std::nullopt;
    const Batch batch(*this);
    changed(QNSlice::Missions);
    for (MissionConditionData& condition : *mission->mutable_conditions()) {
        // A condition id that matches nothing leaves the conditions alone, but the mission can
        // still be finished below.
        if (condition.id() != progress.conditionid()) continue;
        condition.set_finished(progress.conditionfinished());
        condition.mutable_targetdata()->set_currcount(progress.conditioncurrcount());
    }
    if (progress.missionfinished()) {
        mission->set_state(kMissionStateFinished);
        // Only ever raises the flag here: a later mission without a popup must not cancel one that
        // is still waiting.
        if (mission->popup()) m_needPopMission = true;
    }
    return *mission;
}

// The guides are the client's own bookkeeping: nothing that a screen shows changes with them.
void QNPlayerData::markMissionGuideShown(int missionId, QNMissionGuide guide) {
    MissionData* mission = missionRecord(missionId);
    if (!mission) return;
    switch (guide) {
        case QNMissionGuide::Before: mission->set_guidebeforeid(kNoGuideId); break;
        case QNMissionGuide::After: mission->set_guideafterid(kNoGuideId); break;
        case QNMissionGuide::Done: mission->set_guidedoneid(kNoGuideId); break;
    }
}

// Hands the guide out once: it overwrites the id with `kNoGuideId`, so the next call returns
// nothing until a new snapshot brings another guide.
std::optional<int> QNPlayerData::takeLoginGuide() {
    if (!m_hasSnapshot || m_loginResponse->guideid() == kNoGuideId) return std::nullopt;
    const int guide = m_loginResponse->guideid();
    m_loginResponse->set_guideid(kNoGuideId);
    return guide;
}

// True only when the function was not open before, so the caller can tell a real opening from a
// repeat. The check also keeps the list free of duplicates.
bool QNPlayerData::addOpenFunction(int functionId) {
    if (!m_hasSnapshot || checkFunctionOpen(functionId)) return false;
    m_loginResponse->mutable_openfunction()->add_functionid(functionId);
    return true;
}

PetData* QNPlayerData::petRecord(int id) {
    return elementAt(*m_loginResponse->mutable_petdata(), getPetIndex(id));
}

const PetData* QNPlayerData::getPetData(int id) const {
    return elementAt(snapshot().petdata(), getPetIndex(id));
}

// A code that fails isPetId() gives -1 before any search, and elementAt() turns -1 into null. That
// is why a slot's value can go straight to getPetData() or petRecord(), whatever it holds.
int QNPlayerData::getPetIndex(int id) const {
    return isPetId(id) ? indexOfId(snapshot().petdata(), id) : -1;
}

std::vector<int> QNPlayerData::getPetsOfType(int dataId) const {
    return idsOfPets(snapshot().petdata(), [&](const PetData& pet) { return pet.dataid() == dataId; });
}

// Data id, quality and star must all match. Passing a pet's own id as `excludedId` finds its
// equals without the pet itself.
std::vector<int> QNPlayerData::getPetsOfType(int dataId, int quality, int star, int excludedId) const {
    return idsOfPets(snapshot().petdata(), [&](const PetData& pet) {
        return pet.dataid() == dataId && pet.quality() == quality && pet.star() == star && pet.id() != excludedId;
    });
}

int QNPlayerData::getCountOfPetType(int dataId) const {
    return static_cast<int>(getPetsOfType(dataId).size());
}

int QNPlayerData::getCountOfPetType(int dataId, int quality, int star, int excludedId) const {
    return static_cast<int>(getPetsOfType(dataId, quality, star, excludedId).size());
}

// A code that is no pet id is returned unchanged. A pet missing from the record or from the
// database gets `kDefaultPetFigure`, so the caller has a figure to show in either case.
int QNPlayerData::getPetCCBid(int id) const {
    if (!isPetId(id)) return id;
    const PetData* pet = getPetData(id);
    const auto* info = pet ? m_database.selectPetInfo(pet->dataid(), pet->quality()) : nullptr;
    return info ? info->ccbid() : kDefaultPetFigure;
}

void QNPlayerData::addNewPet(const PetData& pet) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    *m_loginResponse->add_petdata() = pet;
    changed(QNSlice::Pets);
}

void QNPlayerData::applySummon(const MsgPetSummonResponse& reply) {
    if (!m_hasSnapshot || !reply.result()) return;
    // addNewPet() opens its own Batch for each pet; this outer one spans the whole reply.
    const Batch batch(*this);
    for (const PetData& pet : reply.pet()) addNewPet(pet);
}

void QNPlayerData::applyFormation(const MsgFormationResponse& reply) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    // Unit 1 gives slot 0. Unit 0 gives -1, which getFormationSlot() reads as `kSlotLocked` and
    // writeFormationSlot() refuses.
    const auto slotOf = [](const PBAttribute& unit) { return addClamped(unit.id(), -1); };  // The reply counts from 1.

    // All leave before any enters, so that a pet which only changes places stays in the fight.
    for (const PBAttribute& unit : reply.unit()) {
        if (PetData* leaving = petRecord(getFormationSlot(slotOf(unit)))) {
            leaving->set_onbattle(false);
            changed(QNSlice::Pets);
        }
    }
    // Take pets 11 and 12 swapping slots 0 and 1. A single loop would mark 12 as it enters slot 0,
    // then clear it again as the old holder of slot 1, leaving it in the formation but not in
    // battle.
    for (const PBAttribute& unit : reply.unit()) {
        log::debug("formationchange {}, {}", unit.id(), unit.value());
        setFormation(slotOf(unit), unit.value());
    }
}

void QNPlayerData::applyPostureOpen(const MsgPostureOpenPush& push) {
    PostureData* posture = m_hasSnapshot ? postureRecord(push.postureid()) : nullptr;
    if (!posture) return;
    const Batch batch(*this);
    posture->set_open(push.open());
    // The posture's flag follows the push either way, while a talent is only ever opened. An
    // unknown talent id leaves the talents as they are.
    if (TalentData* talent = findById(*posture->mutable_supertalent(), push.talentopenid())) talent->set_open(true);
    changed(QNSlice::Hero);
}

void QNPlayerData::applyPostureChoice(const MsgPostureSetResponse& reply) {
    // Taken out before any check, so a refused reply uses the choice up too and a later reply
    // cannot apply it.
    const auto choice = std::exchange(m_postureChoice, std::nullopt);
    if (!choice || !reply.result()) return;
    const auto [postureId, superTalentId] = *choice;
    PostureData* chosen = m_hasSnapshot ? postureRecord(postureId) : nullptr;
    if (!chosen) return;
    const Batch batch(*this);
    // Clears every posture first, so that the chosen one ends up as the only current one.
    for (PostureData& posture : *m_loginResponse->mutable_posturedata()) posture.set_current(false);
    chosen->set_current(true);
    chosen->set_supertalentid(superTalentId);
    changed(QNSlice::Hero);
}

// Goes through all three talent lists of every posture without stopping at a match, so a talent id
// that occurs in several places gets the same level in each.
void QNPlayerData::applyTalentLevel(const MsgTalentLvlUpResponse& reply) {
    if (!m_hasSnapshot || !reply.result()) return;
    const Batch batch(*this);
    for (PostureData& posture : *m_loginResponse->mutable_posturedata()) {
        for (auto* talents :
             {posture.mutable_basetalent(), posture.mutable_passivetalent(), posture.mutable_supertalent()}) {
            for (TalentData& talent : *talents) {
                if (talent.id() != reply.talentid()) continue;
                talent.set_level(reply.talentlvl());
                changed(QNSlice::Hero);
            }
        }
    }
}

// An index outside the formation reads as `kSlotLocked`, the same as a slot that is locked.
int QNPlayerData::getFormationSlot(int index) const {
    const int* slot = elementAt(fightingFormation(snapshot()).petid(), index);
    return slot ? *slot : kSlotLocked;
}

bool QNPlayerData::writeFormationSlot(int index, int value) {
    // Also fails when there is no formation at all, which keeps mutable_formations(0) below from
    // touching a missing element.
    if (!hasIndex(fightingFormation(snapshot()).petid(), index)) return false;
    m_loginResponse->mutable_formations(0)->set_petid(index, value);
    changed(QNSlice::Formation);
    return true;
}

// Marks only the pet that enters. The one that leaves keeps its flag unless the caller clears it
// beforehand, as applyFormation() does. A value that is no held pet is still written to the slot.
void QNPlayerData::setFormation(int index, int value) {
    const Batch batch(*this);
    if (!writeFormationSlot(index, value)) return;
    if (PetData* pet = petRecord(value)) {
        pet->set_onbattle(true);
        changed(QNSlice::Pets);
    }
}

// Gives 0 for an index without a level.
int QNPlayerData::getUnlockLevel(int index) const {
    const int* level = elementAt(snapshot().formationmodel().level(), index);
    return level ? *level : 0;
}

// The hero is counted without being looked for, so two pets in the formation give 3.
int QNPlayerData::getOnbattleUnitCount() const {
    if (!m_hasSnapshot) return 0;
    const auto pets = std::ranges::count_if(fightingFormation(snapshot()).petid(), isPetId);
    return 1 + static_cast<int>(pets);
}

// Adds the property over the hero and the held pets of one formation. Any other code adds nothing,
// and an unknown formation index gives 0.
int QNPlayerData::sumOverFormation(int index, uint8_t property) const {
    const FormationData* formation = elementAt(snapshot().formations(), index);
    if (!formation) return 0;
    int sum = 0;
    for (const int code : formation->petid()) {
        if (code == kSlotHero) {
            sum = addClamped(sum, getPropValue(snapshot().attrs(), property));
        } else if (const PetData* pet = getPetData(code)) {
            sum = addClamped(sum, getPropValue(pet->attrs(), property));
        }
    }
    return sum;
}

// A unit that stands in two formations counts in both.
int QNPlayerData::sumOverFormations(uint8_t property) const {
    int sum = 0;
    for (int index = 0; index < snapshot().formations_size(); ++index) {
        sum = addClamped(sum, sumOverFormation(index, property));
    }
    return sum;
}

int QNPlayerData::getFormationPower(int index) const {
    return sumOverFormation(index, kPropFightPower);
}

int QNPlayerData::getFormationSpeed(int index) const {
    return sumOverFormation(index, kPropActionSpeed);
}

int QNPlayerData::getSumPower() const {
    return sumOverFormations(kPropFightPower);
}

int QNPlayerData::getSumSpeed() const {
    return sumOverFormations(kPropActionSpeed);
}

// Runs to the end, so the last posture flagged as current decides; 0 when none is.
int QNPlayerData::getCurrentPosture() const {
    int id = 0;
    for (const PostureData& posture : snapshot().posturedata()) {
        if (posture.current()) id = posture.id();
    }
    return id;
}

const PostureData* QNPlayerData::getPosture(int id) const {
    return findById(snapshot().posturedata(), id);
}

PostureData* QNPlayerData::postureRecord(int id) {
    return findById(*m_loginResponse->mutable_posturedata(), id);
}

const TalentData* QNPlayerData::getPostureSuperTalent(int postureId, int talentId) const {
    const PostureData* posture = getPosture(postureId);
    return posture ? findById(posture->supertalent(), talentId) : nullptr;
}

bool QNPlayerData::checkFunctionOpen(int functionId) const {
    const auto& open = snapshot().openfunction().functionid();
    return std::ranges::find(open, functionId) != open.end();
}

// An award counts as untaken while `operate` is 0 or 1. Null and an empty award list both give
// false.
bool QNPlayerData::canGetPrize(const MsgCampaignOpenResponse* campaign) {
    if (!campaign) return false;
    const auto isUntaken = [](const PBCampaignAwardData& award) {
        return award.operate() == 0 || award.operate() == 1;
    };
    return std::any_of(campaign->awards().begin(), campaign->awards().end(), isUntaken);
}

// Searches every tier but the last for the first amount above `chargeprizegotamt`: 0 gives tier 0,
// 1 gives tier 1, 10000 gives tier 2. From 100000 on nothing is found and the search ends on tier
// 3, so the result is always a valid index.
int QNPlayerData::getChargePrizeIdx() const {
    const auto lastTier = kChargePrizeAmounts.end() - 1;
    const auto tier = std::upper_bound(kChargePrizeAmounts.begin(), lastTier, snapshot().chargeprizegotamt());
    return static_cast<int>(tier - kChargePrizeAmounts.begin());
}

int QNPlayerData::getChargePrizeAmt() const {
    return kChargePrizeAmounts[getChargePrizeIdx()];
}

bool QNPlayerData::getChargePrizeState() const {
    if (snapshot().currencycharge() <= 0) return false;
    int64_t charged = snapshot().totalcharge();
    // The first two tiers weigh the whole charge, the later ones only what exceeds the amount
    // already rewarded. With 150000 charged and 10000 rewarded, 140000 reaches the 100000 of tier
    // 2; once 100000 is rewarded, the remaining 50000 does not reach tier 3.
    if (getChargePrizeIdx() >= kFirstRepeatingChargeTier) charged -= snapshot().chargeprizegotamt();
    return charged >= getChargePrizeAmt();
}

void QNPlayerData::addNewMessage(const MsgChatPush& message) {
    // A message from before the snapshot would be lost anyway, since initWithData() clears the
    // list.
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    m_messages.push_back(message);
    changed(QNSlice::Mail);
}

std::size_t QNPlayerData::mailCount() const {
    return m_messages.size() + m_prizes.size();
}

// Searches the chat messages only; prizes, which mailCount() also counts, are not touched. An
// unknown id changes nothing.
void QNPlayerData::deleteMessage(int mailId) {
    const auto found = std::ranges::find(m_messages, mailId, &MsgChatPush::mailid);
    if (found == m_messages.end()) return;
    const Batch batch(*this);
    m_messages.erase(found);
    changed(QNSlice::Mail);
}

// Replaces the whole list, so an empty one removes all prizes.
void QNPlayerData::setPrizes(const MessageList<PBPlayerPrize>& prizes) {
    if (!m_hasSnapshot) return;
    const Batch batch(*this);
    m_prizes.assign(prizes.begin(), prizes.end());
    changed(QNSlice::Mail);
}

// Kept outside the record, so it needs no snapshot, and it marks no slice.
void QNPlayerData::setFetters(const PBFormationFetterPush& fetters) {
    m_fetters = std::make_unique<PBFormationFetterPush>(fetters);
}

}  // namespace qan
