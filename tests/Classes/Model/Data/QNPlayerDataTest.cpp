/*
 * Checks how the player's record follows what the server sends. Each test starts from the login
 * reply of makePlayer, then feeds pushes and replies through receive, the way that messages reach
 * the data manager. Results are read from m_snapshot, which refers to the live record, or from the
 * getters of QNPlayerData. Side effects such as sounds, notices and Java calls are collected by
 * m_client, whose take() empties the collection, so that each check sees what came since the last.
 */
#include "Data/QNPlayerData.h"

#include <gmock/gmock.h>

#include <climits>

#include "Data/QNAttributes.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNLists.h"
#include "Data/QNUnitCodes.h"
#include "ModelPet.pb.h"
#include "PBChange.pb.h"
#include "PBFate.pb.h"
#include "PBPet.pb.h"
#include "core/Clock.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;
using Snapshot = MsgPlayerLoginResponse;

/// An empty slot reads as 0.
template <class List>
std::vector<int> idsOf(const List& list) {
    std::vector<int> ids;
    for (const auto& record : list) ids.push_back(std::max(recordId(record), 0));
    return ids;
}

class PlayerData : public testing::Test {
protected:
    // Logs in through the message handler, so what the handler sets up besides the record is in
    // place too.
    PlayerData() { receive(kPlayerLogin.reply, makePlayer()); }

    // Sends one push whose data part is written by fill. Whatever fill adds arrives together,
    // which lets a test check how the parts of a push depend on each other.
    static void pushData(const std::function<void(SyncDataChange&)>& fill) {
        PBSyncChange push;
        fill(*push.mutable_datachange());
        receive(kSyncChangePush, push);
    }

    // Sends a change of one unit, which is the hero for kOwnerHero and otherwise the pet with that
    // id.
    static void pushUnit(int id, const std::function<void(SyncAttrChange&)>& fill) {
        PBSyncChange push;
        push.add_attrchange()->set_id(id);
        fill(*push.mutable_attrchange(0));
        receive(kSyncChangePush, push);
    }

    static void pushNumber(int type, int value) {
        pushData([&](SyncDataChange& change) { addAttribute(change.mutable_datachange(), type, value); });
    }

    // The count is a difference and not a new total: -2 on a stack of 3 leaves 1.
    static void pushCount(int itemId, int count) {
        pushData([&](SyncDataChange& change) {
            change.add_itemchange()->set_identifyid(itemId);
            change.mutable_itemchange(0)->set_count(count);
        });
    }

    // Type 1 puts the record with this id into the owner's slot, and type 0 takes out whatever is
    // there, so it needs no id. Equipment and fates are moved by the same kind of message.
    static void describeMove(EquipmentChange* move, int type, int ownerId, int slot, int id = 0) {
        move->set_type(type);
        move->set_ownerid(ownerId);
        move->set_slot(slot);
        move->set_identifyid(id);
    }

    HeadlessClient m_client;
    QNPlayerData& m_player = playerData();
    // A view of the record and not a copy, so it shows each push as soon as it is applied.
    const Snapshot& m_snapshot = m_player.snapshot();
};

