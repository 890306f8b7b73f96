/*
 * Plays journeys through the town screen against a local server that the test can reach into. A
 * test arrives as a new role or as a veteran, then either acts as a finger on named nodes or
 * changes the server's player and lets the change travel to the screen. What it checks is what can
 * be seen: node names, label texts, sprite frames and positions. Frames advance through the calls
 * of the journey, so a change made without a following step or wait has not yet been drawn. Tests
 * on Town look at the layout at different window sizes, while those on TownRules check behaviour
 * that the size does not touch.
 */
#include "Charge/QNChargeAdBoard.h"
#include "Charge/QNChargeCCB.h"
#include "Charge/QNChargeVIPCCB.h"
#include "Data/QNDataManager.h"
#include "Homeland/QNHeroInfo.h"
#include "Homeland/QNMainScene1.h"
#include "Homeland/QNOpenFuncCCB.h"
#include "Level/QNSuperLevelScene.h"
#include "Localize/Text.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "Mission/QNMissionLayer.h"
#include "Net/PendingRequests.h"
#include "Notice/QNNoticeBoardCCB.h"
#include "PBCampaign.pb.h"
#include "PBChat.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "PBPosture.pb.h"
#include "PBPrize.pb.h"
#include "PvP/QNPvPScene.h"
#include "Team/QNFetterLayer.h"
#include "UI/Hud/MenuButton.h"
#include "UI/Hud/QNGameMenu.h"
#include "UI/Hud/QNHeroExpBar.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNPrizeNode.h"
#include "UI/Screens.h"
#include "game/Player.h"
#include "input/TouchDispatcher.h"
#include "layout/LayoutReader.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/ProgressBar.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

// The most draw calls that a picture taken through look() may cost; a picture taken with plain
// screenshot() is not held to it.
constexpr int kDrawCallBudget = 30;

class Town : public Journey {
protected:
    // Takes the picture and then holds the renderer's draw call count against the budget. The
    // check is an EXPECT, so a costly screen does not end the journey, and the count goes into the
    // test report under the picture's name.
    void look(const std::string& name) {
        screenshot(name);
        const int drawCalls = Director::sharedInstance().renderer().statistics().drawCalls;
        EXPECT_LE(drawCalls, kDrawCallBudget) << name;
        RecordProperty(name, drawCalls);
    }

    // Sends a message that the game did not ask for, then steps twice so that the caller can check
    // the screen straight away.
    void push(const Command& command, const google::protobuf::MessageLite& message) {
        server().push(command, message);
        step(2);
    }

    void openFunctions(std::initializer_list<int> ids) {
        FunctionOpenData opened;
        for (const int id : ids) opened.add_functionid(id);
        push(kFunctionOpenPush, opened);
    }

    // Changes the player on the server and lets the game catch up for two steps. Tests that must
    // watch the very first frames after a change call server().withPlayer themselves, because
    // these steps would already be gone.
    void change(const std::function<void(server::Player&)>& action) {
        server().withPlayer(action);
        step(2);
    }

    // Folds the menu out or in, depending on how it stands. The half second lets the animation
    // end, since a tap during it is ignored.
    void toggleMenu() {
        tap(named("menuToggle"));
        wait(0.5f);
    }

    /// The entries that can be seen, without their prefix: the horizontal row, the vertical one, then the top.
    std::vector<std::string> menu() {
        std::vector<std::string> names;
        // sizeof counts the terminating zero, so sizeof "menu" is 5, the length of "menu_", and
        // "menu_notice" becomes "notice". A button's name needs at least five characters, or
        // substr throws.
        for (Node* button : ofClass<MenuButton>().shown()) names.push_back(button->name().substr(sizeof "menu"));
        return names;
    }

    // Whether the running screen is in its loading state, in which it waits for a reply.
    bool isBlocked() { return runningScreen()->getInLoading(); }
};
AT_EVERY_SIZE(Town);

/// For what does not depend on the window's size.
class TownRules : public Town {};

