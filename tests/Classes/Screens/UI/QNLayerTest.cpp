// A panel's requests against a gateway that says only what the test tells it, on the blank screen of the base.

#include "UI/QNLayer.h"

#include <gmock/gmock.h>

#include "Data/QNResults.h"
#include "Localize/Text.h"
#include "Net/NetSettings.h"
#include "Net/PendingRequests.h"
#include "PBMission.pb.h"
#include "PBNotify.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"
#include "PBTrade.pb.h"
#include "UI/QNSceneManager.h"
#include "actions/Actions.h"
#include "core/NotificationCenter.h"
#include "support/HeadlessClient.h"
#include "support/LinkFixture.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands for the push that a request waits for; the tests post it by hand where the server would
// cause it.
constexpr char kAwaited[] = "qan.test.awaited";

// Puts a panel on the running screen and plays the server's side by hand. A test lets the panel
// send a request, takes the serial under which it arrived, and answers under that same serial;
// m_heard then holds what the panel's callbacks were told, in order.
class ScreenRequests : public LinkFixture {
protected:
    ScreenRequests() {
        NetSettings::sharedInstance().socketPort = m_gateway.port();
        m_panel = runningScreen()->addChild(create<QNLayer>());
    }

    /// Signs in from the panel, and gives the serial under which the request went.
    int32_t signIn(ScreenRequestOptions options = {}, std::function<void()> afterReply = {}) {
        // Counted before the request goes out, so that awaitRequest passes over the sign-ins that
        // the same test has already made.
        const size_t count = requests().size();
        m_panel->request(
            kSignin,
            [this, afterReply](const MsgSigninResponse* reply) {
                // Written down before afterReply runs, so send() sees the list grow whatever that
                // step starts.
                m_heard.push_back(reply ? "reply '" + reply->msg() + "'" : "null");
                if (afterReply) afterReply();
            },
            std::move(options));
        return awaitRequest(kSignin, count).serial;
    }

    // Without a result the field stays unset, which is not the same as false: the case with
    // neither result nor words gives the callback null and shows nothing.
    void answer(int32_t serial, std::optional<bool> result, const std::string& msg = {}) {
        MsgSigninResponse reply;
        if (result) reply.set_result(*result);
        if (!msg.empty()) reply.set_msg(msg);
        send(kSignin.reply, serial, reply);
    }

    void send(const Command& command, int32_t serial, const google::protobuf::MessageLite& message) {
        // The wait ends when a callback writes to m_heard, so this suits only messages that make
        // the panel note something; one that leaves the list as it was fails the assertion.
        const size_t heard = m_heard.size();
        serverSends({{command.main, command.sub}, message.SerializeAsString(), true, serial});
        ASSERT_TRUE(runUntil([&] { return m_heard.size() > heard; }));
    }

    // Sends a warning under the request's serial in place of its reply. The wait is for the
    // overlay to go, since a dropped request need not write anything to m_heard.
    void notice(int32_t serial) {
        MsgNotify refusal;
        refusal.set_type(NOTIFY_WARNING);
        refusal.set_msg("Not today.");
        serverSends({{kNotifyPush.main, kNotifyPush.sub}, refusal.SerializeAsString(), true, serial});
        ASSERT_TRUE(runUntil([this] { return !m_client.isLoading(); }));
    }

    // Members are destroyed in reverse order, so the panel's reference goes before the client that
    // it was used with.
    HeadlessClient m_client;
    RefPtr<QNLayer> m_panel;
    std::vector<std::string> m_heard;
};

TEST_F(ScreenRequests, ARefusalIsShownInTheServersWordsAndTheCallbackGetsNull) {
    const std::tuple<std::optional<bool>, std::string, std::vector<std::string>> cases[] = {
        {true, "", {"reply ''"}},
        {true, "Signed in.", {"reply 'Signed in.'"}},
        {false, "Already signed in today.", {"Notify.Warn: Already signed in today.", "null"}},
        {std::nullopt, "", {"null"}},
    };
    for (const auto& [result, msg, expected] : cases) {
        const int32_t serial = signIn();
        EXPECT_TRUE(m_client.isLoading());
        answer(serial, result, msg);
        // Puts what the player was shown before the last entry, the callback's own, so that one
        // list can be compared: a refusal reads as the warning, then "null". Several lines keep
        // their order. The place in the list does not prove which came first. It needs m_heard to
        // be non-empty, which send() has waited for.
        for (const std::string& line : m_client.takeShown()) m_heard.insert(m_heard.end() - 1, line);
        EXPECT_EQ(m_heard, expected) << msg;
        EXPECT_FALSE(m_client.isLoading());
        m_heard.clear();
    }

    // A panel that has its own way with a refusal is told in place of the callback.
    answer(signIn({.onRefused = [this] { m_heard.push_back("refused"); }}), false, "No.");
    // The single entry also shows that the callback was not called with null besides.
    EXPECT_THAT(m_heard, ElementsAre("refused"));
    EXPECT_THAT(m_client.takeShown(), ElementsAre("Notify.Warn: No."));
}

