/*
 * Checks which slice events the client raises when its model changes, and that an observer of
 * several slices is called once per push. Each table row starts from a fresh login, feeds messages
 * in through `receive` and compares the noted event names with the expected slices. The comparison
 * covers order and repeats, so a slice raised twice or one too many fails the row.
 */
#include "Data/QNSlices.h"

#include <gmock/gmock.h>

#include "Data/QNAttributes.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "PBChange.pb.h"
#include "PBDemonor.pb.h"
#include "PBEquip.pb.h"
#include "PBEscort.pb.h"
#include "PBFate.pb.h"
#include "PBFormation.pb.h"
#include "PBMission.pb.h"
#include "PBPet.pb.h"
#include "PBPosture.pb.h"
#include "PBRankList.pb.h"
#include "PBShop.pb.h"
#include "PBTrade.pb.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The fixture watches just these slices. One that is missing here would go unheard, and a row that
// raises it by mistake would still pass. The rows name their slices in this same order.
constexpr QNSlice kEverySlice[] = {QNSlice::Pets,    QNSlice::Bag,       QNSlice::Fates,    QNSlice::Gear,
                                   QNSlice::Purses,  QNSlice::Formation, QNSlice::Missions, QNSlice::Hero,
                                   QNSlice::Mail,    QNSlice::Chat,      QNSlice::Shop,     QNSlice::Charge,
                                   QNSlice::Escorts, QNSlice::Raid,      QNSlice::Ranks};
// Holds boss 7 alone, so an attack on 7 finds its target and one on 8 does not.
MsgDemonorListResponse bossList() {
    MsgDemonorListResponse list;
    list.add_demonors()->set_id(7);
    return list;
}

// The client notes events by name, so expected slices are turned into names too. Order and
// duplicates are kept, which lets a row expect the same slice twice.
std::vector<std::string> namesOf(std::initializer_list<QNSlice> slices) {
    std::vector<std::string> names;
    for (const QNSlice slice : slices) names.emplace_back(sliceEvent(slice));
    return names;
}

// Fills one move of a piece of gear or a fate. In the rows below type 1 puts something on and 0
// takes it off, the owner is the hero's code or a pet's id, and `id` is 0 when no piece is named.
void describeMove(EquipmentChange* move, int type, int ownerId, int slot, int id) {
    move->set_type(type);
    move->set_ownerid(ownerId);
    move->set_slot(slot);
    move->set_identifyid(id);
}

/// Every slice's event is noted as it is raised.
class Slices : public testing::Test {
protected:
    // The login comes before the watches, so the model is filled without its events being noted
    // here.
    Slices() {
        receive(kPlayerLogin.reply, makePlayer());
        for (const QNSlice slice : kEverySlice) m_client.watch(sliceEvent(slice));
    }

    HeadlessClient m_client;
};