TEST_P(Town, ScrollsBothWaysWithinItsEdges) {
    arriveAsNewRole(*this);
    auto& town = waitFor<QNMainScene1>();
    look("town");
    const float width = windowSize().width;

    // Four drags of 400 ask for 1600 in all. The offset must come within 60 of the far edge
    // without reaching it: in a window 1000 wide the edge is at -900, so the offset has to be
    // above -900 and at most -840.
    for (int i = 0; i < 4; ++i) drag({700, 100}, {300, 100});
    EXPECT_NEAR(town.getOffset(), width - 1900, 60);
    EXPECT_GT(town.getOffset(), width - 1900);
    EXPECT_TRUE(sees(named("m_pvp")));
    look("town_east");

    for (int i = 0; i < 4; ++i) drag({300, 100}, {700, 100});
    // Back at the near end the offset may rest between -60 and 0.
    EXPECT_NEAR(town.getOffset(), -30, 30);

    // The guide is told how far the town really went.
    town.setOffset(500);
    // An offset of 500 must have been held to 0 for this to come out. From 0 a window 1000 wide
    // can travel -900, which is what the call must return in place of the -5000 asked for; from an
    // unchecked 500 it would be -1400.
    EXPECT_EQ(town.scrollSideways(-5000), width - 1900);
}

TEST_P(Town, TheMenuFollowsTheOpenFunctions) {
    arriveAsNewRole(*this);
    EXPECT_THAT(menu(), ElementsAre("activity", "loginPrize", "everyday"));
    toggleMenu();
    EXPECT_THAT(menu(), ElementsAre("notice", "role", "Atlas", "system", "activity", "loginPrize", "everyday"));
    look("town_menu");

    // The push also folds the menu in again, so the list right after it holds just the top
    // entries, and another toggle is needed to see the rows.
    openFunctions({2, 3, 4, 6, 8, 9, 10, 15, 17, 19, 20, 26, 30, 31, 34, 100});
    EXPECT_THAT(menu(), ElementsAre("activity", "OLPrize", "loginPrize", "freeCoin", "olEXP", "everyday"));
    toggleMenu();
    EXPECT_THAT(menu(), ElementsAre("notice", "ranklist", "fate", "upgrade", "evolve", "team", "evil", "bag", "role",
                                    "skill", "Atlas", "superlevel", "system", "activity", "OLPrize", "loginPrize",
                                    "freeCoin", "olEXP", "everyday"));
    // The notice entry stands farthest out in the horizontal row, nine places of 85 from the
    // toggle, which makes 765.
    EXPECT_EQ(placeOf(named("menuToggle")).x - placeOf(named("menu_notice")).x, 9 * 85);

    MsgChatPush mail;
    mail.set_dest(MSG_TYPE_MAIL);
    push(kChatPush, mail);
    EXPECT_EQ(textOf(named("menu_message")), "1");
    look("town_menu_full");

    // The second tap falls into the animation.
    const Vec2 toggle = placeOf(named("menuToggle"));
    // The place is looked up once, so that both taps land on it with no search in between. The
    // menu is open here: the first tap folds it, and if the second counted too, the entries would
    // be back after the wait.
    tapAt(toggle);
    tapAt(toggle);
    wait(1);
    EXPECT_FALSE(sees(named("menu_notice")));
}

TEST_F(TownRules, EveryEntryAnswersAndKeepsItsTapFromTheBuildingBehindIt) {
    arriveAsVeteran(*this);
    waitFor<QNMainScene1>().setOffset(-5000);
    toggleMenu();
    // Makes sure that the arena really lies behind the entry. Without that overlap a tap could not
    // fall through to the building, and the check below would prove nothing.
    ASSERT_TRUE(waitFor(named("m_pvp")).containsWorldPoint(placeOf(named("menu_Atlas"))));
    tap(named("menu_Atlas"));
    waitFor<QNFetterLayer>();
    // A locked building answers a tap with a line that contains "Opens", so its absence shows that
    // the entry kept the tap.
    EXPECT_FALSE(sees(containing("Opens")));
    tap(named("close").within(ofClass<QNFetterLayer>()));
    waitUntilGone(ofClass<QNFetterLayer>());

    tap(named("menu_notice"));
    tap(named("onCloseClick").within(ofClass<QNNoticeBoardCCB>()));
    tap(named("menu_loginPrize"));
    waitForReplies();
    tap(named("onCloseClick").within(ofClass<QNLoginDaysLayer>()));
    tap(named("m_vipBtn"));
    waitFor<QNChargeVIPCCB>();
    // The close button is searched in QNChargeCCB, although the tap was followed by a wait for
    // QNChargeVIPCCB.
    tap(named("onCloseClick").within(ofClass<QNChargeCCB>()));
    waitUntilGone(ofClass<QNChargeCCB>());

    tap(named("menu_superlevel"));
    waitFor<QNSuperLevelScene>();
    sceneManager().popLayer();
    waitFor<QNMainScene1>();
    // The town comes back with its menu folded in, and the toggle still has to work after the
    // return.
    EXPECT_FALSE(sees(named("menu_notice")));
    toggleMenu();
    EXPECT_TRUE(sees(named("menu_notice")));
}

