// What the player sees when the network or the server fails.

#include "Data/QNDataManager.h"
#include "DesktopDevice.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/NetSettings.h"
#include "Net/PendingRequests.h"
#include "Net/XSocketThread.h"
#include "PBCommon.pb.h"
#include "PBNotify.pb.h"
#include "QNFeatureHooks.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each test makes the server or the network fail in some way, taps through the dialogs and then
// checks three records: which requests the server got and in what order, how many replies reached
// the caller, and how many links and probes it took. m_replies and m_links run on through a whole
// test, so expected numbers are totals.
class Recovery : public Journey {
protected:
    void SetUp() override {
        launchBlankScreen();
        // The count begins before any request, so the first link of a test is included. The
        // subscription is kept in a member so that it lasts as long as the test.
        m_linkWatch = NotificationCenter::sharedInstance().observe(kSocketConnectSucNotify, [this] { ++m_links; });
        // A page of which the server keeps count.
        NetSettings::sharedInstance().reachabilityUrl += "update.zip";
    }

    std::pair<int, int> linksAndProbes() { return {m_links, static_cast<int>(server().web().asked())}; }

    static std::string timeOutText() { return text("Common.RequestTimeOutWarning"); }
    void tapOk() { tap(text("Common.Confirm")); }

    void ask(Overlay overlay = Overlay::Animated) {
        // The callback also runs without a reply when the request fails; just real replies are
        // counted.
        runningScreen()->request<QNServerList>(kServerList, [this](auto* reply) { m_replies += reply ? 1 : 0; },
                                               {.overlay = overlay});
    }

    /// Leaves the retry dialog open, and the server answering again.
    void timeOut(Overlay overlay = Overlay::Animated) {
        server().setSilent(true);
        ask(overlay);
        // One second beyond the time-out, so the retry dialog is open for certain.
        wait(kRequestTimeout + 1);
        server().setSilent(false);
        EXPECT_FALSE(runningScreen()->getInLoading());
        // Drops the unanswered request from the count, so the next takeRequests gives just what
        // the retry sends.
        takeRequests();
    }

    /// What the server has been asked since the last call.
    std::vector<server::Key> takeRequests() {
        waitForReplies();
        const auto all = server().requests();
        std::vector<server::Key> keys;
        // m_seenRequests marks how far the record has been read: with 3 read and 6 recorded,
        // entries 3 to 5 are returned and the mark moves to 6.
        for (; m_seenRequests < all.size(); ++m_seenRequests) keys.push_back(all[m_seenRequests].key);
        return keys;
    }

    void expectRecovered(int replies = 1) {
        waitForReplies();
        step();
        EXPECT_EQ(m_replies, replies);
        EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr) << report();
    }

    Subscription m_linkWatch;
    int m_links = 0;
    int m_replies = 0;
    std::size_t m_seenRequests = 0;
};

TEST_F(Recovery, ARetryLogsInAgainAndRepeatsTheRequest) {
    logInDirectly(*this);
    timeOut();
    EXPECT_TRUE(sees(timeOutText()) && sees(text(kNotifyError)));
    screenshot("retry-dialog");
    tapOk();
    EXPECT_THAT(takeRequests(), ElementsAre(kLoginGame, kPlayerLogin, kServerList));
    expectRecovered();
    // The retry has used the link of the first login again and has not probed the network.
    EXPECT_EQ(linksAndProbes(), std::pair(1, 0));

    // From a new address it takes a new link. And this request's callback knows of no overlay.
    timeOut(Overlay::None);
    device().setIpAddress("10.0.0.2");
    tapOk();
    expectRecovered(2);
    EXPECT_EQ(linksAndProbes(), std::pair(2, 1));
}

// Without a login there is none to repeat, so the request goes out alone, though over a second
// link.
TEST_F(Recovery, BeforeTheLoginARetryOnlyRepeatsTheRequest) {
    timeOut();
    tapOk();
    EXPECT_THAT(takeRequests(), ElementsAre(kServerList));
    expectRecovered();
    EXPECT_EQ(linksAndProbes(), std::pair(2, 0));
}

TEST_F(Recovery, ASecondTimeOutTakesANewLink) {
    logInDirectly(*this);
    timeOut();
    // The retry itself must time out too; after that the old link is given up, and a probe
    // precedes the new one.
    server().setSilent(true);
    tapOk();
    waitFor(timeOutText());
    server().setSilent(false);
    tapOk();
    expectRecovered();
    EXPECT_EQ(linksAndProbes(), std::pair(2, 1));
}

TEST_F(Recovery, ARetryThatComesToNothingIsOfferedAgain) {
    logInDirectly(*this);
    timeOut();
    server().setReachable(false);
    step();
    tapOk();
    waitForReplies();
    waitFor(text("Common.Confirm"));

    server().setReachable(true);
    server().refuseNextWithNotice("Busy", kLoginGame);
    tapOk();
    // Two dialogs are now open, the server's notice and the renewed offer to retry, hence the two
    // taps that follow.
    waitUntil([this] { return count(text("Common.Confirm")) == 2; });
    tapOk();
    waitUntil([this] { return m_replies == 1; });
    tapOk();
    expectRecovered();
}

