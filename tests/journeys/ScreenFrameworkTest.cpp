/*
 * Checks the rules of the screen stack with plain pages on a client without a window: which layer
 * takes touches, what a request does to the screen, and how queues of pop-ups, navigation pages,
 * toasts and the marquee carry on as screens come and go. Pages and callbacks write to one shared
 * transcript, so a test compares a single ordered list of what happened and in which order. A tap
 * that a layer above swallows leaves no line, so a missing line is evidence too. Taking the
 * transcript starts a new stretch, and each expectation covers just what came since the last one.
 */
#include "Data/QNDataManager.h"
#include "Data/QNPrizeType.h"
#include "Data/QNSlices.h"
#include "Net/NetEvents.h"
#include "PBPlayer.pb.h"
#include "PBVersion.pb.h"
#include "QNFeatureHooks.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNCloseNavigationController.h"
#include "UI/QNNetworkLoading.h"
#include "UI/QNRollMessage.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNBubbleDialogs.h"
#include "UI/Qan/QNResourceDetail.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "Widgets/VQXDialog.h"
#include "scene/GradientLayer.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using protocol::MsgVersionCheckResponse;
using testing::ElementsAre;
using testing::IsEmpty;

// Each page puts its title button on this same spot, so the pages of a stack lie exactly over one
// another. A tap here strikes whatever takes touches at that moment, which the fade test uses.
constexpr Vec2 kTitlePlace{120, 120};

/// A screen with buttons that note their taps, and that notes what it is told as a page.
class Page : public QNSceneLayer {
public:
    // The title goes to the button before it is moved into the name; the other way round the
    // button would get a moved-from string. The transcript is held by reference and must outlive
    // the page.
    Page(Transcript& log, std::string title, QNSceneIndex index = QNSceneIndex::None) : m_log(log), m_index(index) {
        addButton(title, kTitlePlace);
        setName(std::move(title));
    }

    // The tap handler copies the title, because the reference parameter is gone by the time anyone
    // taps. A second button needs a place other than kTitlePlace, or it would cover the title
    // button.
    Button* addButton(const std::string& title, Vec2 position) {
        auto* button = addChild(create<Button>("ui_button2_nor.png"));
        button->setTitle(title);
        button->setPosition(position);
        button->setTouchPriority(-100);
        button->onTap([this, title] { m_log.add("tap " + title); });
        return button;
    }

    QNSceneIndex sceneIndex() const override { return m_index; }
    // The words "root" and "pop" keep apart the two things that a navigation tells its pages:
    // popping Second off First gives "pop Second", while First, as the page returned to, gives
    // "root First".
    void popInRootLayerNotify() override { m_log.add("root " + name()); }
    void popLayerNotify() override { m_log.add("pop " + name()); }

private:
    Transcript& m_log;
    QNSceneIndex m_index;
};

class Screens : public Journey {
protected:
    // The backdrop goes in at order -1, behind the title button. The page carries the index Town,
    // so going to the Town scene can find it.
    void SetUp() override {
        launchBare();
        m_home = create<Page>(m_log, "Home", QNSceneIndex::Town);
        m_home->addChild(create<GradientLayer>(Color{120, 190, 240}, Color{110, 170, 80}), -1);
        sceneManager().pushLayer(m_home);
        step();
    }

    // The line is copied into the callback, but the transcript is reached through the fixture, so
    // the callback may run only while the test lives.
    std::function<void()> noting(std::string line) {
        return [this, line] { m_log.add(line); };
    }

    // Each way for a request to end has a line of its own: "reply" for an answer, "failed" when
    // the handler gets null, and "dropped" when onDropped runs in place of the handler.
    void ask(QNLayer& asker) {
        asker.request(kVersionCheck, [this](const auto* reply) { m_log.add(reply ? "reply" : "failed"); },
                      {.onDropped = noting("dropped")});
    }

    Transcript m_log;
    // Does not keep the page alive. A test that replaces the layers must not use it afterwards.
    Page* m_home = nullptr;
};
AT_EVERY_SIZE(Screens);

// Same set-up as its base, for tests written with TEST_F, which run once and not once for each
// size.
class ScreenStack : public Screens {};

