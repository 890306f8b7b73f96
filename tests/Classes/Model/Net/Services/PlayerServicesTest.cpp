/*
 * Follows the logged-in player's data through missions, formation, equipment, summoned pets, bag,
 * postures and prizes. Each test receives a push or reply and then reads the change back from the
 * snapshot or the player data. Where a screen waits for an answer, resultOf shows what is
 * broadcast: an acknowledgement, a refusal with its reason, or the reply itself. Steps inside a
 * test build on one another, so their order matters. A refused reply is paired with an accepted
 * one to show that only the latter changes anything.
 */
#include <gmock/gmock.h>

#include "Data/QNAttributes.h"
#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Data/QNResults.h"
#include "Data/QNUnitCodes.h"
#include "Net/NetEvents.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFormation.pb.h"
#include "PBPet.pb.h"
#include "PBPosture.pb.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::Property;

class PlayerServices : public testing::Test {
protected:
    // The client, a member, is already built when this body runs, so it can receive the snapshot
    // that the tests rely on.
    PlayerServices() { receive(kPlayerLogin.reply, makePlayer()); }

    HeadlessClient m_client;
    QNPlayerData& m_player = playerData();
};

TEST_F(PlayerServices, AMissionRunsFromItsPushToItsHandIn) {
    NewMissionPush push;
    // The ids are sent as 2, 1 and must come out sorted as 1, 2.
    for (const int id : {2, 1}) {
        MissionData& mission = *push.add_missions();
        mission.set_id(id);
        mission.set_title("Again");
        mission.set_popup(true);
        mission.add_conditions()->set_id(4);
    }
    receive(kNewMissionPush, push);
    EXPECT_THAT(m_player.getPtrMissionData(),
                ElementsAre(Property(&MissionData::id, 1), Property(&MissionData::id, 2)));
    EXPECT_EQ(m_player.getMainMission()->title(), "Again");

    SyncMissionProgress progress;
    progress.set_missionid(1);
    progress.set_conditionid(4);
    progress.set_conditioncurrcount(2);
    receive(kMissionProgressPush, progress);
    EXPECT_EQ(m_player.getPtrMission(1)->conditions(0).targetdata().currcount(), 2);
    // The mission was pushed with its popup flag set, but progress alone does not call for the
    // popup. Finishing does.
    EXPECT_FALSE(m_player.getNeedPopMission());
    progress.set_missionfinished(true);
    receive(kMissionProgressPush, progress);
    EXPECT_EQ(m_player.getPtrMission(1)->state(), kMissionStateFinished);
    EXPECT_TRUE(m_player.getNeedPopMission());

    // Watching starts after the progress pushes, so the single event at the end can only come from
    // the hand-in.
    m_client.watch(kMissionStateChangeEvent);
    MissionFinishResponse reply;
    reply.set_missionid(1);
    // A message in the reply is what marks a refusal. Without one, the same reply is a hand-in.
    reply.set_msg("Bag full");
    // The refusal is left for the screen that asked to show.
    const std::optional<QNRefused> refused = resultOf<QNRefused>(kMissionFinish.reply, reply.SerializeAsString());
    EXPECT_EQ(refused ? refused->reason : "no refusal", "Bag full");
    EXPECT_TRUE(m_player.getPtrMission(1));
    // Four bytes cannot hold the eight letters of the reason. Read carelessly, the rest would look
    // like a reply without a message and remove the mission.
    const std::string cutRefusal = reply.SerializeAsString().substr(0, 4);
    EXPECT_FALSE(resultOf<QNAck>(kMissionFinish.reply, cutRefusal)) << "a damaged refusal is no hand-in";
    EXPECT_TRUE(m_player.getPtrMission(1));
    reply.clear_msg();
    EXPECT_TRUE(resultOf<QNAck>(kMissionFinish.reply, reply.SerializeAsString()));
    EXPECT_FALSE(m_player.getPtrMission(1));
    EXPECT_THAT(m_client.shown.take(), ElementsAre(kMissionStateChangeEvent));
}

TEST_F(PlayerServices, ExactlyThePetsInTheFormationAreOnBattle) {
    using Slots = std::vector<std::pair<int, int>>;
    const auto fightersAfter = [this](const Slots& slots) {
        MsgFormationResponse reply;
        // Units travel as attribute pairs, with the slot as the key and the pet's id or a slot
        // code as the value.
        for (const auto& [slot, code] : slots) addAttribute(reply.mutable_unit(), slot, code);
        receive(kSetFormation.reply, reply);
        std::vector<int> fighters;
        // Fighters are listed in the order of the snapshot's pets, not of the slots, so swapping
        // two leaves the result at 12, 7.
        for (const PetData& pet : m_player.snapshot().petdata()) {
            if (pet.onbattle()) fighters.push_back(pet.id());
        }
        return fighters;
    };
    EXPECT_THAT(fightersAfter({{2, 7}, {5, 12}}), ElementsAre(12, 7)) << "two change places";
    EXPECT_THAT(fightersAfter({{2, 7}}), ElementsAre(12, 7)) << "one stays where it is";
    // The six slots are numbered from 1, so 0 and 7 lie just outside on either side.
    EXPECT_THAT(fightersAfter({{0, 15}, {7, 15}}), ElementsAre(12, 7)) << "no such slots";
    // Pet 15 pushes 7 out of slot 2 and slot 5 is emptied, so both former fighters must lose their
    // flag.
    EXPECT_THAT(fightersAfter({{2, 15}, {5, kSlotEmpty}}), ElementsAre(15));
    EXPECT_THAT(m_player.snapshot().formations(0).petid(),
                ElementsAre(kSlotHero, 15, kSlotEmpty, kSlotLocked, kSlotEmpty, kSlotLocked));
}