TEST_F(PlayerData, EachChangeTypeAddsToOrReplacesItsOwnNumber) {
    // Maps a change type to the getter of the one number that it may touch. Types in neither map
    // must leave the record alone.
    const std::map<int, int32_t (Snapshot::*)() const> added{
        {1, &Snapshot::money},    {2, &Snapshot::credit},       {8, &Snapshot::power},
        {15, &Snapshot::diamond}, {17, &Snapshot::totalcharge}, {18, &Snapshot::huntdebris},
        {26, &Snapshot::aule},    {28, &Snapshot::feats},       {30, &Snapshot::metal}};
    const std::map<int, int32_t (Snapshot::*)() const> replaced{
        {11, &Snapshot::pvprank},           {16, &Snapshot::viplevel},      {20, &Snapshot::currenergy},
        {21, &Snapshot::talentpoint},       {22, &Snapshot::bagopen},       {24, &Snapshot::goverforce},
        {25, &Snapshot::population},        {29, &Snapshot::demonorrank},   {33, &Snapshot::instswipetime},
        {34, &Snapshot::chargeprizegotamt}, {35, &Snapshot::currencycharge}};

    // Sends 30 and then 12, so a number that adds up ends at 42 and one that is replaced ends at
    // 12. The range reaches past the known types on both sides.
    for (int type = -1; type < 40; ++type) {
        // Starts each round from an empty record, which lets a single stray field show up as a
        // size above 0.
        m_player.initWithData({});
        pushNumber(type, 30);
        pushNumber(type, 12);
        if (added.contains(type)) {
            EXPECT_EQ(std::invoke(added.at(type), m_snapshot), 42) << type;
        } else if (replaced.contains(type)) {
            EXPECT_EQ(std::invoke(replaced.at(type), m_snapshot), 12) << type;
        } else {
            EXPECT_EQ(m_snapshot.ByteSizeLong(), 0U) << type;
        }
    }

    // The sum stops at INT_MAX instead of wrapping to a negative amount.
    pushNumber(kChangeMoney, INT_MAX);
    pushNumber(kChangeMoney, 1);
    EXPECT_EQ(m_snapshot.money(), INT_MAX);
}

TEST_F(PlayerData, GainsAndCostsAreHeardUnlessMuted) {
    // Two items, two gains and one cost arrive in one push. They make three sounds, since a push
    // does not repeat a sound for the second item.
    const auto gainAndSpend = [](SyncDataChange& change) {
        *change.add_itemadd() = makeItem(8, kCoatModel);
        *change.add_itemadd() = makeItem(9, kCoatModel);
        addAttribute(change.mutable_datachange(), kChangeMoney, 5);
        addAttribute(change.mutable_datachange(), kChangePower, 5);
        addAttribute(change.mutable_datachange(), kChangeCredit, -5);
    };
    pushData(gainAndSpend);
    EXPECT_THAT(m_client.sounds.take(),
                ElementsAre("sound/obtain.mp3", "sound/obtain_coin.mp3", "sound/money_cost.mp3"));
    // The switch silences costs as well as gains, although its name speaks of obtaining.
    m_player.setPlayObtainSound(false);
    pushData(gainAndSpend);
    EXPECT_THAT(m_client.sounds.take(), IsEmpty());
}

TEST_F(PlayerData, DiamondsAreReportedAndOnlyTheFirstChargeIsAnnounced) {
    m_client.watch(kChargeFirstLocalPush);
    // Empties the calls made during login, so that the check below sees those of the pushes alone.
    m_client.javaCalls.take();
    pushNumber(kChangeDiamond, 20);
    // A loss of diamonds is reported as a purchase, with the amount turned positive: -5 becomes 5.
    pushNumber(kChangeDiamond, -5);
    // The first step up from nothing sends the notice; going on from 30 to 60 sends no second one.
    pushNumber(kChangeCurrencyCharge, 30);
    pushNumber(kChangeCurrencyCharge, 60);
    EXPECT_THAT(m_client.javaCalls.take(), ElementsAre("onReward 20 其他", "onPurchase 其他 1 5"));
    EXPECT_THAT(m_client.shown.take(), ElementsAre(kChargeFirstLocalPush));
}

TEST_F(PlayerData, StaminaIsAwaitedOnlyBelowItsCap) {
    Clock::sharedInstance().freeze(5000);
    // The server sends the seconds that are left, and the player keeps the moment itself: 5000 +
    // 60 = 5060.
    pushNumber(kChangeAuleRestoreTime, 60);
    EXPECT_EQ(m_player.getAoliRestoreTime(), 5060);
    // The 12 points fill the stamina up to its cap. The 60 seconds in the same push are then
    // ignored, and the moment is the present one.
    pushData([](SyncDataChange& change) {
        addAttribute(change.mutable_datachange(), kChangeAule, 12);
        addAttribute(change.mutable_datachange(), kChangeAuleRestoreTime, 60);
    });
    EXPECT_EQ(m_player.getAoliRestoreTime(), 5000);
}

