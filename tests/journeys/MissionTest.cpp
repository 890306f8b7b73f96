// The mission list, from reading a mission to its reward.

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Mission/QNMissionDetailCCB.h"
#include "Mission/QNMissionLayer.h"
#include "ModelGuide.pb.h"
#include "PBGameSetting.pb.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/SmallDatabase.h"
#include "text/TextLabel.h"
#include "widgets/TableView.h"

namespace qan::test {
namespace {

using namespace protocol;

// Id of the mission that a new role starts with, put into the made-up hand-in replies below.
constexpr int kFirstSteps = 1;

// Each test starts from a fresh role whose first mission is "First Steps". The helpers change the
// server's side or the local database, and the tests then look at what the client shows.
class Missions : public Journey {
protected:
    void openList() {
        tap(named("m_ctlBg"));
        wait(0.5f);
    }

    // Clears stage 1-1 on the server, not by playing it. The wait matters: the client learns of it
    // later, and a list opened before that would still show the mission as unfinished.
    void finishFirstMission() {
        passStagesThrough(server(), 1, 1);
        waitUntil([] { return playerData().getMainMission()->state() == kMissionStateFinished; });
    }

    // Writes a guide of a single spoken step into the Guide table of the local database. The
    // record's key is the id with a comma after it, so 9001 is stored under "9001,".
    void addTalkGuide(int id, const std::string& sentence) {
        model::ModelGuide guide;
        model::ModelGuideData& step = *guide.add_datas();
        step.set_hastalk(true);
        step.set_gender(GENDER_ANY);
        step.set_ccbid(501);
        step.set_sentence(sentence);
        insertRecord(dataDir() / "data.db", "Guide", std::to_string(id) + ",", guide);
    }

    // The title of the selected mission is also shown as m_name in the details, so a bare title
    // could match there. Looking inside the table finds the row alone.
    static Target row(const std::string& title) { return Target(title).within(ofClass<TableView>()); }
    static Target list() { return ofClass<QNMissionLayer>(); }
};
// Only the TEST_P cases are repeated for the sizes; the TEST_F cases run once.
AT_EVERY_SIZE(Missions);

TEST_P(Missions, OneIsReadFollowedAndHandedInWithTheLevelUpAfterIt) {
    arriveAsNewRole(*this);
    openList();
    EXPECT_EQ(textOf(named("m_name").within(list())), "First Steps");
    EXPECT_EQ(textOf(named("m_authorName")), "Elder Rowan");
    EXPECT_EQ(textOf(named("m_condition1")), "Stage 1-1 cleared 0/1 ");
    EXPECT_EQ(textOf(named("m_money").within(list())), "500");
    EXPECT_EQ(textOf(named("m_exp").within(list())), "60");
    // What the mission pays besides is on the reward's line, and tells what it is.
    const Target prize = ofClass<QNThingSlot>().within(named("m_prizes"));
    // An assertion rather than an expectation, because the lines below dereference what is found.
    ASSERT_TRUE(sees(prize));
    EXPECT_EQ(find<QNThingSlot>(prize)->thing().kind, ThingKind::Pet);
    const Rect panel = find<Node>(ofClass<QNMissionDetailCCB>())->worldBox();
    const Rect slot = find<Node>(prize)->worldBox();
    const Rect money = find<Node>(named("m_money").within(list()))->worldBox();
    EXPECT_LE(slot.maxX(), panel.maxX() - 24) << "it passes the reward's line";
    EXPECT_NEAR(slot.center().y, money.center().y, 2);
    screenshot("missions");
    tap(prize);
    waitFor(ofClass<QNDetail>());
    screenshot("missions-prize");
    // A tap beside the prize's pop-up is enough to dismiss it.
    tap(named("m_name").within(list()));
    waitUntilGone(ofClass<QNDetail>());
    EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, 30);
    tap(row("Sparring"));
    EXPECT_EQ(textOf(named("m_condition1")), "Battles won 0/3 ");
    tap(row("First Steps"));
    tap("Go");
    waitForText("Your mission");
    EXPECT_FALSE(sees(list()));
    wait(1);
    screenshot("missions-pointer");
    // The hint's bubble leaves every other word on the chart readable.
    const Node* bubble = find<Node>(containing("Your mission"))->parent();
    // The bubble's own labels lie inside it and would always overlap, so they are skipped by their
    // parent.
    for (Node* words : ofClass<TextLabel>().shown()) {
        if (words->parent() == bubble) continue;
        EXPECT_FALSE(bubble->worldBox().intersects(words->worldBox())) << textOf(words);
    }