TEST_F(Slices, APushRaisesOnceEachSliceThatItChangesAndNoOther) {
    struct Case {
        const char* what;
        std::function<void(PBSyncChange&)> fill;
        // The braced lists live as long as the `cases` array that they initialise. A Case copied
        // out of the test would be left with a dangling list.
        std::initializer_list<QNSlice> raised;
    };
    // Builds a filler for a push with a single number. The inner lambda captures by value because
    // it runs long after this call has returned, when references to `type` and `value` would
    // dangle.
    const auto number = [](int type, int value) {
        return [=](PBSyncChange& push) { addAttribute(push.mutable_datachange()->mutable_datachange(), type, value); };
    };
    const Case cases[] = {
        {"coins", number(kChangeMoney, 5), {QNSlice::Purses}},
        {"fragments and stamina",
         [](PBSyncChange& push) {
             // Both numbers belong to Purses, so two changes in one push must still give one
             // event.
             addAttribute(push.mutable_datachange()->mutable_datachange(), kChangeHuntDebris, -20);
             addAttribute(push.mutable_datachange()->mutable_datachange(), kChangePower, 2);
         },
         {QNSlice::Purses}},
        {"room for pets", number(kChangePopulation, 30), {QNSlice::Pets}},
        {"the bag's size", number(kChangeBagOpen, 30), {QNSlice::Bag}},
        {"a rank", number(kChangeVipLevel, 2), {QNSlice::Hero}},
        {"an unknown number", number(99, 2), {}},
        {"an item",
         [](PBSyncChange& push) { *push.mutable_datachange()->add_itemadd() = makeItem(8, kCoatModel); },
         {QNSlice::Bag}},
        {"a count of nothing held",
         [](PBSyncChange& push) { push.mutable_datachange()->add_itemchange()->set_identifyid(99); },
         {}},
        {"a hat put on",
         [](PBSyncChange& push) { describeMove(push.mutable_datachange()->add_equipmentchange(), 1, 12, 0, 1); },
         {QNSlice::Bag, QNSlice::Gear}},
        {"an empty slot taken off",
         [](PBSyncChange& push) {
             // Nothing is worn in the hero's slot 3, so taking it off changes nothing and must
             // raise nothing.
             describeMove(push.mutable_datachange()->add_equipmentchange(), 0, kOwnerHero, 3, 0);
         },
         {}},
        {"a fate found and worn",
         [](PBSyncChange& push) {
             *push.mutable_datachange()->add_fateadd() = makeFate(5);
             // The fate worn here is the one added by the same push, so additions have to be
             // applied before moves. Both changes fall into Fates and give one event.
             describeMove(push.mutable_datachange()->add_fateequipchange(), 1, 7, 1, 5);
         },
         {QNSlice::Fates}},
        {"a pet let go", [](PBSyncChange& push) { push.mutable_datachange()->add_petremove(15); }, {QNSlice::Pets}},
        {"a pet that is not there", [](PBSyncChange& push) { push.mutable_datachange()->add_petremove(99); }, {}},
        {"a place in the formation",
         [](PBSyncChange& push) {
             // The first call appends the entry and the next one fills the same entry by its index
             // 0.
             push.mutable_datachange()->add_fmtchange()->set_slotid(2);
             push.mutable_datachange()->mutable_fmtchange(0)->set_petid(15);
         },
         {QNSlice::Formation}},
        {"a pet's attributes and the coins in one push",
         [](PBSyncChange& push) {
             // The attributes and the coins travel in separate parts of the push. Each part raises
             // its own slice, with Pets ahead of Purses.
             push.add_attrchange()->set_id(7);
             addAttribute(push.mutable_attrchange(0)->mutable_attrbase(), kPropFightPower, 40);
             addAttribute(push.mutable_datachange()->mutable_datachange(), kChangeMoney, 5);
         },
         {QNSlice::Pets, QNSlice::Purses}},
        {"a level that opens a slot",
         [](PBSyncChange& push) {
             // Reaching level 10 touches more than the hero: the formation gains a slot, so its
             // slice is raised as well.
             push.add_attrchange()->set_id(kOwnerHero);
             push.mutable_attrchange(0)->set_level(10);
         },
         {QNSlice::Formation, QNSlice::Hero}},
    };
    // The new login undoes what the previous row did to the model, and the first `take` throws
    // away the events of that login. Without either, rows would depend on each other.
    for (const Case& row : cases) {
        receive(kPlayerLogin.reply, makePlayer());
        m_client.shown.take();
        PBSyncChange push;
        row.fill(push);
        receive(kSyncChangePush, push);
        EXPECT_THAT(m_client.shown.take(), ElementsAreArray(namesOf(row.raised))) << row.what;
    }
}