TEST_P(Screens, OnlyTheTopPopUpTakesTouchesAndEachClosesItself) {
    VQXDialog* lower = showDialog("Lower", kNotifyInfo, noting("lower"));
    showConfirmDialog("Set Ember free?\nShe will not come back.\nAre you sure about that, after all these years?",
                      noting("yes"), noting("no"), "Do it");
    // Added after both dialogs are up, so a button newer than the pop-ups is shown to be blocked
    // as well.
    m_home->addButton("Late", {120, 220});
    step();
    tap("Home");
    tap("Late");
    EXPECT_THAT(m_log.take(), IsEmpty());

    // Closes the covered dialog, not the top one. The top one must go on blocking, and "lower"
    // never reaches the transcript: closing a dialog from code does not run the callback that was
    // given for its button.
    closePopup(*lower);
    tap("Home");
    screenshot("confirm-dialog");
    tap("Cancel");
    tap("Late");
    EXPECT_THAT(m_log.take(), ElementsAre("no", "tap Late"));
    EXPECT_FALSE(sees(ofClass<VQXDialog>()));
}

TEST_P(Screens, TheOverlayBlocksAtOnceShowsLaterAndGoesWithTheReply) {
    // A held reply keeps the request open for as long as the test needs, so the loading overlay
    // can be watched before and after its animation appears.
    server().setHolding(true);
    ask(*m_home);
    // Swallowed although nothing is visible yet. The transcript at the end holds one "tap Home",
    // which is the later one.
    tap("Home");
    const auto animation = named("hopper1");
    EXPECT_FALSE(sees(animation));
    waitFor(animation, 1);
    screenshot("loading");

    // Opened while the request is still running. The dialog must outlast the overlay, so its OK
    // button is tapped only once the overlay has gone.
    showWarningDialog("Meanwhile");
    server().setHolding(false);
    waitUntilGone(ofClass<QNNetworkLoading>());
    tap("OK");
    tap("Home");
    EXPECT_THAT(m_log.take(), ElementsAre("reply", "tap Home"));
}

TEST_F(ScreenStack, EveryEndOfARequestFreesTheScreen) {
    server().refuseNext();
    ask(*m_home);
    waitForReplies();
    // A refusal with a notice differs from a plain one: the handler is not called with null, it is
    // not called at all, and only onDropped tells the asker that the request is over.
    server().refuseNextWithNotice("");
    ask(*m_home);
    waitForReplies();
    EXPECT_THAT(m_log.take(), ElementsAre("failed", "dropped"));

    // Held weakly, so that the test itself does not keep the panel alive. The panel is closed with
    // its request open, and must last until the reply has reached it and then be freed.
    const WeakPtr<QNLayer> panel = m_home->addChild(create<QNLayer>());
    ask(*panel);
    panel->closePopup();
    sceneManager().pushLayer(create<Page>(m_log, "Above"));
    waitForReplies();
    sceneManager().popLayer();
    tap("Home");
    EXPECT_THAT(m_log.take(), ElementsAre("reply", "tap Home"));
    EXPECT_EQ(panel.get(), nullptr) << "held until its reply, and no longer";
}

TEST_P(Screens, ANavigationShowsOnlyItsTopPageEvenAfterBeingCovered) {
    sceneManager().pushNavigationLayer(create<Page>(m_log, "First"), true);
    // The running screen is the controller, not the page inside it. The cast to a reference throws
    // if anything else is running, so the test stops here and does not go on with a wrong object.
    auto& navigation = dynamic_cast<QNCloseNavigationController&>(*runningScreen());
    navigation.setTitle("My pets");
    navigation.showCoinBoard(true);
    // Makes the stack First, Second, Third, Fourth. Covering and uncovering the whole navigation
    // must bring back Fourth alone, and the close button then takes off one page, so that Third
    // takes the tap.
    for (const char* title : {"Second", "Third", "Fourth"}) navigation.pushLayer(create<Page>(m_log, title));
    step();
    sceneManager().pushLayer(create<Page>(m_log, "Cover"));
    step();
    sceneManager().popLayer();
    tap("Fourth");
    screenshot("navigation");
    tap(named("close"));
    tap("Third");
    EXPECT_THAT(m_log.take(), ElementsAre("tap Fourth", "pop Fourth", "tap Third"));

    // From First, Second, Third the pages go from the top down: "pop Third", then "pop Second",
    // and the root is told last. The close button afterwards leaves First open, as the tap on it
    // shows.
    navigation.popToRootLayer();
    tap(named("close"));
    tap("First");
    EXPECT_THAT(m_log.take(), ElementsAre("pop Third", "pop Second", "root First", "root First", "tap First"));

    EXPECT_TRUE(sees("My pets"));
    navigation.setTitle("");
    EXPECT_FALSE(sees("My pets"));
    // A null page is ignored: the count of layers stays at 1.
    navigation.pushLayer(nullptr);
    navigation.popToRootLayer();
    EXPECT_EQ(navigation.getLayers().size(), 1u);
    EXPECT_THAT(m_log.take(), IsEmpty()) << "a root alone is not told";
}