TEST_F(TownRules, BuildingsFollowTheOpenFunctions) {
    arriveAsNewRole(*this);
    waitFor<QNMainScene1>().setOffset(-5000);  // The arena stands at the far end.
    // A Target is a description that is looked up when it is used, so the same one serves before
    // and after the lock goes.
    const Target lock = named("lock").within(named("m_pvp"));
    EXPECT_TRUE(sees(lock));

    // However slowly the finger moves, a drag is no tap.
    Vec2 finger = placeOf(named("m_pvp"));
    touch(TouchPhase::Began, finger);
    // Ten moves of 3 add up to 30. No single move is long, so what tells the drag from a tap has
    // to be the way covered since the touch began. The finger is moved before its place is passed
    // on.
    for (int i = 0; i < 10; ++i) touch(TouchPhase::Moved, finger += {-3, 0});
    touch(TouchPhase::Ended, finger);
    wait(0.5f);
    EXPECT_FALSE(sees(containing("Opens")));

    tap(named("m_pvp"));
    waitForText("Opens after stage 1-5");
    // The function opens on the server while the town is on stage. The lock must go without the
    // town being built again, and the same tap that was refused now leads to the arena.
    change([](server::Player& player) { player.open(server::Function::Arena); });
    waitForReplies();
    EXPECT_FALSE(sees(lock));
    tap(named("m_pvp"));
    waitFor<QNPvPScene>();
}

TEST_F(TownRules, TheAirshipLeavesOnceAndIsBackOnItsMooring) {
    arriveAsNewRole(*this);
    const Vec2 mooring = placeOf(named("m_adv"));
    tapAt(mooring);
    wait(0.7f);
    screenshot("town_departure");
    // The second tap falls 0.7 seconds into the departure and must not start another one.
    tapAt(mooring);
    waitUntil([] { return runningScreen()->sceneIndex() == QNSceneIndex::Level; });
    wait(2);

    sceneManager().gotoSceneWithTransit(QNSceneIndex::Town);
    waitFor<QNMainScene1>();
    // The departure moves the airship, so the town has to put it back exactly where it was before
    // the first tap.
    EXPECT_EQ(placeOf(named("m_adv")), mooring);
    waitForReplies();
    // The town was entered twice, yet the server may have been asked for the campaign just once.
    EXPECT_EQ(server().requests(kCampaignOpen).size(), 1u);
}

TEST_F(TownRules, TheHeroOnTheDeckIsBuiltAgainOnlyWhenTheirLookChanges) {
    arriveAsVeteran(*this);
    waitForReplies();
    const Target hero = ofClass<QNNPCNode>().within(named("m_adv"));
    // The stages' screen takes the town's place, which comes back on stage after it.
    const WeakPtr<QNMainScene1> town(find<QNMainScene1>());
    // Leaves for the stages and returns. The ASSERT inside leaves the lambda and not the test, so
    // a failure there is recorded while the test goes on. It reads the old town through the weak
    // pointer, so that town must have outlived its time off stage.
    const auto comeBack = [this, &town] {
        openScreen(QNScreenId::Levels);
        waitUntil([] { return runningScreen()->sceneIndex() == QNSceneIndex::Level; });
        step(2);
        ASSERT_FALSE(town->isOnStage());
        sceneManager().gotoSceneWithTransit(QNSceneIndex::Town);
        waitFor<QNMainScene1>();
    };
    const WeakPtr<QNNPCNode> first(find<QNNPCNode>(hero));
    ASSERT_TRUE(first);
    comeBack();
    // With an unchanged look the very same node must still stand on the deck, and no second one
    // beside it.
    EXPECT_EQ(find<QNNPCNode>(hero), first.get());
    EXPECT_EQ(count(hero), 1);

    const int current = playerData().getCurrentPosture();
    const PostureData* other = nullptr;
    // Looks for a posture to change to: open, not the current one, and with a super talent to
    // choose. There is no break, so the last match is taken.
    for (const PostureData& posture : playerData().snapshot().posturedata()) {
        if (posture.id() != current && posture.open() && posture.supertalent_size() > 0) other = &posture;
    }
    ASSERT_NE(other, nullptr);
    // As the posture's choice on the team screen is granted: on the server, and then in the record.
    server().withPlayer([id = other->id(), talent = other->supertalent(0).id()](server::Player& player) {
        for (PostureData& posture : *player.role().mutable_snapshot()->mutable_posturedata()) {
            posture.set_current(posture.id() == id);
            if (posture.id() == id) posture.set_supertalentid(talent);
        }
    });
    // The response carries nothing but its result, so the record has to be told the chosen posture
    // and talent before the response is applied.
    playerData().expectPostureChoice(other->id(), other->supertalent(0).id());
    MsgPostureSetResponse chosen;
    chosen.set_result(true);
    playerData().applyPostureChoice(chosen);
    ASSERT_EQ(playerData().getCurrentPosture(), other->id());
    comeBack();
    // The count comes first because the check after it would also pass if there were no hero at
    // all.
    EXPECT_EQ(count(hero), 1);
    EXPECT_NE(find<QNNPCNode>(hero), first.get());
}

