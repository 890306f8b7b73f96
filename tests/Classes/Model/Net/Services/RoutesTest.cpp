/*
 * Throws made-up payloads at each command that has a service and checks what they leave of the
 * player. routes() finds the commands, PayloadMaker makes the bytes, and receiveBytes() hands both
 * to the client as an answer that succeeded or failed. Failed frames must change nothing, frames
 * before the login must make no player, and frames after it may change the player but not break
 * him. logIn() puts the known player back, so a test calls it before it relies on that state.
 * Logged errors gather in m_errors until a test takes them.
 */
#include <gmock/gmock.h>

#include <climits>
#include <random>

#include "Data/QNAttributes.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNUnitCodes.h"
#include "PBChange.pb.h"
#include "PBFormation.pb.h"
#include "PBLevel.pb.h"
#include "PBMission.pb.h"
#include "PBPlayer.pb.h"
#include "core/Log.h"
#include "support/HeadlessClient.h"
#include "support/LoggedErrors.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;

/// Makes payloads without knowing any schema. Most are well formed, with numbers that are either ids and slots of the
/// test's player or the ends of their range, so that they get past the parser and into the services.
class PayloadMaker {
public:
    // Starts from a well-formed message, then overwrites one byte in about a quarter of the
    // payloads and cuts about an eighth to a random length. The new length may equal the old one,
    // so not each cut shortens.
    std::string make() {
        std::string payload = makeMessage(0);
        if (!payload.empty() && below(4) == 0) payload[below(payload.size())] = static_cast<char>(below(256));
        if (below(8) == 0) payload.resize(below(payload.size() + 1));
        return payload;
    }

private:
    static constexpr int kDeepest = 3;
    // Values listed more than once are drawn more often: 1 has three chances, and -1 and 0 have
    // two each. 0x10001 is also the last global id that logIn() sets.
    static constexpr int64_t kNumbers[] = {
        -13,     -3,      -2,      -1,       -1, 0, 0, 1, 1, 1, 2, 3, 7, 12, 15, 27, kHatDrawingModel,
        0x10001, INT_MIN, INT_MAX, INT64_MAX};

    // The limit must not be 0, since the remainder would be undefined; make() therefore checks for
    // an empty payload before it picks a byte.
    size_t below(size_t limit) { return m_random() % limit; }

    // Writes seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes
    // AC 02. A negative number arrives here as a huge unsigned one and takes ten bytes.
    static void appendVarint(std::string& bytes, uint64_t value) {
        for (; value >= 0x80; value >>= 7) bytes += static_cast<char>(value | 0x80);
        bytes += static_cast<char>(value);
    }

    // Writes up to 11 fields. Half of the field numbers are drawn from 1 to 4 and the rest from 1
    // to 14, so low numbers often repeat. A field is nested with a chance of one in two at the
    // top, then one in three and one in four; at kDeepest there are only numbers, which ends the
    // recursion.
    std::string makeMessage(int depth) {
        constexpr int kLengthDelimited = 2;
        std::string bytes;
        for (size_t fields = below(12); fields > 0; --fields) {
            const size_t number = 1 + below(below(2) == 0 ? 4 : 14);
            if (depth < kDeepest && below(depth + 2) == 0) {
                const std::string nested = makeMessage(depth + 1);
                appendVarint(bytes, number << 3 | kLengthDelimited);
                appendVarint(bytes, nested.size());
                bytes += nested;
            } else {
                // The wire type of a varint is 0, so the shifted field number is already the whole
                // tag.
                appendVarint(bytes, number << 3);
                appendVarint(bytes, kNumbers[below(std::size(kNumbers))]);
            }
        }
        return bytes;
    }

    // The fixed seed gives the same payloads on each run, so a failure can be repeated. Each test
    // has its own fixture and starts the sequence anew.
    std::mt19937 m_random{1};
};

class Routes : public testing::Test {
protected:
    Routes() { log::setPrintLevel(log::Level::Error); }

    // Tries all 16-bit keys, so a newly registered service is covered without being listed here.
    static std::vector<Command> routes() {
        std::vector<Command> commands;
        for (int key = 0; key <= 0xFFFF; ++key) {
            const Command command = Command(Key::fromNumber(key));
            if (QNSegmentDispatchCenter::sharedInstance().hasService(command)) commands.push_back(command);
        }
        return commands;
    }

    // Sets the data directly, without a login frame, and replaces what earlier payloads left.
    // Level 1 with instance 1 exists in both lists, which gives the small ids among the payloads
    // something to hit.
    static void logIn() {
        MsgLevelListResponse list;
        for (LevelData* level : {list.add_levels(), list.add_elitelevels()}) {
            level->set_id(1);
            level->add_insts()->set_id(1);
        }
        list.set_lastglobalid(0x10001);
        playerData().initWithData(makePlayer());
        dataManager().levels().setLevelList(list);
    }