TEST_F(PlayerData, EquipmentIsMarkedWhileTheBagHoldsADrawingForIt) {
    // Item 1 is now worn by pet 12, so the marks are checked on worn equipment as well as on the
    // bag.
    m_player.loadPetEquipt(12, 1, 0);
    const auto marks = [this] {
        std::vector<int> marked;
        for (int id = 1; id <= 4; ++id) {
            if (m_player.getEquip(id)->cansynthetic()) marked.push_back(id);
        }
        return marked;
    };
    // Hat 4 comes in the same push as the drawings and must be marked too. Item 3 is a coat, and
    // drawings for hats do not mark it.
    pushData([](SyncDataChange& change) {
        *change.add_itemadd() = makeItem(20, kHatDrawingModel, 3);
        *change.add_itemadd() = makeItem(21, kHatDrawingModel);
        *change.add_itemadd() = makeItem(4, kHatModel);
    });
    EXPECT_THAT(marks(), ElementsAre(1, 2, 4));

    // A relogin counts the drawings afresh.
    m_player.initWithData(m_snapshot);
    // Uses up one stack. The other goes from 3 to 1 and keeps the marks, and its last drawing
    // clears them.
    pushCount(21, -1);
    pushCount(20, -2);
    EXPECT_EQ(m_player.getItem(20)->count(), 1);
    EXPECT_THAT(marks(), ElementsAre(1, 2, 4));
    pushCount(20, -1);
    EXPECT_THAT(marks(), IsEmpty());
    // Stacks that reach 0 leave the bag. Item 1 is missing because pet 12 wears it.
    EXPECT_THAT(idsOf(m_snapshot.bagitems()), ElementsAre(2, 3, 4));
}

TEST_F(PlayerData, OnePushCanBringAPetAndDressIt) {
    // The moves below name pet 30 and fate 5, which come with this push, so additions have to be
    // applied before moves.
    pushData([](SyncDataChange& change) {
        *change.add_petadd() = makePlayer().petdata(0);
        change.mutable_petadd(0)->set_id(30);
        change.add_petremove(7);
        // Slot 4 belonged to pet 7, which the same push removes; the new pet must still be in it
        // afterwards.
        change.add_fmtchange()->set_slotid(4);
        change.mutable_fmtchange(0)->set_petid(30);
        change.add_fateremove(1);
        *change.add_fateadd() = makeFate(5);
        describeMove(change.add_fateequipchange(), 1, 30, 1, 5);
        describeMove(change.add_equipmentchange(), 1, 30, 0, 1);
        // Replaces item 1 in the same slot, and item 1 goes back to the bag. Moves therefore have
        // to run in the order of the message.
        describeMove(change.add_equipmentchange(), 1, 30, 0, 2);
        describeMove(change.add_equipmentchange(), 1, kOwnerHero, 1, 3);
        // Takes off the item 3 that the move before put on, so the hero ends with two empty slots
        // and the bag with 1 and 3.
        describeMove(change.add_equipmentchange(), 0, kOwnerHero, 1);
    });
    EXPECT_THAT(idsOf(m_snapshot.petdata()), ElementsAre(12, 15, 30));
    EXPECT_EQ(m_player.getFormationSlot(4), 30);
    EXPECT_THAT(idsOf(m_player.getPetData(30)->fatesonbody()), ElementsAre(0, 5));
    EXPECT_THAT(idsOf(m_player.getPetData(30)->equips()), ElementsAre(2, 0));
    EXPECT_THAT(idsOf(m_snapshot.equips()), ElementsAre(0, 0));
    EXPECT_THAT(idsOf(m_snapshot.fatesinbag()), ElementsAre(2));
    EXPECT_THAT(idsOf(m_snapshot.bagitems()), ElementsAre(1, 3));
}