TEST_F(ScreenStack, TheFadeBlocksTouchesAndLeavesNothingBehind) {
    // Puts a plain page in place of the level screen, so the change of scene can be tested without
    // campaign data.
    fillScreen<QNScreenId::Levels>(
        [this](QNLevelsEntry) { return create<Page>(m_log, "Levels", QNSceneIndex::Level); });
    sceneManager().gotoSceneWithTransit(QNSceneIndex::Level);
    // Falls in the middle of the fade and must reach neither the old page nor the new one, so the
    // transcript has no line for it.
    tapAt(kTitlePlace);
    tap("Levels");
    // Going to the scene that is already running hands back the same screen and builds no second
    // one.
    EXPECT_EQ(sceneManager().gotoLevelScene(), runningScreen());

    sceneManager().gotoSceneWithTransit(QNSceneIndex::Town);
    tap("Home");
    // Home is the only layer by now, and popping the last one leaves it in place. The count of
    // children below shows that neither the fade nor the level page is left beside it.
    sceneManager().popLayer();
    EXPECT_THAT(m_log.take(), ElementsAre("tap Levels", "tap Home"));
    EXPECT_EQ(runningScreen(), m_home);
    EXPECT_EQ(m_home->parent()->children().size(), 1);
}

TEST_F(ScreenStack, NewFunctionsShowInTurnPastOneThatCannotBeBuilt) {
    playerData().initWithData(makePlayer());
    // Null for 2 means that no dialog exists to call onClosed, so the manager has to move on to
    // the next function by itself.
    featureHooks().showNewFunction = [](int id, std::function<void()> onClosed) -> Node* {
        return id == 2 ? nullptr : showDialog("Function " + std::to_string(id), kNotifyInfo, std::move(onClosed));
    };
    // The second 1 is a duplicate and is shown once only: closing Function 1 leads past 2 straight
    // to Function 3.
    for (const int id : {1, 2, 1, 3}) sceneManager().addNewFunctionOpen(id);
    sceneManager().showOpenFunctions(noting("all shown"));
    // A second call while a dialog is open must neither open another beside it nor lose the
    // callback of the first call.
    sceneManager().showOpenFunctions();
    EXPECT_EQ(count(ofClass<VQXDialog>()), 1);
    tap(Target("OK").beside("Function 1"));
    EXPECT_THAT(m_log.take(), IsEmpty());
    tap(Target("OK").beside("Function 3"));
    EXPECT_THAT(m_log.take(), ElementsAre("all shown"));
    EXPECT_TRUE(playerData().checkFunctionOpen(2));
}

TEST_F(ScreenStack, ASequenceThatWentWithItsScreenCallsNobodyBack) {
    playerData().initWithData(makePlayer());
    featureHooks().showNewFunction = [](int, std::function<void()> onClosed) -> Node* {
        return showDialog("Function", kNotifyInfo, std::move(onClosed));
    };
    sceneManager().addNewFunctionOpen(1);
    sceneManager().addNewFunctionOpen(2);
    sceneManager().showOpenFunctions(noting("the former screen"));
    // Takes the open dialog away with its screen. The waiting function 2 is dropped too, and the
    // callback, which belongs to the screen that left, must not run even when the showing is
    // started again.
    sceneManager().replaceAllLayers(create<Page>(m_log, "Next"));
    step(2);
    EXPECT_FALSE(sceneManager().hasNewFunctions());
    sceneManager().showOpenFunctions();
    EXPECT_THAT(m_log.take(), IsEmpty());
}