TEST_F(TownRules, TheMissionIconShowsWhatCanBeHandedIn) {
    arriveAsNewRole(*this);
    EXPECT_FALSE(sees(named("done")));
    // A new role has nothing to hand in; passing a stage on the server completes a mission, and
    // the icon has to show it without the town being entered again.
    passStagesThrough(server(), 1, 1);
    waitFor(named("done"));
    tap(named("m_ctlBg"));
    waitFor<QNMissionLayer>();
}

TEST_F(TownRules, TheSignpostShowsTheNextDaysPrize) {
    struct Case {
        int claimed;
        int tiers;
        const char* picture;
    };
    // With 2 of 7 claimed, the first two awards are marked claimed and the signpost shows
    // nextdayprize_10_1.png. No picture is due when all seven are claimed, when the list is
    // shorter than seven, as with 2 of 3, or when it is empty.
    constexpr Case kCases[] = {
        {1, 7, "nextdayprize_2.png"},
        {2, 7, "nextdayprize_10_1.png"},
        {6, 7, "nextdayprize_10_5.png"},
        {7, 7, nullptr},
        {2, 3, nullptr},
        {0, 0, nullptr},
    };
    arriveAsNewRole(*this);
    for (const auto& [claimed, tiers, picture] : kCases) {
        SCOPED_TRACE(testing::Message() << claimed << " of " << tiers);
        MsgCampaignOpenResponse campaign;
        for (int day = 0; day < tiers; ++day) campaign.add_awards()->set_operate(day < claimed ? 2 : -1);
        // The answer must be in place before the new town is made below, as that town is the one
        // that asks for it.
        server().answerNext({.key = kCampaignOpen.reply, .payload = campaign.SerializeAsString()});
        // Lets the seven day board greet the player again. No award in these answers is ready to
        // be claimed, so the board must stay away all the same, which is checked below.
        playerData().setPoped7Prize(false);
        sceneManager().replaceLayer(create<QNMainScene1>());
        step(2);
        waitForReplies();

        EXPECT_FALSE(sees(ofClass<QNLoginDaysLayer>()));
        const auto* prize = find<Sprite>(named("prize"));
        // A missing sprite counts as a null frame, so a signpost without a prize passes where no
        // picture is expected.
        EXPECT_EQ(prize ? prize->frame() : nullptr, picture ? FrameCache::sharedInstance().frame(picture) : nullptr);
    }
}

TEST_F(TownRules, AdvertisesChargingOnlyWhileItIsOpen) {
    arriveAsNewRole(*this);
    EXPECT_FALSE(sees(named("chargeIcon")) || sees(named("chargeAd")));
    openFunctions({kFunctionCharge});
    // The icon is looked for in a town built after the function opened.
    sceneManager().replaceLayer(create<QNMainScene1>());
    waitFor(named("chargeIcon"));
    look("town_charge");
    tap(named("chargeAd"));
    waitFor<QNChargeAdBoard>();
}