TEST_F(PlayerData, ChangesToWhatIsNotThereAreSkipped) {
    pushData([](SyncDataChange& change) {
        // Runs the same six moves for equipment and for fates, whose slots follow the same rules.
        for (auto* moves : {change.mutable_equipmentchange(), change.mutable_fateequipchange()}) {
            describeMove(moves->Add(), 0, kOwnerHero, 0);  // An empty slot.
            // A pet has slots 0 and 1 for each kind, so slot 2 lies just past the end. The moves
            // after it use a slot below 0, an unknown owner, an unknown record and an unknown
            // type.
            describeMove(moves->Add(), 0, 12, 2);
            describeMove(moves->Add(), 1, 12, -1, 1);
            describeMove(moves->Add(), 1, 99, 0, 1);
            describeMove(moves->Add(), 1, 12, 0, 99);
            describeMove(moves->Add(), 2, 12, 0, 1);
        }
        // The formation has slots 0 to 5; both changes fall just outside it.
        change.add_fmtchange()->set_slotid(6);
        change.add_fmtchange()->set_slotid(-1);
        change.add_petremove(99);
        change.add_fateremove(99);
    });
    pushCount(99, 1);
    pushUnit(-2, [](SyncAttrChange& change) { change.set_level(50); });
    // A change that sets no field must not overwrite the pet's values with defaults.
    pushUnit(12, [](SyncAttrChange&) {});
    // The hero is at level 9 already, so this is no level up and makes no sound.
    pushUnit(kOwnerHero, [](SyncAttrChange& change) { change.set_level(9); });
    // Comparing the serialized bytes covers the whole record, including fields that no check
    // names.
    EXPECT_EQ(m_snapshot.SerializeAsString(), makePlayer().SerializeAsString());
    EXPECT_THAT(m_client.sounds.take(), testing::Not(testing::Contains("sound/level_up.mp3")));
}

TEST_F(PlayerData, ALevelUpOpensTheSlotsThatItReaches) {
    pushUnit(kOwnerHero, [](SyncAttrChange& change) {
        change.set_level(10);
        change.set_currexp(3);
        addAttribute(change.mutable_attrbase(), kPropFightPower, 2000);
        addAttribute(change.mutable_attrbase(), kPropHit, 5);
    });
    // Two attributes were sent, yet the record holds one entry: the power replaces the old value,
    // and kPropHit is not added.
    EXPECT_EQ(std::tuple(m_snapshot.level(), m_snapshot.curexp(), m_snapshot.attrs_size()), std::tuple(10, 3, 1));
    // The last slot needs more than level 10 and stays locked, and the pets in the other slots
    // keep their places.
    EXPECT_THAT(m_snapshot.formations(0).petid(), ElementsAre(kSlotHero, 12, kSlotEmpty, kSlotEmpty, 7, kSlotLocked));
    EXPECT_THAT(m_client.sounds.take(), ElementsAre("sound/obtain_exp.mp3", "sound/level_up.mp3"));

    pushUnit(7, [](SyncAttrChange& change) {
        change.set_level(4);
        change.set_star(3);
        change.set_quality(QUALITY_BLUE);
        addAttribute(change.mutable_attrbase(), kPropFightPower, 300);
    });
    const PetData& pet = *m_player.getPetData(7);
    EXPECT_TRUE(m_player.getIsPetLevelUp());
    EXPECT_EQ(std::tuple(pet.level(), pet.star(), pet.quality()), std::tuple(4, 3, QUALITY_BLUE));
    // The hero's new 2000, the 12 of pet 12 and the new 300 of pet 7. Pet 15 is not in the
    // formation and does not count.
    EXPECT_EQ(m_player.getSumPower(), 2000 + 12 + 300);
    // The hero and two pets; empty and locked slots are left out.
    EXPECT_EQ(m_player.getOnbattleUnitCount(), 3);
}

