/*
 * Takes the normal and super level screens through their pages, stage details, sweeps, chests and
 * stars against a test server. Progress comes from passStagesThrough, from playing a stage, or
 * from level messages pushed by hand, and must be in place before the screen that shows it is
 * opened. Results are then read on two sides: from the nodes on screen, and from dataManager and
 * playerData once the replies are in. The journeys by taps share one fixture for setting out,
 * confirming a result and following the guide.
 */
#include "Data/QNDataManager.h"
#include "Level/QNInstClearResult.h"
#include "Level/QNInstDetail.h"
#include "Level/QNLevelCell.h"
#include "Level/QNLevelScene.h"
#include "Level/QNSuperLevelScene.h"
#include "Localize/Text.h"
#include "Map/QNMapLayer.h"
#include "Map/QNMapResult.h"
#include "Mission/QNMissionLayer.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Screens.h"
#include "Widgets/VQXGuideMask.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/MapSteps.h"

namespace qan::test {
namespace {
class Levels : public Journey {};
AT_EVERY_SIZE(Levels);

TEST_P(Levels, Look) {
    launchBlankScreen();
    logInDirectly(*this);
    // Progress in level 2 makes the screen open on that page, so one tap on leftArrow leads back
    // to level 1, whose passed stages can be swept.
    passStagesThrough(server(), 1, 5, 3);
    passStagesThrough(server(), 2, 2, 2);
    wait(1);
    sceneManager().pushLayer(dynamic_cast<QNSceneLayer*>(makeScreen(QNScreenId::Levels)));
    wait(1);
    screenshot("levels-2");
    tap(named("leftArrow"));
    wait(1);
    screenshot("levels-1");
    tap("Pumpkin Road");
    wait(1);
    screenshot("levels-detail");
    tap("Sweep");
    wait(3);
    screenshot("levels-sweep");
    sceneManager().pushLayer(dynamic_cast<QNSceneLayer*>(makeScreen(QNScreenId::SuperLevels)));
    // The stages passed have finished the first missions, which the super levels show first: each is claimed in turn,
    // once the banners of the one before have gone, and the list closed, before the levels can be seen.
    const Target missions = ofClass<QNMissionLayer>();
    const Target close = named("m_close").within(missions);
    const Target news = containing("double speed");
    waitFor(missions);
    // The close button stays out of sight while a mission is still to be claimed, so seeing it
    // ends the loop. The bound of ten turns a list that never empties into a failure instead of a
    // hang.
    for (int claimed = 0; !sees(close); ++claimed) {
        ASSERT_LT(claimed, 10) << "the missions done never end";
        // Kept from before the claim: the wait below knows that the list has moved on by the name
        // differing from this one, and also wants both banners gone, since they would lie over the
        // next Claim.
        const std::string done = textOf(named("m_name").within(missions));
        tap("Claim");
        waitUntil([&] {
            return sees(news) || (textOf(named("m_name").within(missions)) != done && !sees("Level up!") &&
                                  !sees("Mission complete!"));
        });
        // The news comes up in place of the next mission and ends the wait early, so it has to be
        // dismissed before the loop looks at the list again.
        if (sees(news)) tap("OK");
        wait(0.5f);
    }
    tap(close);
    waitUntilGone(missions);
    wait(1);
    EXPECT_TRUE(sees("Tusker King"));
    screenshot("levels-super");
    tap("Tusker King");
    wait(1);
    screenshot("levels-super-detail");
}

/// The fifth cell of a level's layout.
constexpr int kLastCellTag = 14;

/// By taps alone, from the town's airship.
class LevelsByTaps : public Journey {
protected:
    /// Sets out, clears the stage and confirms its result, whose prizes may come first.
    void playStageFromItsDetail() {
        setOut(*this);
        playInstance(*this);
        tap("Continue");
        // Returns right after the tap, so the caller still has to wait for the level screen to
        // come back.
        if (sees("Continue")) tap("Continue");
    }
    void tapThroughGuideTalk(const std::string& words) {
        waitFor(containing(words));
        wait(0.5f);
        tap(containing(words));
    }
    /// The mask lets through only the taps inside its hole.
    void tapGuideHole(const std::string& shot) {
        const VQXGuideMask& mask = waitFor<VQXGuideMask>();
        wait(0.5f);
        screenshot(shot);
        // The hole is read after the wait and the picture, so one that has moved since the mask
        // appeared is tapped where it is now.
        tapAt(mask.hole().center());
    }
};
AT_EVERY_SIZE(LevelsByTaps);

TEST_P(LevelsByTaps, TheTutorialLeadsANewRoleFromTheTownOntoTheRoad) {
    // Played keeps the guide on. It leads by turns of talk and mask: a talk in the town, a hole on
    // the level page, one on the detail, then a talk and a last hole on the map.
    arriveAsNewRole(*this, Tutorial::Played);
    tapThroughGuideTalk("floated off");
    waitFor<QNLevelScene>();
    tapGuideHole("tutorial_levels");
    waitFor<QNInstDetail>();
    tapGuideHole("tutorial_detail");
    waitFor<QNMapLayer>();
    tapThroughGuideTalk("falls into place");
    tapGuideHole("tutorial_map");
    waitForText("There you are!");
    EXPECT_FALSE(sees(ofClass<VQXGuideMask>()));

    // Once the stage is cleared, the town no longer sends the role there.
    settleMap(*this);
    playInstance(*this);
    comeBack(*this);
    // Gives the guide time to speak if it were going to; looking at once would prove nothing.
    wait(1);
    EXPECT_FALSE(sees(containing("floated off")));
}

TEST_P(LevelsByTaps, FromTheTownOntoTheMapAndBackWithItsStars) {
    arriveAsNewRole(*this);
    setFoes(server(), Foes::Feeble);
    boardTheAirship(*this);
    EXPECT_EQ(count(named("m_star1")), 0) << "nothing has been played";
    openDetail(*this, "Clover Gate");
    screenshot("levels_first_detail");
    const Target drops = ofClass<QNTable>().within(ofClass<QNInstDetail>());
    // Slots are counted from 0, so nth(1) is the second drop, and the table's selection must then
    // hold index 1.
    tap(ofClass<QNThingSlot>().within(drops).nth(1));
    EXPECT_TRUE(sees(ofClass<QNBagItemDetail>()));
    EXPECT_THAT(find<QNTable>(drops)->selection(), testing::ElementsAre(1)) << "the drop tapped is marked";
    screenshot("levels_first_drop");
    // A tap in the corner falls outside the detail and closes it.
    tapAt({10, 10});
    EXPECT_FALSE(sees(ofClass<QNBagItemDetail>()));
    tap(containing("You may find"));
    EXPECT_THAT(find<QNTable>(drops)->selection(), testing::IsEmpty()) << "a touch on the board clears the mark";
    tap(named("m_head1"));
    EXPECT_TRUE(sees(ofClass<QNBagItemDetail>()));
    EXPECT_TRUE(sees(containing(text("Item.SellPrice")))) << "a star's prize is the item itself, with its price";
    tapAt({10, 10});
    EXPECT_FALSE(sees(ofClass<QNBagItemDetail>()));
    playStageFromItsDetail();
    waitFor<QNLevelScene>();
    wait(1);
    screenshot("levels_first_passed");
    // A passed stage shows its own m_star1, so the count goes from 0 before the stage to 1 after
    // it.
    EXPECT_EQ(count(named("m_star1")), 1) << "the stars of the stage just passed";
    // Passing stage 1 of level 1 must open stage 2, which has not been played.
    EXPECT_EQ(dataManager().levels().getInstData(QNLevelKind::Normal, {1, 2})->status(), protocol::INST_OPEN);
}

TEST_P(LevelsByTaps, ASuperStageFromTheMenuToItsStars) {
    arriveAsVeteran(*this);
    setFoes(server(), Foes::Feeble);
    // The menu may already be unfolded, and a tap on the toggle would then fold it away.
    if (!sees(named("menu_superlevel"))) tap(named("menuToggle"));
    tap(named("menu_superlevel"));
    waitFor<QNSuperLevelScene>();
    wait(1);
    openDetail(*this, "Tusker King");
    playStageFromItsDetail();
    waitFor<QNSuperLevelScene>();
    EXPECT_EQ(dataManager().levels().getInstData(QNLevelKind::Super, {101, 1})->star(), 3);
}

TEST_P(LevelsByTaps, AStarChestIsClaimedOnceAndAStageIsSwept) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 1, 5, 3);
    boardTheAirship(*this);
    // Reads the level data anew at each call and returns a copy, so the checks before and after
    // the claim see the state of their own moment. Level 1 must have a prize entry of type 1, as
    // the result of the search is dereferenced directly.
    const auto copper = [] {
        const auto& entries = dataManager().levels().getLevelData(QNLevelKind::Normal, 1)->prizedata().entries();
        return *std::ranges::find(entries, 1, &protocol::LevelPrizeEntry::type);
    };
    ASSERT_EQ(copper().status(), protocol::LEVEL_PRIZE_READY);
    // Taken before the claim, so that the prize shows as a difference of exactly 2000 whatever the
    // role owned.
    const auto money = playerData().snapshot().money();
    tap(named("m_copperTouch"));
    waitFor(text("Common.Get"));
    wait(0.5f);
    screenshot("levels_chest");
    tap(text("Common.Get"));
    waitForReplies();
    EXPECT_EQ(copper().status(), protocol::LEVEL_PRIZE_TAKEN);
    EXPECT_EQ(playerData().snapshot().money(), money + 2000);
    // The chest can still be opened once taken, but offers Common.Got where Common.Get stood, so
    // there is nothing left to claim.
    tap(named("m_copperTouch"));
    waitFor(text("Common.Got"));
    tap(named("m_btnClose"));

