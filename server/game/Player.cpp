/*
 * Changes one role's snapshot and writes the matching change to the outbox, so that the client can
 * repeat it on its own copy. Plain reads go through `snapshot()`; writes go through `hero()`,
 * which reaches `role()` and has the save hand out the row on first use. Amounts are pushed as
 * differences, standings as new values, and new things as whole copies, so a thing must be
 * complete before it is pushed. Items, fates and pets draw their ids from one counter in the role.
 */
#include "game/Player.h"

#include <algorithm>
#include <limits>

#include "Commands.h"
#include "PBFormation.pb.h"
#include "game/Outbox.h"
#include "game/SaveFile.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The hero's id in an attribute change.
constexpr int kHeroId = -1;

// The getter and setter of one amount, as member pointers, so that `amount` and `add` need no
// switch of their own.
struct Field {
    std::int32_t (Snapshot::*get)() const;
    void (Snapshot::*set)(std::int32_t);
};

// Metal leaves the switch for the last return, which gives every path a value without a `default`;
// a compiler can thus still warn of an enumerator that has no case.
Field fieldOf(Purse purse) {
    switch (purse) {
        case Purse::Money: return {&Snapshot::money, &Snapshot::set_money};
        case Purse::Credit: return {&Snapshot::credit, &Snapshot::set_credit};
        case Purse::Power: return {&Snapshot::power, &Snapshot::set_power};
        case Purse::Diamonds: return {&Snapshot::diamond, &Snapshot::set_diamond};
        case Purse::TotalCharge: return {&Snapshot::totalcharge, &Snapshot::set_totalcharge};
        case Purse::HuntDebris: return {&Snapshot::huntdebris, &Snapshot::set_huntdebris};
        case Purse::Aule: return {&Snapshot::aule, &Snapshot::set_aule};
        case Purse::Feats: return {&Snapshot::feats, &Snapshot::set_feats};
        case Purse::Metal: break;
    }
    return {&Snapshot::metal, &Snapshot::set_metal};
}

// The deed fills the upper 32 bits and the subject the lower: deed 1 with subject 5 gives
// 4294967301. The cast to unsigned keeps a negative subject from spreading its sign over the deed.
// Subject 0 is the key of the deed's total.
std::int64_t tallyKey(Deed deed, int subject) {
    return static_cast<std::int64_t>(deed) << 32 | static_cast<std::uint32_t>(subject);
}

/// Adds experience to the hero's or a pet's record and describes the result. `update` follows each level gained.
SyncAttrChange gainExperience(auto& unit, int id, int amount, int levelCap, const auto& update) {
    // Summed in 64 bits, since the experience held plus a large amount could overflow an int.
    std::int64_t experience = std::int64_t{unit.curexp()} + amount;
    while (unit.level() < levelCap && experience >= unit.lvlupexp()) {
        experience -= unit.lvlupexp();
        unit.set_level(unit.level() + 1);
        // The loop's next test reads `lvlupexp()` again, so what `update` sets for the new level
        // decides whether another one follows.
        update();
    }
    // What is left over carries into the new level, but is dropped at the cap. With 80 of 100 and
    // a gain of 150, one level is gained and 130 remain, if the next level needs more than that.
    unit.set_curexp(unit.level() < levelCap ? static_cast<int>(experience) : 0);
    update();

    SyncAttrChange change;
    change.set_id(id);
    // The full amount, even where the cap has swallowed part of it.
    change.set_gainexp(amount);
    change.set_currexp(unit.curexp());
    change.set_lvlupexp(unit.lvlupexp());
    change.set_level(unit.level());
    *change.mutable_attrbase() = unit.attrs();
    return change;
}

}  // namespace

// `m_role` and the row handed out are the same object, so reads through `snapshot()` see each
// change at once. A player without a save has `m_changing` set from the start and never reaches
// `m_file`.
Role& Player::role() {
    if (!m_changing) m_changing = m_file->role(m_role.snapshot().id());
    return *m_changing;
}

bool Player::isVeteran() const {
    return m_role.world() == kVeteranWorld;
}

int Player::amount(Purse purse) const {
    return (snapshot().*fieldOf(purse).get)();
}

