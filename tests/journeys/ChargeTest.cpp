// Charging: the offers and the VIP rights, a test purchase through the publisher's stand-in, and the prizes of the
// first charges.

#include "Charge/QNChargeAdBoard.h"
#include "Charge/QNChargeCCB.h"
#include "Charge/QNChargeVIPCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "PBShop.pb.h"
#include "PBTrade.pb.h"
#include "UI/QNTable.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// Every test starts from the veteran's arrival, and the numbers in the tests rest on that player:
// VIP level 3, with the progress already well on its way. The helpers wait after they tap, so a
// test can check right after calling them.
class Charge : public Journey {
protected:
    void SetUp() override { arriveAsVeteran(*this); }

    QNChargeCCB& openOffers() {
        tap(named("chargeIcon"));
        QNChargeCCB& charge = waitFor<QNChargeCCB>();
        wait(0.5f);
        return charge;
    }

    // Looked up anew on each call and used without a check, so the charge panel must be open and
    // showing its offers, not the VIP pages.
    QNTable& offers() { return *find<QNTable>(ofClass<QNTable>().within(named("m_nodeContent"))); }

    /// Taps an offer, and waits for what the purchase brings.
    void pay(int offer) {
        tap(offers().rowAt(offer));
        // One wait is not enough: the first covers the order's reply, and the half second lets
        // what follows from it set out before the second wait covers that too.
        waitForReplies();
        wait(0.5f);
        waitForReplies();
    }

    void dismissDialog() {
        tap(text("Common.Confirm"));
        wait(0.5f);
    }

    // Both read the client's copy of the player, so they change only once the server's news has
    // arrived there.
    static int diamonds() { return playerData().snapshot().diamond(); }
    static int vipLevel() { return playerData().snapshot().viplevel(); }
};
AT_EVERY_SIZE(Charge);

TEST_P(Charge, TheHeroPanelOpensTheVipPagesWhichTurnBothWaysAndLeaveForTheVipGoods) {
    tap(named("m_vipBtn"));
    QNChargeVIPCCB& page = waitFor<QNChargeVIPCCB>();
    wait(0.5f);
    EXPECT_EQ(page.page(), 3) << "the page of the player's level";
    EXPECT_EQ(textOf(named("m_bmfChargeVipTitle")), text("Charge.GoCharge"));
    screenshot("charge-vip");
    // Starting on page 3, three turns back show 2, 1 and then 6: there are six pages, and the
    // first is joined to the last. The two turns forward below cross the same seam from 6 to 1.
    for (const int shown : {2, 1, 6}) {
        tap(named("onPreClick"));
        EXPECT_EQ(page.page(), shown) << "the first page turns back to the last";
    }
    screenshot("charge-vip-last");
    tap(named("onNextClick"));
    EXPECT_EQ(page.page(), 1);
    tap(named("onNextClick"));
    EXPECT_EQ(page.page(), 2);
    EXPECT_EQ(textOf(named("m_ttfTitle")), text("VIP.Rights", 2));

    tap(named("m_btnBuying"));
    waitUntilGone(ofClass<QNChargeCCB>());
    waitForReplies();
    waitForText(text("Shop.LimitVip", 1));
    const auto asked = server().requests(kShopList);
    // Ends the test here if nothing was asked, since front() of an empty list is undefined.
    ASSERT_FALSE(asked.empty());
    MsgShopListRequest first;
    ASSERT_TRUE(first.ParseFromString(asked.front().payload));
    EXPECT_EQ(first.shopidx(), -2);
}

TEST_P(Charge, ATestPurchasePaysTheOfferTappedOnceAndTheStandingFollows) {
    QNChargeCCB& charge = openOffers();
    EXPECT_FALSE(charge.isVipMode());
    screenshot("charge-offers");
    const int before = diamonds();

    // A second tap before the order has come is not taken: one order, for the first offer's price.
    server().setDelay(300ms);
    tap(offers().rowAt(0));
    tap(offers().rowAt(1));
    waitForReplies();
    server().setDelay(0ms);
    wait(0.5f);
    waitForReplies();
    EXPECT_EQ(server().requests(kPaymentOrder).size(), 1u);
    waitForText(text("Common.ChargeSucess", 120));
    EXPECT_TRUE(sees(text("Common.ChargeSucessTitle"))) << "a thank-you, not a warning";
    EXPECT_EQ(diamonds(), before + 120) << "60 and as many again on the first purchase";
    EXPECT_EQ(vipLevel(), 3) << "a purchase never lowers the level";
    // The progress gains only the price's 60, not the doubled 120. The later purchase shows the
    // same: 6560 diamonds are twice 3280, and 1060 + 3280 = 4340, which passes 3000, so the level
    // becomes 4 and the next goal 10000.
    EXPECT_EQ(textOf(named("m_ttfProgress")), text("VIP.Progress", 1060, 3000));
    screenshot("charge-paid");
    dismissDialog();

    // An order that the server gives without an id is not paid.
    server::Response empty{kPaymentOrder.reply, MsgPaymentOrderResponse().SerializeAsString()};
    server().answerNext(empty, kPaymentOrder);
    pay(1);
    EXPECT_EQ(diamonds(), before + 120);

    tap(named("onChargeVipClick"));
    EXPECT_TRUE(charge.isVipMode());
    EXPECT_EQ(find<QNChargeVIPCCB>()->page(), 3);
    tap(named("onChargeVipClick"));
    pay(4);
    EXPECT_EQ(diamonds(), before + 120 + 6560);
    EXPECT_EQ(vipLevel(), 4);
    EXPECT_EQ(textOf(ofClass<Label>().within(named("m_nodeVipLvl"))), "4");
    dismissDialog();
    EXPECT_EQ(textOf(named("m_ttfProgress")), text("VIP.Progress", 4340, 10000));
}

TEST_P(Charge, TheFirstChargePrizeIsClaimedOnceAndThenTheBoardLeadsToTheOffers) {
    openOffers();
    pay(0);
    dismissDialog();
    tap(named("onShowAdClick"));
    QNChargeAdBoard& board = waitFor<QNChargeAdBoard>();
    wait(0.5f);
    EXPECT_TRUE(board.isClaimable());
    EXPECT_EQ(textOf(named("m_btnGoTitle")), text("Charge.GetPrize"));
    screenshot("charge-prize");
    // Counted before the claim, since the prize is one more pet and the veteran already has some.
    const int pets = playerData().snapshot().petdata_size();
    tap(named("m_btnGo"));
    waitForReplies();
    waitForText("The prize of your charge is yours.");
    dismissDialog();
    EXPECT_EQ(playerData().snapshot().petdata_size(), pets + 1);
    EXPECT_FALSE(board.isClaimable());
    EXPECT_EQ(textOf(named("m_btnGoTitle")), text("Charge.Charge"));
    wait(3);
    screenshot("charge-prize-next");

    // The same button has changed its work: with the prize claimed, it closes the board and leads
    // back to the offers.
    tap(named("m_btnGo"));
    waitUntilGone(ofClass<QNChargeAdBoard>());
    waitFor<QNChargeCCB>();
}

}  // namespace
}  // namespace qan::test