TEST_F(TownRules, TheSevenDayBoardGreetsThePlayer) {
    arriveAsNewRole(*this);
    relaunch();
    reachTitle(*this);
    // Enters the game by the title's own button after the relaunch. The board then opens by
    // itself, and once it is closed the signpost brings it back.
    tap("Play");
    tap(named("onCloseClick").within(ofClass<QNLoginDaysLayer>()));
    waitUntilGone(ofClass<QNLoginDaysLayer>());
    tap(named("giftSign"));
    waitFor<QNLoginDaysLayer>();
}

TEST_P(Town, AnnouncesNewFunctionsOneByOne) {
    arriveAsNewRole(*this);
    constexpr int kWithoutIcon = 77;
    // Four ids lead to three announcements: the repeated one is shown once, and the one without an
    // icon of its own falls back to the big star. They come in the order of the push.
    openFunctions({kFunctionSuperLevel, kFunctionSuperLevel, kFunctionSummonWater, kWithoutIcon});
    int finished = 0;
    sceneManager().showOpenFunctions([&] { ++finished; });

    for (const std::string picture : {"menu_superlevel.png", "fn_summon_water.png", "ui_star_big.png"}) {
        wait(0.5f);
        EXPECT_EQ(count(ofClass<QNOpenFuncCCB>()), 1);
        EXPECT_EQ(find<Sprite>(named("m_funcIcon"))->frame(), FrameCache::sharedInstance().frame(picture));
        // The callback may run just once, after the last announcement has been closed, so it must
        // still be at 0 while one is open.
        EXPECT_EQ(finished, 0);
        if (picture.starts_with("menu")) screenshot("town_new_function");
        if (picture.starts_with("fn_")) screenshot("town_new_altar");
        tap("Great!");
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr);
}

TEST_P(Town, ThePursesReadInThousandsAtTheirFullSize) {
    arriveAsVeteran(*this);
    change([](server::Player& player) {
        // Empties the purse first, so that the amount afterwards is exactly 2,502,000 whatever the
        // veteran owned.
        EXPECT_TRUE(player.spend(server::Purse::Money, player.amount(server::Purse::Money)));
        player.add(server::Purse::Money, 2'502'000);
    });
    look("town_veteran");
    EXPECT_EQ(textOf(named("m_coin")), "2,502k");
    EXPECT_EQ(find<Label>(named("m_coin"))->fitScale(), 1);

    // 2,502,000 and 97,498,000 make 100,000,000, the point at which the label has changed from
    // thousands to millions. A fit scale of 1 means that the text was not shrunk to fit.
    change([](server::Player& player) { player.add(server::Purse::Money, 97'498'000); });
    EXPECT_EQ(textOf(named("m_coin")), "100M");
    EXPECT_EQ(find<Label>(named("m_coin"))->fitScale(), 1);
}

TEST_P(Town, RewardLinesPassBelowTheRolePanelAsTheyRiseAndFade) {
    arriveAsVeteran(*this);
    // Goes to the server directly and not through change(), whose two steps would pass before the
    // loop starts watching.
    server().withPlayer([](server::Player& player) {
        player.add(server::Purse::Money, 30);
        player.add(server::Purse::Diamonds, 5);
        player.showGains();
    });
    const Rect panel = find<Node>(ofClass<QNHeroInfo>())->worldBox();
    int framesWithLines = 0;
    for (float time = 0; time < 5; time += 0.1f) {
        for (const Node* line : ofClass<QNPrizeNode>().shown()) {
            ++framesWithLines;
            EXPECT_TRUE(line->worldBox().intersection(panel).isEmpty()) << "at " << time << " s";
        }
        if (time > 2.6f && time < 2.8f) screenshot("town_rewards_rising");
        wait(0.1f);
    }
    // The check inside the loop passes when no line ever appears, so this one makes sure that some
    // were seen.
    EXPECT_GT(framesWithLines, 0);
}