TEST_F(Recovery, ALateReloginGoesOnInOrderAndRefreshesTheScreens) {
    logInDirectly(*this);
    timeOut();
    int refreshes = 0;
    const Subscription watch = NotificationCenter::sharedInstance().observe(kDataChangePushEvent, [&] { ++refreshes; });
    // Held replies are kept and delivered on release, unlike those of a silent server, so the
    // login's answers arrive after their time-out.
    server().setHolding(true);
    tapOk();
    waitFor(timeOutText());
    server().setHolding(false);
    waitUntil([this] { return m_replies == 1; });
    EXPECT_THAT(takeRequests(), testing::Contains(kPlayerLogin));
    // The repeated request has to come last, after the login that it depends on.
    EXPECT_EQ(server().requests().back().key, kServerList);
    expectRecovered();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Recovery, ARequestThatALateDialogAnswersIsNotSentAgain) {
    timeOut();
    protocol::MsgDialogPush dialog;
    dialog.set_type(protocol::DIALOG_CONFIRM);
    dialog.set_msg("Sure?");
    // The serial ties the dialog to the unanswered request. It therefore counts as its answer,
    // which closes the retry dialog and leaves nothing to send again.
    dialog.set_ptlserial(server().requests().back().serial);
    server().push(kDialogPush, dialog);
    waitFor("Sure?");
    waitUntilGone(timeOutText());
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(Recovery, TheServerCanAskForANewLogin) {
    logInDirectly(*this);
    takeRequests();
    protocol::MsgNotify notice;
    notice.set_type(protocol::NOTIFY_RELOGIN);
    notice.set_msg("Again");
    server().push(kNotifyPush, notice);
    // No tap is needed: the notice alone starts both steps of the login.
    waitUntil([this] { return server().requests().back().key == kPlayerLogin; });
    EXPECT_THAT(takeRequests(), ElementsAre(kLoginGame, kPlayerLogin));
    expectRecovered(0);
}

TEST_F(Recovery, HalfALoginIsCompletedAtTheNextRequest) {
    logInDirectly(*this);
    XSocketThread::getInst().stop();
    // The first step, kLoginGame, still succeeds and the second is refused, which leaves the login
    // half done.
    server().refuseNextWithNotice("Busy", kPlayerLogin);
    sendNoResponse(kHeartbeat);
    waitFor("Busy");
    tapOk();
    takeRequests();
    sendNoResponse(kHeartbeat);
    // The heartbeat goes out first, and the login is then done again from its first step.
    EXPECT_THAT(takeRequests(), ElementsAre(kHeartbeat, kLoginGame, kPlayerLogin));
}

TEST_F(Recovery, ALateReplyClosesTheRetryDialogAndNoOther) {
    logInDirectly(*this);
    server().setSilent(true);
    ask();
    step();
    // The first request was lost for good, while the reply to the second is held back, so the
    // first times out with the second still to be answered.
    server().setSilent(false);
    server().setHolding(true);
    ask();
    waitFor(timeOutText());
    showDialog("Something else");
    server().setHolding(false);
    waitUntilGone(timeOutText());
    // Both requests end with a reply although nobody has tapped the retry.
    waitUntil([this] { return m_replies == 2; });
    EXPECT_TRUE(sees("Something else"));
    tapOk();
    expectRecovered(2);
}

TEST_F(Recovery, WithNoNetworkTheDialogRepeats) {
    logInDirectly(*this);
    device().setNetworkUp(false);
    timeOut();
    tapOk();
    EXPECT_EQ(count(text("Common.NoNetWorkWarning")), 1);
    device().setNetworkUp(true);
    tapOk();
    // The first OK merely closes the warning about the network and sends nothing; the retry is
    // offered again and needs an OK of its own.
    EXPECT_THAT(takeRequests(), IsEmpty());
    waitFor(timeOutText());
    tapOk();
    expectRecovered();
}

TEST_F(Recovery, TheDialogOutlastsItsScreen) {
    timeOut();
    // The screen that asked is gone, yet the retry must still reach the callback.
    sceneManager().replaceLayer(create<QNSceneLayer>());
    step(2);
    tapOk();
    expectRecovered();
}

TEST_F(Recovery, AFailedConnectLiftsTheOverlayAndSaysSo) {
    server().setReachable(false);
    ask();
    waitFor(timeOutText());
    expectRecovered(0);
}

TEST_F(Recovery, AReloginThatIsRefusedTellsThePlayer) {
    const std::function<void()> refusals[] = {
        [this] { server().refuseNext(kLoginGame); },
        [this] { server().refuseNext(kPlayerLogin); },
        [this] { server().changeConditions([](server::Conditions& now) { now.gameRefusal = "No"; }); },
    };
    logInDirectly(*this);
    bool atTitle = false;
    // Stands in for the title screen: it notes that it was asked for and gives no node.
    fillScreen<QNScreenId::Login>([&atTitle]() -> Node* {
        atTitle = true;
        return nullptr;
    });
    int told = 0;
    for (const auto& refuse : refusals) {
        refuse();
        server().sendNotice(server::NoticeKind::LogInAgain, "Again");
        // The dialogs are left open and pile up, so after the first, second and third refusal
        // there are 1, 2 and 3 of them.
        waitUntil([&] { return count(text("Common.ReloginFailed")) == told + 1; });
        ++told;
        EXPECT_FALSE(runningScreen()->getInLoading());
    }
    // One OK is enough to go back to the title, and the player's data is dropped on the way.
    tapOk();
    EXPECT_TRUE(atTitle);
    EXPECT_FALSE(playerData().hasSnapshot());
}

}  // namespace
}  // namespace qan::test