TEST_F(PlayerData, ChoiceListsPutTheAskedPetFirstAndTheBagLast) {
    pushData([](SyncDataChange& change) {
        for (const int id : {4, 5}) {
            *change.add_itemadd() = makeItem(id, kHatModel);
            *change.add_fateadd() = makeFate(id);
        }
    });
    // Hats go into slot 0 and fates into slot 1. The hat and the fate numbered 5 stay in the bag.
    for (const auto& [ownerId, id] : {std::pair{kOwnerHero, 1}, {12, 2}, {7, 4}}) {
        m_player.loadPetEquipt(ownerId, id, 0);
        m_player.loadPetFate(ownerId, id, 1);
    }
    const std::string petName = staticData().selectPetInfo(12, 1)->name();
    // The asked pet comes first and without a name, then the hero, the other pet and the bag. Coat
    // 3 is not listed, since the list is for the hats of slot 0.
    const auto expected = ElementsAre(std::tuple(7, "", 4), std::tuple(kOwnerHero, "Ann", 1),
                                      std::tuple(12, petName, 2), std::tuple(kOwnerBag, "", 5));

    std::vector<std::tuple<int, std::string, int>> hats, fates;
    for (const auto& hat : m_player.getEquipParts(7, 0))
        hats.emplace_back(hat.ownerId, hat.ownerName, hat.item.identifyid());
    for (const auto& fate : m_player.geFateParts(7))
        fates.emplace_back(fate.ownerId, fate.ownerName, fate.fate.identifyid());
    EXPECT_THAT(hats, expected);
    EXPECT_THAT(fates, expected);
    EXPECT_EQ(m_player.geFateParts(7).front().slot, 1);
    // The rule holds for the hero as well: the asked owner gets no name.
    EXPECT_EQ(m_player.getEquipParts(kOwnerHero, 0).front().ownerName, "");

    // Another player's record serves as well, and its entries outlive it.
    auto record = std::make_unique<Snapshot>(m_snapshot);
    record->set_name("Bea");
    const auto theirHats = getEquipParts(*record, staticData(), 7, 0);
    const auto theirFates = geFateParts(*record, staticData(), 7);
    // Frees the record before the entries are read, so they must hold copies and not pointers into
    // it.
    record.reset();
    EXPECT_EQ(std::tuple(theirHats[1].ownerName, theirHats[1].item.identifyid()), std::tuple("Bea", 1));
    EXPECT_EQ(std::tuple(theirFates[1].ownerName, theirFates[1].fate.identifyid()), std::tuple("Bea", 1));
}

TEST_F(PlayerData, TheFateBagsRepliesAreAppliedFromTheReply) {
    MsgBuyFateResponse bought;
    *bought.mutable_fate() = makeFate(5);
    // The result is not set and reads as false, so the fate in the reply must not be filed.
    receive(kBuyFate.reply, bought);  // Refused.
    bought.set_result(true);
    receive(kBuyFate.reply, bought);
    EXPECT_THAT(idsOf(m_snapshot.fatesinbag()), ElementsAre(1, 2, 5));

    MsgSellFateResponse sold;
    for (const int id : {2, 99}) {  // One still on the hunt was never filed.
        // Fate 2 leaves the bag. There is no 99 in it, and that reply must pass without effect.
        sold.set_identifyid(id);
        receive(kSellFate.reply, sold);
    }
    EXPECT_THAT(idsOf(m_snapshot.fatesinbag()), ElementsAre(1, 5));

    MsgDevourFateResponse devoured;
    *devoured.mutable_newfate() = makeFate(5);
    devoured.mutable_newfate()->set_level(4);
    devoured.add_tgtfateids(1);
    receive(kDevourFate.reply, devoured);  // Refused.
    EXPECT_THAT(idsOf(m_snapshot.fatesinbag()), ElementsAre(1, 5));
    devoured.set_result(true);
    // Fate 5 is eater and target at once. Removing each target blindly would lose it, so its own
    // id has to be skipped while fate 1 goes.
    devoured.add_tgtfateids(5);  // A fate cannot eat itself.
    receive(kDevourFate.reply, devoured);
    ASSERT_THAT(idsOf(m_snapshot.fatesinbag()), ElementsAre(5));
    EXPECT_EQ(m_player.fate(5)->level(), 4);

    MsgExpandFateBagResponse expanded;
    expanded.set_bagsize(16);
    receive(kExpandFateBag.reply, expanded);
    EXPECT_EQ(m_snapshot.fatebagamount(), 16);
}