void Player::add(Purse purse, int change) {
    const int held = amount(purse);
    // Holding 100, a change of -150 becomes -100. The upper bound is the room left below the
    // largest int, so the sum below cannot overflow. The clamped change is also what gets pushed,
    // which keeps the client's sum equal.
    change = std::clamp(change, -held, std::numeric_limits<int>::max() - held);
    // Returns before `hero()`, so that a change of nothing does not ask the save for the role.
    if (change == 0) return;
    (hero().*fieldOf(purse).set)(held + change);
    pushValue(static_cast<int>(purse), change);
}

bool Player::spend(Purse purse, int price) {
    // A negative price would turn into a gain in `add`. A price of 0 succeeds and pushes nothing.
    if (price < 0 || price > amount(purse)) return false;
    add(purse, -price);
    return true;
}

void Player::set(Standing standing, int value) {
    switch (standing) {
        case Standing::VipLevel: hero().set_viplevel(value); break;
        case Standing::TalentPoints: hero().set_talentpoint(value); break;
        case Standing::Leadership: hero().set_goverforce(value); break;
        case Standing::Population: hero().set_population(value); break;
        case Standing::Sweeps: hero().set_instswipetime(value); break;
        case Standing::ChargePrizeGot: hero().set_chargeprizegotamt(value); break;
        case Standing::CurrencyCharge: hero().set_currencycharge(value); break;
        case Standing::PvpRank: hero().set_pvprank(value); break;
        // No field of the snapshot holds this one; it is only pushed.
        case Standing::AuleRefillIn: break;
        case Standing::FeatsRank: hero().set_demonorrank(value); break;
    }
    pushValue(static_cast<int>(standing), value);
}

void Player::grant(const Prize& prize) {
    showGains();
    switch (prize.kind) {
        case Prize::Kind::Money: return add(Purse::Money, prize.count);
        case Prize::Kind::Diamonds: return add(Purse::Diamonds, prize.count);
        case Prize::Kind::Credit: return add(Purse::Credit, prize.count);
        case Prize::Kind::Power: return add(Purse::Power, prize.count);
        case Prize::Kind::Metal: return add(Purse::Metal, prize.count);
        case Prize::Kind::Aule: return add(Purse::Aule, prize.count);
        case Prize::Kind::Experience: return addExperience(prize.count);
        case Prize::Kind::Item: return addItem(prize.dataId, prize.count);
        case Prize::Kind::Pet:
            // One at a time, as each pet needs its own id and its own entry in the push. Fates
            // below are handled likewise.
            for (int i = 0; i < prize.count; ++i) addPet(prize.dataId, prize.quality);
            return;
        case Prize::Kind::Fate:
            for (int i = 0; i < prize.count; ++i) addFate(prize.dataId);
            return;
    }
}

void Player::showGains() {
    m_outbox.change().set_showani(true);
}

// Tops up the stacks of the same item first, then opens new ones. With stacks of 10, one of them
// holding 7, adding 25 puts 3 there and opens stacks of 10, 10 and 2. A count of 0 or less adds
// nothing.
void Player::addItem(int itemId, int count) {
    const StaticData::Item* item = m_data.item(itemId);
    if (!item) return;
    // At least 1, because the loop over new stacks steps by this size and would not end with 0.
    const int stackSize = std::max(item->model.stack(), 1);

    for (ItemData& stack : *hero().mutable_bagitems()) {
        const int added = std::min(count, stackSize - stack.count());
        // Also skips full stacks, and all that remain once `count` has reached 0.
        if (stack.modelid() != itemId || added <= 0) continue;
        stack.set_count(stack.count() + added);
        count -= added;
        // A stack that the client knows is pushed as the difference; a new one, further down, is
        // pushed whole.
        ItemChange& change = *m_outbox.change().mutable_datachange()->add_itemchange();
        change.set_identifyid(stack.identifyid());
        change.set_count(added);
    }
    for (; count > 0; count -= stackSize) {
        ItemData& stack = *hero().add_bagitems();
        stack.set_identifyid(nextThingId());
        stack.set_modelid(itemId);
        stack.set_count(std::min(count, stackSize));
        stack.set_price(item->price);
        *stack.mutable_attrs() = item->model.attrs();
        *m_outbox.change().mutable_datachange()->add_itemadd() = stack;
    }
}

PBFateData freshFate(int modelId, const model::ModelFate& model) {
    constexpr int kExperiencePerQuality = 30;
    PBFateData fate;
    fate.set_modelid(modelId);
    *fate.mutable_attrs() = model.attrs();
    // A fate of quality 2 starts with 30 * 3 = 90 experience and has 180 as its next threshold.
    fate.set_totalexp(kExperiencePerQuality * (model.quality() + 1));
    fate.set_levelupexp(2 * fate.totalexp());
    return fate;
}