    /// Reads the player as screens do, whatever the frames have made of it.
    static void lookAtPlayer() {
        // The results are dropped on purpose: what counts is that the getters neither crash nor
        // log an error, even when there is no snapshot.
        const QNPlayerData& player = playerData();
        player.getSumPower();
        player.getOnbattleUnitCount();
        player.getChargePrizeState();
        player.getEquipParts(12, 0);
        player.geFateParts(12);
    }

    HeadlessClient m_client;
    LoggedErrors m_errors;
    PayloadMaker m_payloads;
};

TEST_F(Routes, AFailedFrameChangesNothing) {
    logIn();
    const std::vector<Command> commands = routes();
    // Guards against a loop over too few commands, which would pass without testing much. The
    // number has to follow when a route is added or removed.
    EXPECT_EQ(commands.size(), 116U);
    for (const Command& command : commands) {
        for (int round = 0; round < 20; ++round) receiveBytes(command, m_payloads.make(), false);
    }
    EXPECT_EQ(playerData().snapshot().SerializeAsString(), makePlayer().SerializeAsString());
    EXPECT_THAT(m_client.javaCalls.take(), testing::IsEmpty());
    EXPECT_THAT(m_errors.take(), testing::IsEmpty());
}

TEST_F(Routes, BeforeTheLoginOnlyTheSnapshotMakesAPlayer) {
    for (const Command& command : routes()) {
        receiveBytes(command, "", false);
        // The login's reply gets only the failed frame above, because a successful one is what may
        // make a player.
        if (command.number() == kPlayerLogin.reply.number()) continue;
        receiveBytes(command, "");
        for (int round = 0; round < 100; ++round) receiveBytes(command, m_payloads.make());
        lookAtPlayer();
        // Nothing resets the player between commands, so the test stops at the first one that made
        // him; later commands would fail for the same reason.
        ASSERT_EQ(playerData().snapshot().ByteSizeLong(), 0U) << command.number();
    }
    EXPECT_FALSE(playerData().hasSnapshot());

    // Changes that would be applied after the login, early.
    const MsgPlayerLoginResponse player = makePlayer();
    PBSyncChange change;
    SyncAttrChange& hero = *change.add_attrchange();
    hero.set_id(kOwnerHero);
    hero.set_level(5);
    hero.set_currexp(3);
    addAttribute(hero.mutable_attrbase(), kPropFightPower, 900);
    *change.mutable_datachange()->add_itemadd() = player.bagitems(0);
    *change.mutable_datachange()->add_petadd() = player.petdata(0);
    addAttribute(change.mutable_datachange()->mutable_datachange(), kChangeMoney, 10);
    NewMissionPush missions;
    *missions.add_missions() = player.missions(0);
    MsgFormationResponse formation;
    addAttribute(formation.mutable_unit(), 2, player.petdata(0).id());
    MsgExpandItemBagResponse bag;
    bag.set_bagsize(40);
    // The four messages have different types and are held by their common base. Each names
    // something that the player really has or could get, so only the absent login can keep it from
    // being applied.
    const std::pair<Command, const google::protobuf::MessageLite*> early[] = {
        {kSyncChangePush, &change},
        {kNewMissionPush, &missions},
        {kSetFormation.reply, &formation},
        {kExpandItemBag.reply, &bag},
    };
    for (const auto& [command, message] : early) receive(command, *message);
    EXPECT_EQ(playerData().snapshot().ByteSizeLong(), 0U);
    EXPECT_THAT(m_errors.take(), testing::IsEmpty());
}

TEST_F(Routes, AfterTheLoginNoPayloadDoesHarm) {
    int changes = 0;
    const std::string untouched = makePlayer().SerializeAsString();
    for (const Command& command : routes()) {
        logIn();
        receiveBytes(command, "");
        // State changes have by far the most ways to go wrong.
        for (int round = command.number() == kSyncChangePush.number() ? 3000 : 200; round > 0; --round) {
            receiveBytes(command, m_payloads.make());
            // Damage may add up between looks: with 200 rounds the first look comes after one
            // payload and the next 19 after ten more each. Each look ends with a fresh login, so
            // that one wrecked player doesn't hide what later payloads do.
            if (round % 10 != 0) continue;
            lookAtPlayer();
            changes += playerData().snapshot().SerializeAsString() != untouched;
            logIn();
        }
    }
    EXPECT_GT(changes, 100) << "the payloads no longer reach the player";
    EXPECT_THAT(m_errors.take(), testing::IsEmpty());
}

}  // namespace
}  // namespace qan::test
