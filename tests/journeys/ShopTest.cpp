// The shop: its counters, their pages, buying, the limits of the VIP goods, and the ways in.

#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "PBCommon.pb.h"
#include "PBPlayer.pb.h"
#include "PBShop.pb.h"
#include "Shop/QNShopItemCCB.h"
#include "Shop/QNShopLayer.h"
#include "UI/QNLeftTabCell.h"
#include "UI/QNLeftTabController.h"
#include "Widgets/VQXRadioList.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/PetSteps.h"

namespace qan::test {
namespace {

using namespace protocol;

// Steps for the shop tests. Counters are numbered from 0, and the same number names the tab, the
// page and the shop index sent to the server.
class Shop : public Journey {
protected:
    // The board appears before its list has arrived, so the replies are awaited before anyone
    // looks at tabs or goods. A refused list also ends that wait, which leaves a board without
    // pages.
    QNShopLayer& openFromTown() {
        tap(named("m_shop"));
        QNShopLayer& shop = waitFor<QNShopLayer>();
        waitForReplies();
        wait(0.5f);
        return shop;
    }

    /// The shop index of each list asked for.
    std::vector<int> askedShops() { return sentFields<MsgShopListRequest>(kShopList, &MsgShopListRequest::shopidx); }

    // A counter may ask the server for its list when it is first shown, so the replies are awaited
    // here too.
    void switchTo(QNShopLayer& shop, int counter) {
        tap(shop.tabs().tabButton(counter));
        waitForReplies();
        wait(0.5f);
    }

    // Gives null when the row is missing or holds no good. The cell belongs to its row, so tests
    // ask for it again after buying and do not keep it.
    QNShopItemCCB* cell(QNShopLayer& shop, int index) {
        Node* row = shop.page(shop.currentShop())->table()->rowAt(index);
        if (!row) return nullptr;
        for (const RefPtr<Node>& child : row->children()) {
            if (auto* good = dynamic_cast<QNShopItemCCB*>(child.get())) return good;
        }
        return nullptr;
    }

    // Taps the row itself and then the buy button, so the row has to be on the page that is
    // showing.
    void buy(QNShopLayer& shop, int index) {
        tap(shop.page(shop.currentShop())->table()->rowAt(index));
        tap(text("Shop.Buy"));
        waitForReplies();
        wait(0.5f);
    }

    // The VIP level is set outright, while the diamonds are added to what the player has. Tests
    // therefore read the balance after this call, not before it.
    void setStanding(int vipLevel, int diamonds) {
        ASSERT_TRUE(server().withPlayer([=](server::Player& player) {
            player.set(server::Standing::VipLevel, vipLevel);
            player.add(server::Purse::Diamonds, diamonds);
        }));
        waitForReplies();
    }
};
AT_EVERY_SIZE(Shop);

TEST_P(Shop, TheTownOpensTheCounterThatTheServerChoosesAndItsPagesTurn) {
    arriveAsVeteran(*this);
    QNShopLayer& shop = openFromTown();
    EXPECT_EQ(shop.currentShop(), 0);
    EXPECT_EQ(shop.tabs().tabController().pageCount(), 3);
    QNTable& goods = *shop.page(0)->table();
    EXPECT_EQ(goods.pageCount(), 2) << "seven goods, six to a page";
    ASSERT_TRUE(goods.indicator());
    screenshot("shop-goods");

    // A flick to the left by 300 turns to the next page, the one that holds the seventh good.
    flick(&goods, {-300, 0});
    wait(0.5f);
    EXPECT_EQ(goods.currentPage(), 1);
    screenshot("shop-goods-page2");

    switchTo(shop, 1);
    EXPECT_EQ(shop.currentShop(), 1);
    // An indicator may exist only where there are at least two pages to turn.
    EXPECT_FALSE(shop.page(1)->table()->indicator() && shop.page(1)->table()->pageCount() < 2);
    screenshot("shop-gear");
    // The town asks with -1, which leaves the choice of counter to the server; turning to the
    // second tab then asks for 1 by name.
    EXPECT_EQ(askedShops(), (std::vector{-1, 1}));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Shop, AGoodIsBoughtAndAVipGoodShowsItsLimitUntilItIsSoldOut) {
    arriveAsVeteran(*this);
    setStanding(1, 1000);
    QNShopLayer& shop = openFromTown();
    // The base for the sums below. From 1500, say, the shell leaves 1440 and the VIP good 1420,
    // and the refused purchase must leave 1420 as it is.
    const int diamonds = playerData().snapshot().diamond();
    buy(shop, 5);  // A Moon Shell for 60 diamonds.
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds - 60);

    switchTo(shop, 2);
    ASSERT_EQ(shop.currentShop(), 2);
    EXPECT_TRUE(sees(text("Shop.LimitTime", 1)));
    EXPECT_TRUE(sees(text("Shop.LimitVip", 5)));
    screenshot("shop-vip");
    buy(shop, 0);
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds - 60 - 20);
    ASSERT_TRUE(cell(shop, 0));
    EXPECT_EQ(cell(shop, 0)->good().boughttime(), 1);
    // Searched inside this one cell, since another good on the page may still show the same limit.
    EXPECT_FALSE(sees(Target(text("Shop.LimitTime", 1)).within(cell(shop, 0)))) << "sold out";
    screenshot("shop-vip-sold-out");

    // The server refuses what the limit no longer allows, in its own words.
    buy(shop, 0);
    waitForText("You have bought all you may of that.");
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds - 60 - 20);
    tap(text("Common.Confirm"));
    tap(named("close").within(ofClass<QNShopLayer>()));
    waitUntilGone(ofClass<QNShopLayer>());
}

TEST_P(Shop, ABoardWhoseListFailedStillCloses) {
    arriveAsVeteran(*this);
    // Refuses one shop list only. The board opens all the same, without pages, and has to offer
    // its message and a close button that works.
    server().refuseNext(kShopList);
    QNShopLayer& shop = openFromTown();
    EXPECT_FALSE(shop.hasPages());
    EXPECT_TRUE(sees(text("Shop.Unavailable")));
    screenshot("shop-failed");
    tap(named("close").within(ofClass<QNShopLayer>()));
    waitUntilGone(ofClass<QNShopLayer>());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Shop, TheRosterOffersTheShopForAnEmptyGearSlot) {
    arriveAsNewRole(*this);  // who has no gear at all
    FunctionOpenData opened;
    // The push opens the bag function for a role that has not reached it through the campaign.
    opened.add_functionid(kFunctionBag);
    server().push(kFunctionOpenPush, opened);
    step(2);
    openRosterByRoleButton(*this);
    tap(named("m_equipbtn"));
    wait(0.5f);
    tap(cardSlot(2));
    waitForText(text("PetList.NoEquips"));
    tap(text("Common.Confirm"));
    QNShopLayer& shop = waitFor<QNShopLayer>();
    waitForReplies();
    wait(0.5f);
    screenshot("shop-from-roster");
    // One request, and straight for counter 1: coming from a gear slot, the shop does not ask for
    // the server's choice first.
    EXPECT_EQ(askedShops(), (std::vector{1}));
    EXPECT_EQ(shop.currentShop(), 1) << "the gear counter";
}

}  // namespace
}  // namespace qan::test
