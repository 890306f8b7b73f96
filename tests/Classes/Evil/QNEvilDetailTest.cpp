/*
 * Checks the share of hit points that an open panel shows for a boss. listBoss applies a new list
 * to the shared raid data, and the panel, opened only once, has to follow each change after some
 * frames have been stepped.
 */
#include "Evil/QNEvilDetail.h"

#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Evil/EvilFeature.h"
#include "PBDemonor.pb.h"
#include "core/Clock.h"
#include "scene/ProgressBar.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kBossId = 31;

void listBoss(int hp, int hpMax) {
    MsgDemonorListResponse list;
    DemonorData& boss = *list.add_demonors();
    boss.set_id(kBossId);
    boss.set_name("Grimfang");
    boss.set_hp(hp);
    boss.set_hpmax(hpMax);
    // An hour ahead of the client's clock, so the boss does not escape during the test.
    boss.set_escapetime(Clock::sharedInstance().unixSeconds() + 3600);
    dataManager().raid().apply(list);
}

TEST(EvilDetail, TheHitPointsBarIsEmptyForNoMaximumAndForHitPointsBelowNothing) {
    HeadlessClient client;
    installEvilFeature();
    listBoss(5, 10);
    RefPtr<QNEvilDetail> detail = QNEvilDetail::readCCBNode(kBossId);
    ASSERT_TRUE(detail);
    openStage().addChild(detail);
    ProgressBar* bar = namedIn<ProgressBar>(*detail, "m_hpBar");
    ASSERT_TRUE(bar);

    // The order matters: 5 of 0 comes right after a bar of 50, so a bar that merely ignored a
    // maximum of zero would fail.
    const struct {
        int hp;
        int hpMax;
        float percent;
    } kCases[] = {{5, 10, 50}, {5, 0, 0}, {0, 0, 0}, {-3, 10, 0}, {-3, 0, 0}, {10, 10, 100}, {12, 10, 100}};
    for (const auto& [hp, hpMax, percent] : kCases) {
        listBoss(hp, hpMax);
        stepFrames();
        EXPECT_EQ(bar->percent(), percent) << hp << "/" << hpMax;
    }
}

}  // namespace
}  // namespace qan::test