TEST_F(Slices, RepliesAndOtherPushesRaiseTheirOwnSlices) {
    struct Case {
        const char* what;
        // Unlike the table above, which varies one kind of push, these rows differ in the message
        // itself, so each sends its own.
        std::function<void()> receiveIt;
        std::initializer_list<QNSlice> raised;
    };
    const Case cases[] = {
        {"a new login",
         [] { receive(kPlayerLogin.reply, makePlayer()); },
         {QNSlice::Pets, QNSlice::Bag, QNSlice::Fates, QNSlice::Gear, QNSlice::Purses, QNSlice::Formation,
          QNSlice::Missions, QNSlice::Hero, QNSlice::Mail, QNSlice::Chat, QNSlice::Shop, QNSlice::Charge,
          QNSlice::Escorts, QNSlice::Raid, QNSlice::Ranks}},
        {"the goddesses under way", [] { receive(kEscortInitPush, MsgEscortInitResponse()); }, {QNSlice::Escorts}},
        {"the raid's bosses", [] { receive(kDemonorList.reply, bossList()); }, {QNSlice::Raid}},
        {"an attack on a boss of the list",
         [] {
             // The list raises Raid once and the attack raises it again. Events are merged within
             // one message, not across two, hence the slice is expected twice.
             receive(kDemonorList.reply, bossList());
             MsgDemonorBattleResponse attack;
             attack.set_demonorid(7);
             attack.set_damage(30);
             receive(kDemonorBattle.reply, attack);
         },
         {QNSlice::Raid, QNSlice::Raid}},
        {"an attack on a boss that the list lacks",
         [] {
             MsgDemonorBattleResponse attack;
             // Boss 8 is in no list sent by this test, so the attack finds nothing to change.
             attack.set_demonorid(8);
             receive(kDemonorBattle.reply, attack);
         },
         {}},
        {"a leaderboard", [] { receive(kRankList.reply, MsgRankListResponse()); }, {QNSlice::Ranks}},
        {"the charge offers", [] { receive(kChargeListPush, PBChargeListPush()); }, {QNSlice::Charge}},
        {"the prizes of the first charges", [] { receive(kChargePrizePush, PBChargePrizePush()); }, {QNSlice::Charge}},
        {"a counter of the shop", [] { receive(kShopList.reply, MsgShopListResponse()); }, {QNSlice::Shop}},
        {"a new mission",
         [] {
             NewMissionPush push;
             push.add_missions()->set_id(4);
             receive(kNewMissionPush, push);
         },
         {QNSlice::Missions}},
        {"a mission's progress",
         [] {
             // Mission 1 comes with the login's player. The next row names mission 99, which that
             // player lacks, and so raises nothing.
             SyncMissionProgress progress;
             progress.set_missionid(1);
             progress.set_conditionid(1);
             receive(kMissionProgressPush, progress);
         },
         {QNSlice::Missions}},
        {"the progress of a mission that is not there",
         [] {
             SyncMissionProgress progress;
             progress.set_missionid(99);
             receive(kMissionProgressPush, progress);
         },
         {}},
        {"a formation",
         [] {
             MsgFormationResponse reply;
             // Place 3 receives pet 15. Pets is raised along with Formation, whereas the single
             // place changed by a sync push above raises Formation alone.
             reply.add_unit()->set_id(3);
             reply.mutable_unit(0)->set_value(15);
             receive(kSetFormation.reply, reply);
         },
         {QNSlice::Pets, QNSlice::Formation}},
        {"a piece in a pet's slot",
         [] {
             // The piece arrives straight in the slot without leaving the bag, so Gear is raised
             // without Bag, unlike the hat put on above.
             UpdateEquipOnBodyPush push;
             push.set_ownerid(12);
             push.set_slot(1);
             *push.mutable_equip() = makeItem(50, kHatModel);
             receive(kUpdateEquipPush, push);
         },
         {QNSlice::Gear}},
        {"a strengthened hat in the bag",
         [] {
             // Item 1 lies in the bag, so success raises Bag and not Gear. The refused row leaves
             // `result` unset and must change nothing.
             PBEquipUpgradeResponse reply;
             reply.set_result(true);
             reply.set_identifyid(1);
             receive(kEquipUpgrade.reply, reply);
         },
         {QNSlice::Bag}},
        {"a refused strengthening",
         [] {
             PBEquipUpgradeResponse reply;
             reply.set_identifyid(1);
             receive(kEquipUpgrade.reply, reply);
         },
         {}},
        {"an opened posture",
         [] {
             MsgPostureOpenPush push;
             push.set_postureid(1);
             push.set_open(true);
             receive(kPostureOpenPush, push);
         },
         {QNSlice::Hero}},
    };
    for (const Case& row : cases) {
        receive(kPlayerLogin.reply, makePlayer());
        m_client.shown.take();
        row.receiveIt();
        EXPECT_THAT(m_client.shown.take(), ElementsAreArray(namesOf(row.raised))) << row.what;
    }
}

/// Counts the calls of an observer of several slices while it is on stage.
class Watcher : public Node {
public:
    // The counter is held by reference, so it has to outlive the node.
    Watcher(QNSlices slices, int& calls) : m_slices(slices), m_calls(calls) {}
    void onEnter() override {
        Node::onEnter();
        // Observing starts when the node enters the stage and is tied to this node, which is how
        // its removal can end the calls.
        observeSlices(*this, m_slices, [this] { ++m_calls; });
    }

private:
    QNSlices m_slices;
    int& m_calls;
};

// The count goes 0, 1, 2 and then stays at 2 once the node has left the stage.
TEST_F(Slices, AnObserverOfSeveralSlicesHearsEachChangeOnceAndOnlyWhileOnStage) {
    int calls = 0;
    Node* watcher = runningScreen()->addChild(create<Watcher>(QNSlices{QNSlice::Pets, QNSlice::Purses}, calls));
    PBSyncChange both;
    both.add_attrchange()->set_id(7);
    addAttribute(both.mutable_datachange()->mutable_datachange(), kChangeMoney, 5);
    receive(kSyncChangePush, both);
    // The push changes Pets and Purses, both observed, yet the callback runs once and not once per
    // slice.
    EXPECT_EQ(calls, 1);

    // The same push sent again counts again and brings the total to 2. The bag's size that follows
    // belongs to Bag, which is not observed, and adds nothing.
    receive(kSyncChangePush, both);
    PBSyncChange elsewhere;
    addAttribute(elsewhere.mutable_datachange()->mutable_datachange(), kChangeBagOpen, 40);
    receive(kSyncChangePush, elsewhere);
    EXPECT_EQ(calls, 2);

    // The node may be destroyed here, so `watcher` must not be used afterwards.
    watcher->removeFromParent();
    receive(kSyncChangePush, both);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace qan::test