TEST_F(ScreenRequests, ARefusalThatTheServiceReadsOrThatHasNoWordsIsToldAsWell) {
    // The missions' service makes an acknowledgement of the reply, and a refusal of the words that it carries.
    const auto handIn = [this](const std::string& msg) {
        const size_t count = requests().size();
        m_panel->request<QNAck>(kMissionFinish, MissionFinishRequest(),
                                [this](const QNAck* done) { m_heard.push_back(done ? "handed in" : "null"); });
        // The result is left out on purpose: here the words alone decide, so an empty message is a
        // success and "Not done." a refusal.
        MissionFinishResponse reply;
        reply.set_msg(msg);
        send(kMissionFinish.reply, awaitRequest(kMissionFinish, count).serial, reply);
    };
    // A purchase of room that bought none is refused without the server's words, so its row's text tells it.
    const auto buyRoom = [this](int places) {
        const size_t count = requests().size();
        m_panel->request(kPopulationBuy, MsgPopulationBuyRequest(), [this](const MsgPopulationBuyResponse* reply) {
            m_heard.push_back(reply ? "room for " + std::to_string(reply->populationbuy()) : "null");
        });
        MsgPopulationBuyResponse reply;
        reply.set_populationbuy(places);
        send(kPopulationBuy.reply, awaitRequest(kPopulationBuy, count).serial, reply);
    };
    // For room, only a number above zero is a purchase: 5 gives "room for 5", while 0 and -5 both
    // show the row's text and give the callback null.
    const std::tuple<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { handIn(""); }, {"handed in"}},
        {[&] { handIn("Not done."); }, {"Notify.Warn: Not done.", "null"}},
        {[&] { buyRoom(5); }, {"room for 5"}},
        {[&] { buyRoom(0); }, {"Notify.Warn: " + text("PetList.BuyPopulationFail"), "null"}},
        {[&] { buyRoom(-5); }, {"Notify.Warn: " + text("PetList.BuyPopulationFail"), "null"}},
    };
    for (const auto& [ask, expected] : cases) {
        ask();
        for (const std::string& line : m_client.takeShown()) m_heard.insert(m_heard.end() - 1, line);
        EXPECT_EQ(m_heard, expected);
        EXPECT_FALSE(m_client.isLoading());
        m_heard.clear();
    }
}

TEST_F(ScreenRequests, AKeptOverlayLastsAsLongAsTheEffectThatFollowsTheReply) {
    // A weak pointer, so that the test can watch the run disappear; a strong one would keep it
    // alive and the check after the delay could not hold.
    WeakPtr<QNEffectRun> effect;
    // Nothing to play, no effect: the overlay goes with the reply.
    answer(signIn({.keepOverlay = true}, [this] { m_panel->playEffect({.node = m_panel}); }), true);
    EXPECT_FALSE(m_client.isLoading());

    const auto hop = [this, &effect] { effect = m_panel->playEffect({.node = m_panel, .action = act::delay(1)}); };
    answer(signIn({.keepOverlay = true}, hop), true);
    EXPECT_TRUE(m_client.isLoading());
    // Steps 0.1 s past the delay of 1 s. Up to then the overlay stayed although the reply had long
    // come; now the effect is gone and the overlay with it.
    stepSeconds(1.1f);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(m_client.isLoading());

    // Refused, the callback starts nothing, and the overlay goes at once.
    answer(signIn({.keepOverlay = true}), false, "No.");
    EXPECT_FALSE(m_client.isLoading());

    // Nor does it outlast the panel's time on stage.
    answer(signIn({.keepOverlay = true}, hop), true);
    EXPECT_TRUE(m_client.isLoading());
    m_panel->removeFromParent();
    EXPECT_FALSE(m_client.isLoading());
}