    // The stage is passed while the chart is still open. Closing the chart must then bring the
    // list back by itself, which is why openList is not called here.
    finishFirstMission();
    tap(named("closeLevels"));
    waitFor(list());
    wait(0.5f);
    EXPECT_EQ(textOf(named("m_conditionState1")), "Done!");
    EXPECT_FALSE(sees(named("m_close").within(list())));
    screenshot("missions-done");
    // A copy, since auto drops any reference: the amounts from before the claim must outlast the
    // changes it makes.
    const auto before = playerData().snapshot();
    tap("Claim");
    waitForText("Mission complete!");
    wait(0.7f);
    // The two banners take turns: 0.7 seconds into the first, the second must not be up yet, and
    // once it is, the first must be gone.
    EXPECT_FALSE(sees("Level up!"));
    screenshot("missions-complete");
    waitForText("Level up!");
    EXPECT_FALSE(sees("Mission complete!"));
    waitFor(row("Fresh Tracks"));
    EXPECT_FALSE(sees("Level up!"));
    EXPECT_FALSE(sees("First Steps"));
    EXPECT_EQ(textOf(named("m_name").within(list())), "Fresh Tracks");
    // Exactly the 500 that the details promised, so money from any other source during the claim
    // would fail here too.
    EXPECT_EQ(playerData().snapshot().money(), before.money() + 500);
    EXPECT_GT(playerData().snapshot().level(), before.level());
    tap(named("m_close").within(list()));
    EXPECT_FALSE(sees(list()));
}

TEST_P(Missions, ALongListShowsOnlyWholeRowsAndScrollsToTheRest) {
    arriveAsNewRole(*this);
    // This finishes the first two missions at once, so the loop can claim twice: handing in "First
    // Steps" brings up "Fresh Tracks", and handing that in brings up "The Strays".
    passStagesThrough(server(), 1, 2);
    openList();
    const Target news = containing("double speed");
    for (const char* next : {"Fresh Tracks", "The Strays"}) {
        tap("Claim");
        // The list moves on once the level-up's banner has gone, and the news of double speed that may follow it.
        waitUntil([&] { return sees(row(next)) || sees(news); });
        if (sees(news)) tap("OK");
        waitFor(row(next));
        wait(0.5f);
    }
    const TableView& table = waitFor<TableView>();
    // At least five missions are needed, as a list that fits its view would pass the checks below
    // without proving anything.
    ASSERT_GT(playerData().getPtrMissionData().size(), 4u) << "too few missions to fill the list";
    screenshot("missions-long");
    const Rect view = table.worldBox();
    for (const Node* cell : ofClass<TableCell>().within(list()).shown()) {
        const Rect box = cell->worldBox();
        const int index = static_cast<const TableCell*>(cell)->index();
        // The y axis points up, so minY is the lower edge. With a view from 100 to 400, a row
        // starting at 99.6 passes and one at 99.4 fails.
        EXPECT_GE(box.minY(), view.minY() - 0.5f) << "row " << index << " peeks out at the bottom of the list";
        EXPECT_LE(box.maxY(), view.maxY() + 0.5f) << "row " << index << " is cut off at the top of the list";
    }
}

TEST_F(Missions, OneWithoutAnInstanceOfItsOwnLeadsToTheLastOneEntered) {
    arriveAsNewRole(*this);
    const auto follow = [this] {
        openList();
        tap(row("Good Company"));
        tap("Go");
        waitForText("Your mission");
        wait(1);
    };
    // Nothing has been entered yet, so the mission falls back to the chart with "Clover Gate".
    follow();
    EXPECT_TRUE(sees("Clover Gate"));
    tap(named("closeLevels"));
    waitForTown(*this);

    passStagesThrough(server(), 2, 1);
    // The client must know that level 2 is open before it is told that 2-1 was entered last. That
    // is written straight into its progress, without a battle.
    waitUntil([] { return dataManager().levels().getCurrInst(QNLevelKind::Normal).levelId == 2; });
    dataManager().levels().setLastEnterInst(QNLevelKind::Normal, {2, 1});
    follow();
    EXPECT_FALSE(sees("Clover Gate"));
    EXPECT_TRUE(sees(dataManager().levels().getInstData(QNLevelKind::Normal, {2, 1})->name()));
}

TEST_F(Missions, AHandInThatFailsPlaysNothingAndLeavesAWayOut) {
    arriveAsNewRole(*this);
    finishFirstMission();
    MissionFinishResponse refusal;
    refusal.set_missionid(kFirstSteps);
    refusal.set_msg("Not today.");
    // Three ways to fail: a normal reply that carries a message, a notice in place of the reply,
    // and a refusal without words.
    const std::function<void()> failures[] = {
        [&] {
            server().answerNext({kMissionFinish.reply, refusal.SerializeAsString()}, kMissionFinish);
        },
        [&] { server().refuseNextWithNotice("Not today.", kMissionFinish); },
        [&] { server().refuseNext(kMissionFinish); },
    };
    int dialogs = 0;
    for (const auto& fail : failures) {
        openList();
        fail();
        tap("Claim");
        waitForReplies();
        EXPECT_FALSE(sees("Mission complete!"));
        if (sees("Not today.")) {
            ++dialogs;
            tap("OK");
        }
        // A finished mission hid this button in the first test; after a failed claim it has to be
        // there, or the player would be stuck.
        tap(named("m_close").within(list()));
        ASSERT_FALSE(sees(list()));
    }
    // The reply and the notice each show the message, one dialog apiece; the bare refusal shows
    // none.
    EXPECT_EQ(dialogs, 2);

    openList();
    // The refusal is used up by one request, so the second claim from the same open list goes
    // through.
    server().refuseNextWithNotice("Not today.", kMissionFinish);
    tap("Claim");
    tap("OK");
    tap("Claim");
    waitFor(row("Fresh Tracks"));
}

TEST_F(Missions, TheListClosesAfterTheLastOneAndThenOnlyWarns) {
    arriveAsNewRole(*this);
    finishFirstMission();
    auto& missions = *playerData().mutableSnapshot()->mutable_missions();
    // Keeps just the finished first mission, in the client's copy alone: of five, four are deleted
    // from index 1. The list must not be empty here, or the count would be negative.
    missions.DeleteSubrange(1, missions.size() - 1);
    openList();
    // The server still has missions to give, so its own answer would not do. This one names the
    // finished mission and brings no successor.
    MissionFinishResponse done;
    done.set_missionid(kFirstSteps);
    server().answerNext({kMissionFinish.reply, done.SerializeAsString()}, kMissionFinish);
    tap("Claim");
    waitUntilGone(list());
    sceneManager().popMissionLayer(true);  // The town hides its icon now, but a guide may still ask for the list.
    wait(0.5f);
    EXPECT_TRUE(sees(containing("no missions")));
    EXPECT_FALSE(sees(list()));
}

TEST_F(Missions, EachOfAMissionsGuidesPlaysOnce) {
    arriveAsNewRole(*this);
    addTalkGuide(9001, "Here is more work.");
    addTalkGuide(9002, "Off you go.");
    finishFirstMission();
    openList();
    tap("Claim");
    waitForReplies();
    // Mission 2 must have arrived with the reply before it is looked up, as the result is
    // dereferenced at once.
    MissionData& next = *findById(*playerData().mutableSnapshot()->mutable_missions(), 2);
    next.set_guidebeforeid(9001);
    next.set_guideafterid(9002);
    tap(containing("Here is more work."));
    EXPECT_FALSE(sees(list()));
    waitUntilGone(containing("Here is more work."));

    // The first guide must not play again now, or it would stand between the player and "Go".
    openList();
    tap("Go");
    tap(containing("Off you go."));
    waitForText("Your mission");
    // A guide that has played leaves -1 in place of its id, here instead of 9001 and 9002.
    EXPECT_EQ(playerData().getMainMission()->guidebeforeid(), -1);
    EXPECT_EQ(playerData().getMainMission()->guideafterid(), -1);
}

}  // namespace
}  // namespace qan::test