TEST_F(PlayerServices, AWornPieceIsReplacedAndStrengthenedInPlace) {
    UpdateEquipOnBodyPush push;
    // The owner is pet 7, and the slot is its index into that pet's equips.
    push.set_ownerid(7);
    push.set_slot(1);
    *push.mutable_equip() = makeItem(40, kCoatModel);
    addAttribute(push.mutable_equip()->mutable_attrs(), kPropHpMax, 10);
    receive(kUpdateEquipPush, push);

    PBEquipUpgradeResponse reply;
    reply.set_identifyid(40);
    reply.set_level(3);
    reply.set_reqlevel(6);
    reply.set_newprice(90);
    addAttribute(reply.mutable_attrs(), kPropHpMax, 25);
    // Held across both replies on purpose: the piece has to be changed where it lies, or this
    // reference would not show the new values.
    const ItemData& piece = m_player.getPetData(7)->equips(1);
    // The result is still unset and reads as false, so the health bonus stays 10 instead of
    // becoming 25.
    receive(kEquipUpgrade.reply, reply);
    EXPECT_EQ(getPropValue(piece.attrs(), kPropHpMax), 10);
    reply.set_result(true);
    receive(kEquipUpgrade.reply, reply);
    EXPECT_EQ(std::tuple(piece.upgradelvl(), piece.reqlevel(), piece.price(), getPropValue(piece.attrs(), kPropHpMax)),
              std::tuple(3, 6, 90, 25));
}

TEST_F(PlayerServices, ASummonsPetsJoinThePlayerOnItsReplyAndARefusalAddsNone) {
    const int before = m_player.snapshot().petdata_size();
    const auto summon = [](bool result, int count, int firstId) {
        MsgPetSummonResponse reply;
        reply.set_result(result);
        for (int id = firstId; id < firstId + count; ++id) reply.add_pet()->set_id(id);
        return reply.SerializeAsString();
    };
    // The refusal carries a pet all the same, which must not be added.
    receiveBytes(kPetSummon.reply, summon(false, 1, 900));
    EXPECT_EQ(m_player.snapshot().petdata_size(), before);

    EXPECT_TRUE(resultOf<MsgPetSummonResponse>(kPetSummon.reply, summon(true, 10, 901)));
    ASSERT_EQ(m_player.snapshot().petdata_size(), before + 10);
    // New pets are appended in the order of the reply: 901 follows the old ones directly, and 910
    // is nine places on.
    EXPECT_EQ(m_player.snapshot().petdata(before).id(), 901);
    EXPECT_EQ(m_player.snapshot().petdata(before + 9).id(), 910);
    EXPECT_NE(m_player.getPetData(905), nullptr);
}

TEST_F(PlayerServices, BagPosturesAndPrizesFollowTheServer) {
    MsgExpandItemBagResponse bag;
    bag.set_bagsize(30);
    bag.set_curraddsize(6);
    bag.set_maxaddsize(50);
    receive(kExpandItemBag.reply, bag);
    const MsgPlayerLoginResponse& snapshot = m_player.snapshot();
    // The reply's current and maximum extra sizes land in buybagcnt and sellbagcnt, in that order.
    EXPECT_EQ(std::tuple(snapshot.bagopen(), snapshot.buybagcnt(), snapshot.sellbagcnt()), std::tuple(30, 6, 50));

    MsgPostureOpenPush posture;
    posture.set_postureid(1);
    posture.set_open(true);
    posture.set_talentopenid(2);
    posture.set_msg("A new stance");
    receive(kPostureOpenPush, posture);
    EXPECT_TRUE(snapshot.posturedata(0).open() && snapshot.posturedata(0).supertalent(0).open());
    // An empty reply is still broadcast: the optional holds false, which differs from holding
    // nothing.
    EXPECT_THAT(resultOf<bool>(kPostureSet.reply, ""), testing::Optional(false));
    EXPECT_TRUE(m_player.getUpdatePosture());

    m_client.watch(kUIMessageChanged);
    SyncPrizeListPush prizes;
    prizes.add_prizelist()->set_title("Gift");
    receive(kPrizeListPush, prizes);
    // Each push replaces the whole list, so the repeat leaves one prize, though the event is
    // raised again.
    receive(kPrizeListPush, prizes);
    EXPECT_THAT(m_player.getPrizes(), ElementsAre(Property(&PBPlayerPrize::title, "Gift")));
    // The marquee was pushed first but comes last, because it has to wait for its turn while
    // events are noted at once.
    EXPECT_THAT(m_client.takeShown(), ElementsAre(kUIMessageChanged, kUIMessageChanged, "marquee: A new stance"));
}

}  // namespace
}  // namespace qan::test
