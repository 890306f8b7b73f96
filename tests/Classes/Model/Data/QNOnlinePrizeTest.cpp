/*
 * Checks the countdown to the online prize, the panel that offers the prize and the text of a
 * wait. The prize tests build a HeadlessClient, send a wait in milliseconds with pushWait and read
 * the outcome from dataManager() or from the panel's arguments. The fixture freezes the clock, so
 * that time passes through waitAfter.
 */
#include "Data/QNOnlinePrize.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"

#include <gmock/gmock.h>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "PBPrize.pb.h"
#include "QNFeatureHooks.h"
#include "core/Clock.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

class OnlinePrize : public testing::Test {
protected:
    OnlinePrize() { Clock::sharedInstance().freeze(1000); }

    static void pushWait(int cd) {
        protocol::MsgPrizeEverydayPush push;
        push.set_cd(cd);
        receive(kOnlinePrizePush, push);
    }

    /// One frame, however long.
    static int waitAfter(double seconds) {
        Clock::sharedInstance().advance(seconds);
        // The tick itself brings no time, so the countdown has to measure the clock.
        Scheduler::sharedInstance().tick(0);
        return dataManager().onlinePrize().getOLPrizeData()->cd();
    }
};

TEST_F(OnlinePrize, CountsWholeSecondsDownAndCatchesUp) {
    HeadlessClient client;
    client.watch(kUIOLPrizeCoolDownUpdate);
    pushWait(3500);
    EXPECT_EQ(waitAfter(0.5), 3500);
    // Two half seconds make a whole one, and 3500 - 1000 = 2500.
    EXPECT_EQ(waitAfter(0.5), 2500);
    // One very long frame takes off all that is left and stops at 0.
    EXPECT_EQ(waitAfter(3e6), 0);
    EXPECT_EQ(waitAfter(1), 0);
    // One push and four frames give three notices, so not every frame sends one.
    EXPECT_EQ(client.shown.take().size(), 3U);
    pushWait(QNOnlinePrize::kNoneLeftToday);
    EXPECT_EQ(waitAfter(5), QNOnlinePrize::kNoneLeftToday);
}

TEST_F(OnlinePrize, CanBeTakenOnlyWhenReady) {
    const HeadlessClient client;
    std::optional<QNPrizePanel> panel;
    // Stands in for the real screen: it keeps the arguments and builds no node.
    fillScreen<QNScreenId::PrizePanel>([&](const QNPrizePanel& shown) -> Node* {
        panel = shown;
        return nullptr;
    });
    // Before the first push there is nothing to offer, and no panel opens.
    dataManager().onlinePrize().showOLPrizeLayer();
    EXPECT_FALSE(panel);

    // Every board's button answers; only that of a gift that is ready takes it, and a wait counts down to it.
    struct Board {
        int cd;
        std::string tip, okTitle;
        int64_t waitSeconds;
    };
    // The odd half second is dropped, so 61500 gives 61. The boards at 0 and below have no wait to
    // count.
    const Board boards[] = {{0, text("OLPrize.Ready"), text("Common.Get"), 0},
                            {-1, text("OLPrize.Tommorrow"), text("Common.Confirm"), 0},
                            {-2, "", text("Common.Confirm"), 0},
                            {61500, "", text("Common.Confirm"), 61}};
    for (const auto& [cd, tip, okTitle, waitSeconds] : boards) {
        SCOPED_TRACE(cd);
        pushWait(cd);
        dataManager().onlinePrize().showOLPrizeLayer();
        EXPECT_EQ(panel->tip, tip);
        EXPECT_EQ(panel->okTitle, okTitle);
        EXPECT_NE(panel->onOk, nullptr);
        EXPECT_EQ(panel->waitSeconds, waitSeconds);
    }
    EXPECT_EQ(panel->describeWait(61), "1m1s" + text("OLPrize.CdTip"));
    // The panel already carries the board for the end of the wait, which matches the first row
    // above.
    EXPECT_EQ(panel->ready.tip, text("OLPrize.Ready"));
    EXPECT_EQ(panel->ready.okTitle, text("Common.Get"));
    EXPECT_NE(panel->ready.onOk, nullptr);
}

TEST(TimeText, LeavesOutZerosAtEitherEndButForTheMinutes) {
    const HeadlessClient client;
    // 3605 keeps 0m between its hours and seconds, while 3600 ends after the hour. A negative time
    // reads as 0s.
    const std::pair<int, const char*> cases[] = {{-1, "0s"},   {59, "0m59s"},    {60, "1m"},
                                                 {3600, "1h"}, {3605, "1h0m5s"}, {3660, "1h1m"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(convertTimeStr(seconds), expected);
}

}  // namespace
}  // namespace qan::test