TEST_F(PlayerData, ASummonAppendsItsPetsUnlessRefused) {
    MsgPetSummonResponse summoned;
    for (const int id : {40, 41}) {
        *summoned.add_pet() = makePlayer().petdata(0);
        // Both pets are copies of the same one, so each needs an id of its own; rbegin is the one
        // just added.
        summoned.mutable_pet()->rbegin()->set_id(id);
    }
    receive(kPetSummon.reply, summoned);
    EXPECT_THAT(idsOf(m_snapshot.petdata()), ElementsAre(12, 7, 15));
    summoned.set_result(true);
    // The new pets go behind the old ones, in the order of the reply.
    receive(kPetSummon.reply, summoned);
    EXPECT_THAT(idsOf(m_snapshot.petdata()), ElementsAre(12, 7, 15, 40, 41));
}

TEST_F(PlayerData, ACopyOutlivesThePushThatRewritesTheRecord) {
    // pet returns a copy in an optional, unlike getPetData, whose pointer leads into the record.
    // Code that holds a pet across messages needs the copy.
    const std::optional<PetData> pet = m_player.pet(7);
    ASSERT_TRUE(pet);
    pushData([](SyncDataChange& change) { change.add_petremove(7); });
    EXPECT_FALSE(m_player.pet(7));
    EXPECT_EQ(pet->id(), 7);
    // An unknown id gives an empty optional for each kind of record.
    EXPECT_FALSE(m_player.item(99) || m_player.fate(99) || m_player.mission(99));
    EXPECT_EQ(m_player.item(3)->modelid(), kCoatModel);
}

TEST_F(PlayerData, ChargePrizesComeInTiers) {
    // taken is what the prizes claimed so far amount to and total what was charged; the other
    // three are the expected answers.
    struct Case {
        int taken, total, tier, amount;
        bool canTake;
    };
    // The amount taken picks the tier: 0, then from 1, from 10000 and from 100000. Tier 1 asks for
    // a total of 10000, whatever was taken. From tier 2 on the total must reach taken plus amount:
    // 10000 + 100000 = 110000, so 109999 falls one short, while 99999 + 100000 = 199999 is just
    // enough.
    const Case cases[] = {
        {0, 0, 0, 1, false},
        {0, 1, 0, 1, true},
        {1, 9999, 1, 10000, false},
        {9999, 10000, 1, 10000, true},
        {10000, 109999, 2, 100000, false},
        {99999, 199999, 2, 100000, true},
        {100000, 199999, 3, 100000, false},
        {300000, 400000, 3, 100000, true},
    };
    for (const Case& row : cases) {
        // Writes straight into the record, as no push is needed to set up a row.
        Snapshot& snapshot = *m_player.mutableSnapshot();
        snapshot.set_chargeprizegotamt(row.taken);
        snapshot.set_totalcharge(row.total);
        snapshot.set_currencycharge(1);
        EXPECT_EQ(
            std::tuple(m_player.getChargePrizeIdx(), m_player.getChargePrizeAmt(), m_player.getChargePrizeState()),
            std::tuple(row.tier, row.amount, row.canTake))
            << row.taken;
        // Without any currency charge no prize can be taken, even in the rows whose total is high
        // enough.
        snapshot.set_currencycharge(0);
        EXPECT_FALSE(m_player.getChargePrizeState());
    }
}

}  // namespace
}  // namespace qan::test
