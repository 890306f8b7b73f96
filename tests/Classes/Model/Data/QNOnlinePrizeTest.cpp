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
        Scheduler::sharedInstance().tick(0);
        return dataManager().onlinePrize().getOLPrizeData()->cd();
    }
};

TEST_F(OnlinePrize, CountsWholeSecondsDownAndCatchesUp) {
    HeadlessClient client;
    client.watch(kUIOLPrizeCoolDownUpdate);
    pushWait(3500);
    EXPECT_EQ(waitAfter(0.5), 3500);
    EXPECT_EQ(waitAfter(0.5), 2500);
    EXPECT_EQ(waitAfter(3e6), 0);
    EXPECT_EQ(waitAfter(1), 0);
    EXPECT_EQ(client.shown.take().size(), 3U);
    pushWait(QNOnlinePrize::kNoneLeftToday);
    EXPECT_EQ(waitAfter(5), QNOnlinePrize::kNoneLeftToday);
}

TEST_F(OnlinePrize, CanBeTakenOnlyWhenReady) {
    const HeadlessClient client;
    std::optional<QNPrizePanel> panel;
    fillScreen<QNPrizePanel>(QNScreenId::PrizePanel, [&](const QNPrizePanel& shown) -> Node* {
        panel = shown;
        return nullptr;
    });
    dataManager().onlinePrize().showOLPrizeLayer();
    EXPECT_FALSE(panel);

    const std::pair<int, std::string> tips[] = {
        {0, text("OLPrize.Ready")}, {-1, text("OLPrize.Tommorrow")}, {-2, ""}, {61500, "1m1s" + text("OLPrize.CdTip")}};
    for (const auto& [cd, tip] : tips) {
        pushWait(cd);
        dataManager().onlinePrize().showOLPrizeLayer();
        EXPECT_EQ(panel->tip, tip);
        EXPECT_EQ(panel->onOk != nullptr, cd == 0);
    }
}

TEST(TimeText, LeavesOutZerosAtEitherEndButForTheMinutes) {
    const HeadlessClient client;
    const std::pair<int, const char*> cases[] = {{-1, "0s"},   {59, "0m59s"},    {60, "1m"},
                                                 {3600, "1h"}, {3605, "1h0m5s"}, {3660, "1h1m"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(convertTimeStr(seconds), expected);
}

}  // namespace
}  // namespace qan::test
