/*
 * Takes one raid object through a boss list, an attack, a share mark and removals, checking the
 * list after each. The pointer kept in `before` must still show the first state at the end, so a
 * change may not touch a list already handed out.
 */
#include "Data/QNRaidBosses.h"

#include <gtest/gtest.h>

#include "PBDemonor.pb.h"

namespace qan::test {
namespace {

using namespace protocol;

TEST(RaidBosses, AnAttackAClaimAndAShareChangeTheListWhileCopiesHandedOutStayAsTheyWere) {
    QNRaidBosses raid;
    EXPECT_EQ(raid.list(), nullptr);
    EXPECT_EQ(raid.boss(7), nullptr);

    MsgDemonorListResponse list;
    for (const int id : {7, 8}) {
        DemonorData& boss = *list.add_demonors();
        boss.set_id(id);
        boss.set_hp(100);
        boss.set_hpmax(100);
    }
    raid.apply(list);
    const auto before = raid.list();

    MsgDemonorBattleResponse attack;
    attack.set_demonorid(7);
    attack.set_damage(130);
    raid.apply(attack);
    // 100 less 130 is kept as -30, not clamped at zero.
    EXPECT_EQ(raid.boss(7)->hp(), -30) << "more damage than it had left";
    EXPECT_EQ(raid.boss(8)->hp(), 100);
    EXPECT_EQ(before->demonors(0).hp(), 100);

    EXPECT_TRUE(raid.boss(8)->canshare());
    raid.markShareAsked(8);
    EXPECT_FALSE(raid.boss(8)->canshare());

    raid.removeBoss(7);
    ASSERT_EQ(raid.list()->demonors_size(), 1);
    EXPECT_EQ(raid.list()->demonors(0).id(), 8);
    // Boss 7 is already gone and 9 was never listed, so boss 8 stays alone.
    raid.removeBoss(7);
    attack.set_demonorid(9);
    raid.apply(attack);
    EXPECT_EQ(raid.list()->demonors_size(), 1) << "bosses that the list lacks change nothing";
    EXPECT_EQ(before->demonors_size(), 2);
}

}  // namespace
}  // namespace qan::test