TEST_F(TownRules, BuysPower) {
    arriveAsVeteran(*this);
    tap(named("m_powerBtn"));
    waitForText("already full");
    tap("OK");
    EXPECT_FALSE(isBlocked());

    // The veteran starts with full power at 120 of 120. Spending 90 leaves 30, a quarter of the
    // bar, and the purchase of 60 then brings it to 90.
    change([](server::Player& player) { ASSERT_TRUE(player.spend(server::Purse::Power, 90)); });
    EXPECT_EQ(textOf(named("m_power")), "30/120");
    EXPECT_EQ(find<ProgressBar>(ofClass<ProgressBar>().within(named("m_powernode")))->percent(), 25);
    const int diamonds = playerData().snapshot().diamond();
    tap(named("m_powernode"));
    waitForText("Buy 60 power for 20 diamonds?");
    screenshot("town_buy_power");
    tap("OK");
    waitFor("90/120");
    EXPECT_EQ(textOf(named("m_diamond")), std::to_string(diamonds - 20));

    // A purchase that has been answered does not time out later.
    for (int second = 0; second < kRequestTimeout + 2; ++second) {
        wait(1);
        ASSERT_FALSE(sees(containing("No answer")));
    }
}

TEST_F(TownRules, APowerPurchaseNeverBlocksTheTownForGood) {
    arriveAsVeteran(*this);
    server().setSilent(true);
    tap(named("m_powerBtn"));
    wait(1);
    EXPECT_TRUE(isBlocked());
    // The tap's own request stays unanswered, but a push that raises the power has to lift the
    // block too.
    change([](server::Player& player) { player.add(server::Purse::Power, 60); });
    EXPECT_FALSE(isBlocked());

    tap(named("m_powerBtn"));
    wait(1);
    server().setSilent(false);
    // One second has passed since the tap, so this ends one second before the timeout, with the
    // town still blocked. The server speaks again by now, but the request that it ignored stays
    // lost, and the warning has to come within the next two seconds.
    wait(kRequestTimeout - 2);
    EXPECT_TRUE(isBlocked());
    waitForText("No answer", 2);
    EXPECT_FALSE(isBlocked());
}

// A new player found the gift's board still at "4m57s" while its entry counted on, and its grey OK closing nothing.
TEST_P(Town, TheOnlineGiftsBoardCountsDownWithItsEntryAndBecomesReady) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 1, 2);
    const Target entry = named("menu_OLPrize");
    const Target tip = named("m_ttfTip");
    const auto openBoard = [&] {
        // The entry is found by its label, so the tap goes to the place of the label's parent, the
        // button.
        tapAt(waitFor(entry).parent()->position());
        waitFor(tip);
    };
    waitFor(Target("0m50s").within(entry), 15);
    openBoard();
    EXPECT_EQ(textOf(tip), "0m50s until it is ready");
    wait(3);
    EXPECT_EQ(textOf(tip), "0m47s until it is ready");
    EXPECT_EQ(textOf(entry), "0m47s");
    look("town_gift_waiting");
    tap(text("Common.Confirm"));
    waitUntilGone(tip);

    // The board is opened three seconds before the end and kept open for four, so the countdown
    // runs out while it is on show and its text and button have to change in place.
    waitFor(Target("0m3s").within(entry), 50);
    openBoard();
    wait(4);
    EXPECT_EQ(textOf(tip), "Your gift is ready!");
    look("town_gift_turned_ready");
    const int coins = playerData().snapshot().money();
    tap("Claim");
    waitUntilGone(tip);
    waitFor(containing("5m").within(entry));
    EXPECT_EQ(playerData().snapshot().money(), coins + 500);
}

TEST_F(TownRules, TheOnlinePrizeCountsDownAndIsClaimed) {
    arriveAsVeteran(*this);
    const Target entry = named("menu_OLPrize");
    waitFor(Target("0m50s").within(entry));
    // Once the gift is ready the entry shows a badge with "1" in place of the time.
    waitFor(Target("1").within(entry), 60);
    EXPECT_EQ(textOf(entry), "1");
    look("town_gift_ready");

    const int coins = playerData().snapshot().money();
    tapAt(entry.shown().front()->parent()->position());
    look("town_gift_board");
    EXPECT_EQ(textOf(named("m_ttfTip")), "Your gift is ready!");
    tap("Claim");
    waitFor(containing("4m").within(entry));
    EXPECT_EQ(playerData().snapshot().money(), coins + 500);

    MsgPrizeEverydayPush state;
    state.set_cd(QNOnlinePrize::kNoneLeftToday);
    push(kOnlinePrizePush, state);
    EXPECT_EQ(textOf(entry), "Back tomorrow");
    state.set_cd(QNOnlinePrize::kUnavailable);
    push(kOnlinePrizePush, state);
    // The last state has no gift to offer, so the entry must be gone from the top row. The bag
    // does not appear in the list because the menu is folded in.
    openFunctions({kFunctionBag});
    EXPECT_THAT(menu(), ElementsAre("activity", "loginPrize", "freeCoin", "everyday"));
}