const PBFateData* Player::addFate(int fateId, bool told) {
    const model::ModelFate* model = m_data.fate(fateId);
    if (!model) return nullptr;
    PBFateData& fate = *hero().add_fatesinbag();
    fate = freshFate(fateId, *model);
    // Set after the assignment, which replaces the whole message, id included. The pointer
    // returned leads into the bag itself, so do not use it after fates have been removed.
    fate.set_identifyid(nextThingId());
    if (told) *m_outbox.change().mutable_datachange()->add_fateadd() = fate;
    return &fate;
}

// Uses up an id although the fate is not in the bag yet; `fileFate` later keeps that id and draws
// no other.
PBFateData Player::newFate(int fateId) {
    const model::ModelFate* model = m_data.fate(fateId);
    if (!model) return {};
    PBFateData fate = freshFate(fateId, *model);
    fate.set_identifyid(nextThingId());
    return fate;
}

void Player::fileFate(const PBFateData& fate) {
    *hero().add_fatesinbag() = fate;
    *m_outbox.change().mutable_datachange()->add_fateadd() = fate;
}

void Player::removeFates(const std::vector<int>& identifyIds) {
    auto& bag = *hero().mutable_fatesinbag();
    const auto listed = [&](const PBFateData& fate) { return std::ranges::count(identifyIds, fate.identifyid()) > 0; };
    bag.erase(std::remove_if(bag.begin(), bag.end(), listed), bag.end());
    // Each listed id is pushed, whether or not the bag held it.
    for (int id : identifyIds) m_outbox.change().mutable_datachange()->add_fateremove(id);
}

bool Player::takeItem(int identifyId, int count) {
    auto& bag = *hero().mutable_bagitems();
    const auto stack = std::ranges::find(bag, identifyId, &ItemData::identifyid);
    // All tests come before the push, so a refusal leaves both the bag and the client's copy as
    // they were.
    if (stack == bag.end() || count <= 0 || stack->count() < count) return false;
    ItemChange& change = *m_outbox.change().mutable_datachange()->add_itemchange();
    change.set_identifyid(identifyId);
    // An emptied stack is pushed as the same negative change, not as a removal.
    change.set_count(-count);
    if (stack->count() == count) {
        bag.erase(stack);
    } else {
        stack->set_count(stack->count() - count);
    }
    return true;
}

const PetData* Player::addPet(int kindId, int quality, int level, bool told) {
    if (!m_data.petInfo(kindId, quality)) return nullptr;
    PetData& pet = *hero().add_petdata();
    pet.set_id(nextThingId());
    pet.set_dataid(kindId);
    pet.set_quality(quality);
    pet.set_star(Prize::starOf(quality));
    // The cap depends on the star, which must therefore be set first. The outer `max` keeps the
    // level at 1 or more, even for a requested level of 0.
    pet.set_level(std::max(std::min(level, m_data.petLevelCap(pet.star(), quality)), 1));
    const StaticData::PetKind& kind = *m_data.petKind(kindId);
    for (int talentId : {kind.talentId, kind.passiveId}) {
        if (talentId <= 0) continue;
        TalentData& talent = *pet.add_td();
        talent.set_id(talentId);
        talent.set_level(1);
        talent.set_open(true);
    }
    addEmptyLists(pet);
    updatePet(pet, m_data);
    // The push takes a copy, so it has to follow the talents, the lists and `updatePet`.
    if (told) *m_outbox.change().mutable_datachange()->add_petadd() = pet;
    return &pet;
}

void Player::removePet(int petId) {
    auto& pets = *hero().mutable_petdata();
    const auto found = std::ranges::find(pets, petId, &PetData::id);
    if (found == pets.end()) return;
    pets.erase(found);
    m_outbox.change().mutable_datachange()->add_petremove(petId);
}

void Player::evolvePet(int petId, int star, int quality) {
    PetData* pet = petToChange(petId);
    if (!pet) return;
    pet->set_star(star);
    pet->set_quality(quality);
    // Runs after the new star and quality are set and before the push reads the attributes and the
    // experience needed.
    updatePet(*pet, m_data);
    SyncAttrChange& change = *m_outbox.change().add_attrchange();
    change.set_id(petId);
    change.set_star(star);
    change.set_quality(static_cast<QualityCfg>(quality));
    change.set_level(pet->level());
    change.set_currexp(pet->curexp());
    change.set_lvlupexp(pet->lvlupexp());
    *change.mutable_attrbase() = pet->attrs();
}

