// The month's sign-in calendar.

#include "Data/QNDataManager.h"
#include "PBPrize.pb.h"
#include "Prize/QNPrizeLayer.h"
#include "Signin/QNSigninCCB.h"
#include "Signin/QNSigninDayCell.h"
#include "Signin/QNSigninLayer.h"
#include "UI/Popup.h"
#include "scene/ProgressBar.h"
#include "scene/Viewport.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "widgets/Button.h"
#include "widgets/TableView.h"

namespace qan::test {
namespace {

/// The runs start on the 12th of a month of 30 days.
class Signin : public Journey {
protected:
    // The layer is awaited first, then given half a second more, so that a test starts on a board
    // that has had time to settle.
    void openBoard() {
        tap(named("menu_everyday"));
        waitFor<QNSigninLayer>();
        wait(0.5f);
    }

    /// Counted from 1.
    QNSigninDay stateOf(int day) { return getDayStat(dataManager().signin().calendar().get(), day); }

    /// Taps the reward pop-up's button, which closes it.
    void confirmPrize() {
        // Returns only once the pop-up is gone, so that whatever a test taps or reads next belongs
        // to the board.
        waitFor<QNPrizeLayer>();
        wait(0.5f);
        tap(named("m_btnOk").within(ofClass<QNPrizeLayer>()));
        waitUntilGone(ofClass<QNPrizeLayer>());
    }

    static Target board() { return ofClass<QNSigninLayer>(); }
};
AT_EVERY_SIZE(Signin);

TEST_P(Signin, SignsTodayFillsInAMissedDayAndOpensABox) {
    arriveAsVeteran(*this);
    openBoard();
    EXPECT_EQ(count(ofClass<QNSigninDayCell>()), 30);
    EXPECT_EQ(stateOf(12), QNSigninDay::Today);
    screenshot("signin");

    tap(named("m_btnSignin"));
    waitFor<QNPrizeLayer>();
    EXPECT_EQ(textOf(named("m_bmFontTitle").within(ofClass<QNPrizeLayer>())), "Reward") << "its ribbon is not blank";
    confirmPrize();
    EXPECT_EQ(stateOf(12), QNSigninDay::Signed);
    EXPECT_FALSE(find<Button>(named("m_btnSignin"))->isEnabled());
    EXPECT_EQ(textOf(named("m_bmFontSignin")), "Signed today");

    // Read before the fill, because the price is checked as a difference of 20.
    const int diamonds = playerData().snapshot().diamond();
    // A fill takes no choice of day: here it signs day 1, well before today, the 12th.
    tap(named("m_btnFill"));
    confirmPrize();
    EXPECT_EQ(stateOf(1), QNSigninDay::Signed);
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds - 20);
    // The second fill of the same day gives no prize. It is refused until tomorrow, which is why
    // the fill after the clock has moved works again.
    tap(named("m_btnFill"));
    waitForText("Come back tomorrow!");
    screenshot("signin-fill-out");
    tap("OK");

    // A new day reaches the open board.
    server().advanceTime(std::chrono::days(1));
    // The board is not opened again, so it needs this time to learn that the 13th has begun.
    wait(11);
    EXPECT_EQ(stateOf(13), QNSigninDay::Today);
    EXPECT_TRUE(find<Button>(named("m_btnSignin"))->isEnabled());
    tap(named("m_btnSignin"));
    confirmPrize();
    tap(named("m_btnFill"));
    confirmPrize();
    // Two sign-ins and two fills have been made by now, and that is enough for the first box.
    EXPECT_EQ(textOf(named("m_ttfStat0")), "This prize is yours to take!");
    EXPECT_GT(find<ProgressBar>(named("m_progress"))->percent(), 15);

    const int money = playerData().snapshot().money();
    tap(named("m_box0"));
    waitFor<QNPrizeLayer>();
    screenshot("signin-box");
    confirmPrize();
    // The money is compared only after the server has answered, since closing the pop-up alone
    // does not show that the prize was paid.
    waitForReplies();
    EXPECT_EQ(textOf(named("m_ttfStat0")), "You have taken this prize.");
    EXPECT_GT(playerData().snapshot().money(), money);
    wait(1);
    screenshot("signin-later");

    // A box taken shows its prizes, and offers nothing to take.
    tap(named("m_box0"));
    waitFor<QNPrizeLayer>();
    EXPECT_FALSE(find<Button>(named("m_btnOk").within(ofClass<QNPrizeLayer>()))->isEnabled());
    // The disabled button cannot close the pop-up, so confirmPrize() would not do here.
    tap(named("m_btnClose").within(ofClass<QNPrizeLayer>()));
    waitUntilGone(ofClass<QNPrizeLayer>());
    tap(named("onCloseClick").within(board()));
    waitUntilGone(board());
}

// A TEST_F takes no parameter, so this runs once. No role has arrived on the blank screen, so the
// board opens with no calendar to draw.
TEST_F(Signin, WithoutACalendarTheBoardWaitsForOneAndStillCloses) {
    launchBlankScreen();
    showPopup(create<QNSigninLayer>());
    wait(0.5f);
    EXPECT_TRUE(sees(containing("on its way")));
    EXPECT_EQ(count(ofClass<QNSigninDayCell>()), 0);
    EXPECT_FALSE(find<Button>(named("m_btnSignin"))->isEnabled());
    EXPECT_FALSE(find<Button>(named("m_btnFill"))->isEnabled());
    EXPECT_FALSE(sees(named("m_box0")));
    tap(named("onCloseClick").within(board()));
    waitUntilGone(board());
}

TEST_F(Signin, BoxesBeyondTheMonthsPrizesAreLeftOut) {
    launchBlankScreen();
    showPopup(create<QNSigninLayer>());
    wait(0.5f);
    auto calendar = std::make_shared<protocol::PBSigninPush>();
    calendar->set_days(28);
    calendar->set_today(3);
    // Two boxes, for 3 and 7 signed days, become m_box0 and m_box1, so m_box2 and those after it
    // have no prize to show.
    for (const int days : {3, 7}) {
        protocol::PBSigninPrize& box = *calendar->add_prizes();
        box.set_needsigndaynum(days);
        protocol::PBPrizeData& prize = *box.add_prizes();
        prize.set_type(0);
        prize.set_count(100);
    }
    // Where the layout puts the last box, in the middle of the window.
    const Vec2 lastBox{813 + (windowSize().width - 960) / 2, 258};
    find<QNSigninCCB>()->setData(calendar);
    step();
    EXPECT_EQ(count(ofClass<QNSigninDayCell>()), 28);
    EXPECT_TRUE(sees(named("m_box1")));
    EXPECT_FALSE(sees(named("m_box2")));
    EXPECT_FALSE(sees(named("m_ttfStat4")));
    // Being unseen is not enough: a box left out must not answer a tap at its place either.
    tapAt(lastBox);
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNPrizeLayer>()));
    // A box whose days are not reached still opens to show its prizes and its condition, but its
    // button stays disabled.
    tap(named("m_box1"));
    waitFor<QNPrizeLayer>();
    EXPECT_TRUE(sees(containing("7 days")));
    EXPECT_FALSE(find<Button>(named("m_btnOk").within(ofClass<QNPrizeLayer>()))->isEnabled()) << "not reached yet";
}

}  // namespace
}  // namespace qan::test