TEST_F(ScreenStack, TheQueueMovesOnHoweverItsLayerIsClosed) {
    Node* first = create<Node>();
    Node* second = create<Node>();
    m_home->addStackLayers(first);
    m_home->addStackLayers(second);
    m_home->setStackFinishedCallback(noting("finished"));
    // The first layer is removed through its page and the second is closed directly; both ways
    // must bring up the next. The last call finds the queue empty and must not report "finished"
    // twice.
    m_home->removePopLayer();
    EXPECT_EQ(m_home->getTopPopLayer(), second);
    closePopup(*second);
    m_home->popStackLayers();
    EXPECT_THAT(m_log.take(), ElementsAre("finished"));
}

TEST_P(Screens, TheMarqueeAndToastsOutliveTheScreenThatTheyBeganOn) {
    sceneManager().addRollMessage("Robin has tamed a dragon!");
    sceneManager().addRollMessage("The arena opens at noon.");
    showCoinPopInfo(-25'000, 1);
    // Replaces the screen at once, before the toast or the first message has had time to show.
    // Both must appear over the next page, and at the end its title is the only text left.
    sceneManager().replaceLayer(create<Page>(m_log, "Next"));
    waitFor("-25k coins");
    wait(0.4f);
    screenshot("marquee-and-toast");
    waitFor("The arena opens at noon.");
    waitUntilGone(ofClass<QNRollMessage>());
    EXPECT_THAT(shownTexts(), ElementsAre("Next"));
}

// Built on Journey and not on Screens, whose set-up would already have pushed a page.
class NoScreen : public Journey {};

TEST_F(NoScreen, WhatNeedsARunningScreenDoesNothingBeforeTheFirst) {
    launchBare();
    ASSERT_EQ(runningScreen(), nullptr);
    EXPECT_EQ(showDialog("Hello"), nullptr);
    EXPECT_EQ(showConfirmDialog("Sure?", [] {}), nullptr);
    showPopInfo("Saved");
    showCoinPopInfo(50);
    showPopup(create<QNLayer>());
    create<QNPopDialog>()->show();
    create<QNResourceDetail>(kPrizeMoney, 5)->show();
    sceneManager().showNetworkLoading();
    sceneManager().hideNetworkLoading();
    sceneManager().addRollMessage("Robin has tamed a dragon!");
    sceneManager().showOpenFunctions();
    sceneManager().popLayer();
    wait(1);
    EXPECT_EQ(runningScreen(), nullptr);

    // The early calls must leave nothing behind that blocks later ones: with a first screen
    // running, a new message does appear.
    sceneManager().runWithLayer(create<QNSceneLayer>());
    sceneManager().addRollMessage("The arena opens at noon.");
    waitFor("The arena opens at noon.");
}

TEST_P(Screens, TheLevelUpWaitsForTheMainMissionToBeHandedIn) {
    auto player = makePlayer();
    player.clear_missions();
    // The player's one mission is finished but not yet handed in, which is what holds the level-up
    // back when the slice is announced.
    player.add_missions()->set_state(kMissionStateFinished);
    playerData().initWithData(player);
    playerData().setIsLevelUp(true);
    announceSlices({QNSlice::Hero});
    wait(0.5f);
    EXPECT_FALSE(sees("Level up!"));

    m_home->setStackFinishedCallback(noting("finished"));
    NotificationCenter::sharedInstance().post(kLevelUpUINotify);
    wait(0.7f);
    screenshot("level-up");
    // Swallowed by the level-up. "finished" comes first in the transcript because the level-up
    // passes through the page's queue of pop-ups, and Home takes touches again only after that.
    tap("Home");
    waitUntilGone("Level up!");
    wait(0.1f);
    tap("Home");
    EXPECT_THAT(m_log.take(), ElementsAre("finished", "tap Home"));
}

}  // namespace
}  // namespace qan::test