    // The sweeps left go down by one for each sweep, so the count has to be read before the tap.
    const int sweeps = playerData().snapshot().instswipetime();
    openDetail(*this, "Pumpkin Road");
    tap("Sweep");
    waitFor<QNInstClearResult>();
    wait(3);
    screenshot("levels_swept");
    EXPECT_EQ(playerData().snapshot().instswipetime(), sweeps - 1);
    tap(ofClass<QNThingSlot>().within(ofClass<QNInstClearResult>()).nth(1));
    waitFor<QNBagItemDetail>();
    tapAt({10, 10});
    tap(named("m_confirm"));
    waitUntilGone(ofClass<QNInstClearResult>());
}

TEST_F(LevelsByTaps, PagesFollowOnlyTheirOwnCampaignAndCellsBeyondTheStagesStayIdle) {
    arriveAsNewRole(*this);
    protocol::MsgLevelListResponse list;
    list.mutable_levels()->Add()->CopyFrom(*dataManager().levels().getLevelData(QNLevelKind::Normal, 1));
    // Removes three stages from index 2 on: of the five, stages 1 and 2 remain, and cells three to
    // five have nothing to show.
    list.mutable_levels(0)->mutable_insts()->DeleteSubrange(2, 3);
    server().push(kLevelList.reply, list);
    // The push arrives in a later frame; boarding before the cut list is in would build the page
    // from the full one.
    waitUntil([] { return dataManager().levels().getLevelData(QNLevelKind::Normal, 1)->insts_size() == 2; });
    boardTheAirship(*this);
    const std::vector<Node*> cells = ofClass<QNLevelCell>().shown();
    const auto last = std::ranges::find(cells, kLastCellTag, &Node::tag);
    ASSERT_NE(last, cells.end());
    EXPECT_FALSE(sees("Stray Hollow"));
    // The empty cell is tapped by its place, its own centre turned into world coordinates, and
    // must open no detail.
    tapAt((*last)->toWorld((*last)->size().center()));
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNInstDetail>()));
    EXPECT_FALSE(sees(named("rightArrow")));

    // A new super level is no page of this screen; a new normal one is.
    protocol::LevelOpen opening;
    opening.set_isnewlevel(true);
    // The elite flag puts the opened level in the super campaign, so the normal screen must not
    // gain a page, although the level is new.
    opening.set_iselite(true);
    opening.mutable_leveldata()->set_id(102);
    opening.set_levelid(102);
    opening.set_instid(1);
    server().push(kLevelOpenPush, opening);
    wait(0.5f);
    EXPECT_FALSE(sees(named("rightArrow")));
    opening.set_iselite(false);
    // The message is reused, with isnewlevel and instid as set above. CopyFrom replaces the whole
    // level data, so the id 2 has to be set after it.
    opening.mutable_leveldata()->CopyFrom(list.levels(0));
    opening.mutable_leveldata()->set_id(2);
    opening.set_levelid(2);
    server().push(kLevelOpenPush, opening);
    waitFor(named("rightArrow"));
    tap(named("rightArrow"));
    wait(1);
    // Level 2 is now the last page, so the arrow that led there must be gone.
    EXPECT_FALSE(sees(named("rightArrow")));
}

}  // namespace
}  // namespace qan::test