// A new player reaching double speed was told of it under the level-up's banner, in a box titled "Warning".
TEST_P(Town, DoubleSpeedIsAnnouncedAfterTheLevelUpsBanner) {
    arriveAsNewRole(*this);
    const std::string news = "You can now watch battles at double speed!";
    const auto levelUp = [&] {
        const auto& player = playerData().snapshot();
        // The missing experience is worked out from the game's record before the server's player
        // is touched, so that each call gives exactly one level.
        change([missing = player.lvlupexp() - player.curexp()](server::Player& role) { role.addExperience(missing); });
        waitForText("Level up!");
    };
    levelUp();
    ASSERT_EQ(playerData().snapshot().level(), 2);
    waitUntilGone("Level up!");
    // Gives a wrongly timed announcement the time to appear before its absence is checked.
    wait(0.5f);
    EXPECT_FALSE(sees(news)) << "double speed opens at level 3";

    levelUp();
    ASSERT_EQ(playerData().snapshot().level(), 3);
    EXPECT_FALSE(sees(news));
    // Long enough for the box to show if it did not wait for the banner to go.
    wait(0.6f);
    look("town_level_up");
    EXPECT_FALSE(sees(news)) << "under the banner";
    waitUntilGone("Level up!");
    waitForText(news);
    EXPECT_TRUE(sees("Double Speed"));
    EXPECT_FALSE(sees("Warning"));
    wait(0.5f);
    look("town_double_speed");
    tap(text("Common.Confirm"));
    waitUntilGone(news);
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr);
}

TEST_F(TownRules, TheExperienceBarSweepsOnceForEachLevel) {
    arriveAsNewRole(*this);
    const auto* bar = find<ProgressBar>(ofClass<ProgressBar>().within(ofClass<QNHeroExpBar>()));
    // No step may pass between the gain and the loop, or the start of the first sweep would be
    // missed.
    server().withPlayer([](server::Player& player) { player.addExperience(700); });
    int sweeps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = bar->percent();
        step();
        // The bar fills up and starts again from the left with each level, so a fall of more than
        // one percent between two frames marks a sweep. Going from level 1 to 4 has to give three.
        if (bar->percent() < before - 1) ++sweeps;
    }
    const auto& player = playerData().snapshot();
    ASSERT_GT(player.level(), 2);
    EXPECT_EQ(sweeps, player.level() - 1);
    EXPECT_NEAR(bar->percent(), 100.0 * player.curexp() / player.lvlupexp(), 0.01);
    EXPECT_EQ(textOf(named("m_level")), std::to_string(player.level()));
}

TEST_F(TownRules, TheMapsPanelsBearZeroMaximaAndTheBarEndsWithItsTown) {
    arriveAsVeteran(*this);
    EXPECT_EQ(QNGameMenu::sharedInstance(), find<QNGameMenu>());
    openFunctions({kFunctionTeam, kFunctionBag});
    // An empty setting makes the maximum power 0, and the next line does the same to the
    // experience needed for a level. The panels divide by both, and must still show something
    // sensible, such as "120/0".
    push(kGameSettingPush, GameSettingData());
    playerData().mutableSnapshot()->set_lvlupexp(0);

    // Puts the map's panels together by hand on a bare screen: the role panel, the menu in its
    // form for the levels, and the experience bar.
    auto* screen = create<QNSceneLayer>();
    screen->addChild(readLayout("ccbi/ui_roleinfo_simple.ccbi"))->setY(596);
    screen->addChild(create<QNGameMenu>())->initLevelGameMenu();
    screen->addChild(create<QNHeroExpBar>());
    sceneManager().replaceLayer(screen);
    toggleMenu();
    EXPECT_THAT(menu(), ElementsAre("upgrade", "evolve", "team", "role", "backhome", "skill"));
    EXPECT_EQ(textOf(named("m_powerLabel")), "120/0");
    // The shared menu was the town's and went with it; the map's menu does not take its place.
    EXPECT_EQ(QNGameMenu::sharedInstance(), nullptr);
    screenshot("town_map_panels");
}

}  // namespace
}  // namespace qan::test