TEST_F(ScreenRequests, AnEffectThatStoodForAFailedReplyStillFinishes) {
    bool finished = false;
    // Five seconds is far longer than the notice should take, so the finish comes from the stop()
    // in onDropped and not from the delay running out.
    QNEffectRun* effect = m_panel->playEffect({.node = m_panel, .action = act::delay(5)}, [&] { finished = true; });
    notice(signIn({.onDropped = [effect] { effect->stop(); }}));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ScreenRequests, APanelIsFreeAgainOnEveryWayOutOfWhatItStarted) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a reply", [this] { answer(signIn(), true); }},
        {"a refusal", [this] { answer(signIn(), false, "No."); }},
        {"a notice", [this] { notice(signIn()); }},
        {"a kept overlay whose effect ends",
         [this] {
             answer(signIn({.keepOverlay = true},
                           [this] { m_panel->playEffect({.node = m_panel, .action = act::delay(1)}); }),
                    true);
             // The reply has been heard, but the effect that it started still holds the panel, so
             // a second tap would find it busy.
             EXPECT_FALSE(m_panel->isFree());
             stepSeconds(1.1f);
         }},
        {"a push that comes",
         [this] {
             m_panel->request(kPowerBuy, MsgPowerBuyRequest(), kAwaited);
             EXPECT_FALSE(m_panel->isFree());
             NotificationCenter::sharedInstance().post(kAwaited);
         }},
        {"a push that never comes",
         [this] {
             m_panel->request(kPowerBuy, MsgPowerBuyRequest(), kAwaited);
             // Goes one past the limit without posting the notification, so it is the time-out
             // that frees the panel.
             pass(kRequestTimeout + 1);
         }},
    };
    for (const auto& [way, take] : ways) {
        // All the ways share one panel, so this check also shows that the way before left nothing
        // pending.
        EXPECT_TRUE(m_panel->isFree()) << way;
        take();
        EXPECT_TRUE(m_panel->isFree()) << way;
        // Empties the list of shown messages, which a refusal, a notice or a time-out may have
        // added to, before the next way begins.
        m_client.takeShown();
    }
    // Most of the ways above are looked at only before and after, so the busy time between a
    // request and its reply is checked here.
    const int32_t serial = signIn();
    EXPECT_FALSE(m_panel->isFree());
    answer(serial, true);
    EXPECT_TRUE(m_panel->isFree());
}

TEST_F(ScreenRequests, AnEffectThatEndsWhileItsPanelIsAwayFinishesOnceThePanelIsBack) {
    int finished = 0;
    bool onStage = false;
    const auto finish = [&] {
        ++finished;
        onStage = m_panel->isOnStage();
    };
    m_panel->playEffect({.node = m_panel, .action = act::delay(5)}, finish);
    // Taken off the stage before the first effect could end, so its finish has to wait for the
    // panel's return.
    m_panel->removeFromParent();
    // The reply that comes meanwhile starts one more, which ends at once.
    m_panel->playEffect({.node = m_panel, .action = act::delay(5)}, finish);
    // Six seconds outlast both delays of 5 s. Still neither finish has run, and the panel is not
    // free while they are owed.
    stepSeconds(6);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(m_panel->isFree());

    runningScreen()->addChild(m_panel);
    EXPECT_EQ(finished, 0) << "the screen sets itself up again first";
    stepFrames(2);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(onStage);
    EXPECT_TRUE(m_panel->isFree());
    // Leaving and returning once more must not repeat the finishes: they were used up the first
    // time, so the count stays at 2.
    m_panel->removeFromParent();
    runningScreen()->addChild(m_panel);
    stepFrames(2);
    EXPECT_EQ(finished, 2);
}

TEST_F(ScreenRequests, ARequestWithoutAReplyEndsItsOverlayOnThePushOrTellsThePlayer) {
    int arrived = 0;
    // Each call starts a new wait for the same notification and makes sure that the overlay is up,
    // so a later check that it is down means something.
    const auto buy = [this, &arrived] {
        m_panel->request(kPowerBuy, MsgPowerBuyRequest(), kAwaited, [&arrived] { ++arrived; });
        EXPECT_TRUE(m_client.isLoading());
    };

    buy();
    NotificationCenter::sharedInstance().post(kAwaited);
    EXPECT_FALSE(m_client.isLoading());
    EXPECT_EQ(arrived, 1);
    // An answered wait neither times out nor hears a later push.
    pass(kRequestTimeout + 1);
    // The same notification again, with no wait open: arrived stays at 1.
    NotificationCenter::sharedInstance().post(kAwaited);
    EXPECT_EQ(arrived, 1);
    EXPECT_THAT(m_client.takeShown(), IsEmpty());

    buy();
    // Meets the limit from both sides: one short of it the overlay is still up, and two more, one
    // past it, take it down and show the toast.
    pass(kRequestTimeout - 1);
    EXPECT_TRUE(m_client.isLoading());
    pass(2);
    EXPECT_FALSE(m_client.isLoading());
    EXPECT_THAT(m_client.takeShown(), ElementsAre("toast: " + text("Common.NoAnswer")));

    // A notice took the overlay down: the time-out has nothing to tell.
    buy();
    sceneManager().hideNetworkLoading();
    pass(kRequestTimeout + 1);
    EXPECT_THAT(m_client.takeShown(), IsEmpty());

    buy();
    // Leaving the stage ends the wait and its overlay together. The count is still 1 after four
    // requests, since only the first was answered by the push.
    m_panel->removeFromParent();
    EXPECT_FALSE(m_client.isLoading());
    EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace qan::test