// Searches the snapshot for reading, so looking up a pet does not ask the save for the role,
// unlike `petToChange`.
const PetData* Player::findPet(int petId) const {
    const auto found = std::ranges::find(snapshot().petdata(), petId, &PetData::id);
    return found == snapshot().petdata().end() ? nullptr : &*found;
}

void Player::addExperience(int amount) {
    if (amount <= 0) return;
    const int levelBefore = hero().level();
    *m_outbox.change().add_attrchange() =
        gainExperience(hero(), kHeroId, amount, kHeroLevelCap, [&] { updateHero(hero()); });
    const int levelsGained = hero().level() - levelBefore;
    // One talent point for each level: from level 18 to 20, 4 points become 6. The new total is
    // pushed, not the gain.
    if (levelsGained > 0) set(Standing::TalentPoints, hero().talentpoint() + levelsGained);
}

void Player::addPetExperience(int petId, int amount) {
    PetData* pet = petToChange(petId);
    if (!pet || amount <= 0) return;
    const int cap = m_data.petLevelCap(pet->star(), pet->quality());
    *m_outbox.change().add_attrchange() = gainExperience(*pet, petId, amount, cap, [&] { updatePet(*pet, m_data); });
}

// Needs a first formation, and a `slot` within it; neither is checked here.
void Player::placePet(int petId, int slot) {
    FormationData& formation = *hero().mutable_formations(0);
    // The leaving pet is unmarked before the coming one is marked. In the other order, a pet
    // placed into the slot it already holds would end up off battle.
    if (PetData* leaving = petToChange(formation.petid(slot))) leaving->set_onbattle(false);
    if (PetData* coming = petToChange(petId)) coming->set_onbattle(true);
    formation.set_petid(slot, petId);

    // Unlike a state change, this message also moves the client's marks of who is on battle.
    MsgFormationResponse change;
    PBAttribute& unit = *change.add_unit();
    // The wire counts slots from 1, so slot 0 goes out as 1.
    unit.set_id(slot + 1);
    unit.set_value(petId);
    m_outbox.push(kSetFormation.reply, change);
}

bool Player::isOpen(Function function) const {
    return std::ranges::count(snapshot().openfunction().functionid(), static_cast<int>(function)) > 0;
}

void Player::open(Function function) {
    // Opening a function twice neither lists it again nor pushes it again.
    if (isOpen(function)) return;
    hero().mutable_openfunction()->add_functionid(static_cast<int>(function));
    FunctionOpenData opened;
    opened.add_functionid(static_cast<int>(function));
    m_outbox.push(kFunctionOpenPush, opened);
}

void Player::record(Deed deed, int subject, int count) {
    auto& tallies = *role().mutable_tallies();
    tallies[tallyKey(deed, 0)] += count;
    // Subject 0 is the total's own key, so without this test a deed with no subject would count
    // twice.
    if (subject != 0) tallies[tallyKey(deed, subject)] += count;
}

int Player::tally(Deed deed, int subject) const {
    // Looks the key up without inserting it; a deed never recorded reads as 0.
    const auto found = m_role.tallies().find(tallyKey(deed, subject));
    return found == m_role.tallies().end() ? 0 : found->second;
}

PetData* Player::petToChange(int petId) {
    for (PetData& pet : *hero().mutable_petdata()) {
        if (pet.id() == petId) return &pet;
    }
    return nullptr;
}

// The counter rises before it is read, so from 0 the first id is 1. That leaves 0 free to mark an
// empty slot of gear.
int Player::nextThingId() {
    role().set_last_thing_id(m_role.last_thing_id() + 1);
    return m_role.last_thing_id();
}

// Purses pass a difference and standings a new value. Both enums share this one numbering, so a
// number may stand in only one of them.
void Player::pushValue(int changeType, int value) {
    PBAttribute& change = *m_outbox.change().mutable_datachange()->add_datachange();
    change.set_id(changeType);
    change.set_value(value);
}

void Player::push(Key key, const google::protobuf::MessageLite& message) {
    m_outbox.push(key, message);
}

}  // namespace qan::server
