/*
 * Drives level progress with server messages and checks both campaigns, Normal and Super, which
 * hold the same level and instance ids. Passes and enter replies do not say which campaign they
 * mean, so they are matched to the instance last entered. The level list must arrive first, since
 * openings, passes and prizes are applied to the levels it brought.
 */
#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Data/QNInstPassData.h"
#include "Data/QNLevelOpenData.h"
#include "Net/NetEvents.h"
#include "core/NotificationCenter.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using enum QNLevelKind;

class LevelServices : public testing::Test {
protected:
    /// Both campaigns have a level 3 with the locked instances 5 and 2, in that order.
    static void receiveLevelList() {
        MsgLevelListResponse list;
        for (LevelData* level : {list.add_levels(), list.add_elitelevels()}) {
            level->set_id(3);
            // The ids run against their places, so that mixing up an id with a position fails a
            // test.
            for (const int id : {5, 2}) level->add_insts()->set_id(id);
        }
        // A global id has the level in its upper 16 bits and the instance in the lower: 0x30002 is
        // level 3, instance 2.
        list.set_lastglobalid(0x30002);
        list.set_currglobalid(0x30005);
        list.set_lastelitegid(0x10004);
        receive(kLevelList.reply, list);
    }

    static bool passWinsNewStar(int star) {
        InstPassed pass;
        pass.set_star(star);
        pass.add_headicons();
        // The result is dereferenced unchecked, so call this only when a pass is sure to be
        // broadcast.
        return resultOf<QNInstPassData>(kInstPassedPush, pass.SerializeAsString())->newStar;
    }

    static LevelOpen opening(int levelId, int instId, bool isElite) {
        LevelOpen open;
        open.set_levelid(levelId);
        open.set_instid(instId);
        open.set_iselite(isElite);
        return open;
    }

    HeadlessClient m_client;
    QNLevelProgress& m_levels = dataManager().levels();
};

TEST_F(LevelServices, APassGoesToTheLastEnteredInstance) {
    receiveLevelList();
    EXPECT_EQ(m_levels.getCurrInst(Normal), (QNInstNumber{3, 5}));
    EXPECT_EQ(m_levels.getLastEnterInst(Super), (QNInstNumber{1, 4}));
    EXPECT_TRUE(passWinsNewStar(3));
    EXPECT_FALSE(passWinsNewStar(2));
    const InstData& inst = *m_levels.getInstData(Normal, {3, 2});
    // The second pass overwrites the first: the stars go from 3 to 2, and one head icon is held,
    // not two.
    EXPECT_EQ(std::tuple(inst.star(), inst.status(), inst.headicon_size()), std::tuple(2, INST_OPEN, 1));
}

TEST_F(LevelServices, PlayingOneCampaignLeavesTheOtherAlone) {
    for (const auto& [played, other] : {std::pair{Super, Normal}, {Normal, Super}}) {
        // A fresh list resets stars and states, so the second round does not inherit the first
        // one's pass.
        receiveLevelList();
        const std::string before = m_levels.getLevelData(other, 3)->SerializeAsString();
        // This must come before the reply, which names level and instance but no campaign.
        m_levels.setLastEnterInst(played, {3, 2});
        MsgEnterInstResponse entered;
        entered.set_levelid(3);
        entered.set_instid(2);
        receive(kEnterInst.reply, entered);
        EXPECT_EQ(m_levels.getInstData(played, {3, 2})->status(), INST_ENTERED);

        EXPECT_TRUE(passWinsNewStar(1));
        EXPECT_EQ(m_levels.getInstData(played, {3, 2})->star(), 1);
        // Comparing the serialized level catches a change in any of its fields, not just stars and
        // status.
        EXPECT_EQ(m_levels.getLevelData(other, 3)->SerializeAsString(), before);
    }
}

TEST_F(LevelServices, AnOpeningCountsInstancesByTheirPlace) {
    // The instance that each broadcast names, or -1 for one with no object.
    std::vector<int> told;
    const Subscription watch = NotificationCenter::sharedInstance().observe<QNServiceData<QNLevelOpenData>>(
        kLevelOpenPushEvent, [&](auto* push) { told.push_back(push ? push->data().opening.instid() : -1); });
    // No level list is held yet, so the broadcast goes out without an object and is noted as -1.
    receive(kLevelOpenPush, opening(3, 1, true));
    receiveLevelList();
    receive(kLevelOpenPush, opening(3, 1, true));
    // The level has two instances, so place 3 opens nothing. It is still broadcast, and the
    // current instance stays at place 1, which has id 5.
    receive(kLevelOpenPush, opening(3, 3, true));
    EXPECT_THAT(told, testing::ElementsAre(-1, 1, 3));
    EXPECT_EQ(m_levels.getCurrInst(Super), (QNInstNumber{3, 5}));
    EXPECT_TRUE(m_levels.getLevelData(Super, 3)->visible());
    EXPECT_EQ(m_levels.getInstData(Super, {3, 5})->status(), INST_OPEN);
    EXPECT_EQ(m_levels.getInstData(Normal, {3, 5})->status(), INST_LOCKED);

    // A new level brings its own data and needs no earlier entry in the list.
    LevelOpen newLevel = opening(4, 1, false);
    newLevel.set_isnewlevel(true);
    newLevel.mutable_leveldata()->set_id(4);
    receive(kLevelOpenPush, newLevel);
    receive(kLevelOpenPush, newLevel);
    EXPECT_EQ(m_levels.getLevels(Normal).size(), 2) << "a repeated push adds no second copy";
    LevelPrizeData prizes;
    prizes.set_levelid(4);
    prizes.add_entries();
    // The prizes name only level 4, which Normal alone has, at index 1.
    receive(kLevelPrizePush, prizes);
    EXPECT_EQ(std::pair(m_levels.getLevelIdx(Normal, 4), m_levels.getLevelIdx(Super, 4)), std::pair(1, -1));
    // Level 4 came without instances, so place 1 itself serves as the instance number.
    EXPECT_EQ(m_levels.getCurrInst(Normal), (QNInstNumber{4, 1}));
    EXPECT_EQ(m_levels.getLevelData(Normal, 4)->prizedata().entries_size(), 1);
}

}  // namespace
}  // namespace qan::test
