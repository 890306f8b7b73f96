/*
 * Loads the posture panel from its layout, gives it a posture with one super talent and then one
 * with two, and checks which frames are visible and which talent is marked.
 */
#include "Team/QNTalentInfo.h"

#include <gmock/gmock.h>

#include "Resources/Layouts.h"
#include "Team/TeamFeature.h"
#include "UI/QNSceneManager.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kKeenEdge = 23;

TEST(TalentInfo, APostureWithOneSuperTalentShowsThatOneAlone) {
    HeadlessClient client;
    installTeamFeature();
    RefPtr<QNTalentInfo> info = readCCBNode<QNTalentInfo>("ccbi/team_posture.ccbi");
    ASSERT_TRUE(info);
    openStage().addChild(info);
    PostureData posture;
    posture.set_id(1);
    posture.set_open(true);
    posture.set_current(true);
    posture.set_supertalentid(kKeenEdge);
    TalentData& talent = *posture.add_supertalent();
    talent.set_id(kKeenEdge);
    talent.set_level(1);
    talent.set_open(true);

    info->setPosture(posture);
    stepFrames();
    EXPECT_TRUE(info->talentFrame(0)->isVisible());
    EXPECT_FALSE(info->talentFrame(1)->isVisible());
    EXPECT_EQ(info->markedIndex(), 0);
    // Index 1 has no talent yet, so the call must leave the mark on 0.
    info->selectSuperTalent(1);
    EXPECT_EQ(info->markedIndex(), 0) << "no talent stands in the second place";

    // A posture with both shows the second place again.
    *posture.add_supertalent() = talent;
    // The copy gets an id of its own, 24, so that the two places hold different talents.
    posture.mutable_supertalent(1)->set_id(kKeenEdge + 1);
    info->setPosture(posture);
    // No frame is stepped in between: setPosture itself has to bring the second frame back.
    EXPECT_TRUE(info->talentFrame(1)->isVisible());
}

}  // namespace
}  // namespace qan::test
