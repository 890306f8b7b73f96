/*
 * Checks what the shop counters list and sell, and how a test purchase of diamonds is settled and
 * its prize claimed. The tests set the purse on the server with change, act through the client,
 * and then compare the player's state with the bought count that a freshly asked list shows. A
 * charge runs in a fixed order: the client asks for an order, the server settles it at an offered
 * price, and the pushes that follow are collected before a prize is claimed.
 */
#include <algorithm>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBShop.pb.h"
#include "PBTrade.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;

class ShopChargeTest : public RulesFixture {
protected:
    MsgShopListResponse shop(int index) {
        MsgShopListRequest request;
        request.set_shopidx(index);
        return client->ask(kShopList, request).replyTo(kShopList);
    }

    Answers buy(int index, const std::string& uuid) {
        MsgShopBuyRequest request;
        request.set_shopidx(index);
        request.set_uuid(uuid);
        return client->ask(kShopBuy, request);
    }

    // The result refers into list, so with a list made in the same expression, as in good(shop(4),
    // "vip-gift").boughttime(), it must be used before that statement ends. An unknown uuid
    // records a failure and yields the default message, so a test that expects a bought count of 0
    // cannot pass on a missing good.
    const PBShopItem& good(const MsgShopListResponse& list, const std::string& uuid) {
        for (const PBShopItem& item : list.shopitems()) {
            if (item.uuid() == uuid) return item;
        }
        ADD_FAILURE() << "no good " << uuid;
        return PBShopItem::default_instance();
    }

    std::string order() { return client->ask(kPaymentOrder, MsgPaymentOrderRequest()).replyTo(kPaymentOrder).order(); }

    Answers claim(int amount) {
        MsgChargePrizeRequest request;
        request.set_prizeamt(amount);
        return client->ask(kChargePrizeGet, request);
    }

    /// The types of the values that a state-change push sets, in order.
    static std::vector<int> changedTypes(const Answers& answers) {
        std::vector<int> types;
        for (const Response& frame : answers.frames) {
            PBSyncChange change;
            if (frame.key != Key(kSyncChangePush) || !change.ParseFromString(frame.payload)) continue;
            for (const auto& value : change.datachange().datachange()) types.push_back(value.id());
        }
        return types;
    }
};

TEST_F(ShopChargeTest, EveryAskedIndexGetsARealCounterWithTheTitlesOfAll) {
    play();
    struct Case {
        int asked;
        int given;
    };
    // The five counters are 0 to 4. Negative indexes reach the last two from the end, -2 giving 4
    // and -1 giving 3, and an index past the end falls back to 3.
    for (const auto [asked, given] :
         {Case{-2, 4}, Case{-1, 3}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{7, 3}}) {
        const MsgShopListResponse list = shop(asked);
        EXPECT_EQ(list.shopidx(), given) << asked;
        EXPECT_THAT(list.shoptitle(), ElementsAre("Arena", "Medals", "Gear", "Goods", "VIP")) << asked;
        EXPECT_FALSE(list.shopitems().empty()) << asked;
    }
    const MsgShopListResponse vip = shop(-2);
    for (const PBShopItem& item : vip.shopitems()) {
        EXPECT_GE(item.needviplvl(), 1) << item.uuid();
        EXPECT_GE(item.restricttimeperrole(), 1) << item.uuid() << ": the default would draw it as sold out";
    }
}

TEST_F(ShopChargeTest, APurchaseCostsItsPricesAndCountsTowardsItsLimit) {
    play();
    change([](Player& player) {
        player.add(Purse::Diamonds, 1000);
        // Level 1 is enough for the gift but one short of what the horn asks for, so one setup
        // serves both the sale and the refusal.
        player.set(Standing::VipLevel, 1);
    });
    const int diamonds = hero().diamond();
    EXPECT_TRUE(buy(4, "vip-gift").frames.size() >= 1);
    EXPECT_EQ(hero().diamond(), diamonds - 20);
    EXPECT_EQ(good(shop(4), "vip-gift").boughttime(), 1);

    const Answers again = buy(4, "vip-gift");
    ASSERT_NE(again.find(kNotifyPush), nullptr) << "the limit is told";
    EXPECT_EQ(hero().diamond(), diamonds - 20) << "and nothing is taken";

    buy(4, "vip-horn");
    EXPECT_EQ(good(shop(4), "vip-horn").boughttime(), 0) << "VIP level 2 is needed";
    EXPECT_EQ(hero().diamond(), diamonds - 20);

    // Takes away exactly what is held, so the purse stands at 0 and the price is the reason left
    // for the refusal below.
    change([](Player& player) { player.add(Purse::Diamonds, -player.snapshot().diamond()); });
    buy(3, "goods-shell");
    EXPECT_EQ(good(shop(3), "goods-shell").boughttime(), 0) << "without diamonds";
}

// A good's prices are one bill: the purchase names no price, so every price is paid, or none when one cannot be.
TEST_F(ShopChargeTest, AGoodWithTwoPricesCostsBothOrNothing) {
    play();
    constexpr int kShell = 25, kTome = 26;
    // Counts a model over the whole bag, since it may lie in several stacks. A stack whose count
    // is 0 or less still stands for one item.
    const auto held = [this](int modelId) {
        int count = 0;
        const server::Snapshot role = hero();
        for (const ItemData& item : role.bagitems()) {
            if (item.modelid() == modelId) count += std::max(item.count(), 1);
        }
        return count;
    };
    change([](Player& player) {
        player.add(Purse::Money, 10000 - player.snapshot().money());
        player.add(Purse::Diamonds, 200 - player.snapshot().diamond());
        player.addItem(kShell, 3);
    });
    const int shells = held(kShell), tomes = held(kTome);
    // The tome costs 4 shells. If the role had begun with a shell of its own, the 3 added above
    // would already pay for it and the refusal below would not be tested.
    ASSERT_LT(shells, 4) << "too few shells for the tome";

    ASSERT_NE(buy(3, "goods-tome").find(kNotifyPush), nullptr);
    EXPECT_EQ(hero().diamond(), 200) << "the diamonds are given back when the shells are short";
    EXPECT_EQ(held(kShell), shells);
    EXPECT_EQ(held(kTome), tomes);
    EXPECT_EQ(good(shop(3), "goods-tome").boughttime(), 0);

    change([](Player& player) { player.addItem(kShell, 1); });
    buy(3, "goods-tome");
    // The tome takes 120 of the 200 diamonds, together with the 4 shells counted on the next line.
    EXPECT_EQ(hero().diamond(), 80);
    EXPECT_EQ(held(kShell), shells + 1 - 4);
    EXPECT_EQ(held(kTome), tomes + 1);

    // Coins and diamonds: the coins are kept when the diamonds run short.
    change([](Player& player) { player.add(Purse::Diamonds, 5 - player.snapshot().diamond()); });
    ASSERT_NE(buy(3, "goods-tart").find(kNotifyPush), nullptr);
    EXPECT_EQ(hero().money(), 10000);
    EXPECT_EQ(hero().diamond(), 5);
    change([](Player& player) { player.add(Purse::Diamonds, 5); });
    buy(3, "goods-tart");
    EXPECT_EQ(hero().money(), 10000 - 1500);
    EXPECT_EQ(hero().diamond(), 0);
}

TEST_F(ShopChargeTest, ATestPurchaseSettlesItsOrderOnceWithDiamondsAndVipLevel) {
    const Answers login = play();
    EXPECT_EQ(login.get<PBChargeListPush>(kChargeListPush).data_size(), 6);
    EXPECT_EQ(login.get<PBChargePrizePush>(kChargePrizePush).prizedata_size(), 3);

    const std::string id = order();
    // A refused settlement leaves the order open: the same id is settled successfully two lines
    // further on.
    EXPECT_FALSE(server->settleTestPurchase(id, "601")) << "no offer costs that";
    EXPECT_FALSE(server->settleTestPurchase("T999-1", "600")) << "an order given to nobody";
    ASSERT_TRUE(server->settleTestPurchase(id, "3000"));
    // The purchase is settled on the server and answers no client request, so its pushes have to
    // be collected separately.
    const Answers pushed = client->collect();
    EXPECT_THAT(changedTypes(pushed), ElementsAre(15, 16, 17, 35));
    EXPECT_THAT(pushed.keys(), ElementsAre("86,1", "58,8", "58,89"));
    EXPECT_EQ(pushed.get<MsgChargeResultNotify>(kChargeResultPush).chargeamount(), 600) << "300 and as much again";
    EXPECT_TRUE(pushed.get<PBChargeListPush>(kChargeListPush).data(1).charged());
    EXPECT_EQ(hero().totalcharge(), 300);
    EXPECT_EQ(hero().viplevel(), 2);
    EXPECT_FALSE(server->settleTestPurchase(id, "3000")) << "an order is paid once";
    // A lower bound, because the diamonds that the role started with are not subtracted.
    EXPECT_EQ(hero().diamond() >= 600, true);
}

TEST_F(ShopChargeTest, TheFirstChargePrizeIsTakenOnceItIsDue) {
    play();
    EXPECT_NE(claim(1).find(kNotifyPush), nullptr) << "nothing charged yet";
    EXPECT_EQ(hero().chargeprizegotamt(), 0);

    ASSERT_TRUE(server->settleTestPurchase(order(), "600"));
    // Collects the purchase's pushes before the claims, so that the order of keys checked below
    // belongs to the claim alone.
    client->collect();
    EXPECT_NE(claim(10000).find(kNotifyPush), nullptr) << "the tier that is due is the first";
    const Answers taken = claim(1);
    EXPECT_EQ(hero().chargeprizegotamt(), 1);
    const std::vector<std::string> keys = taken.keys();
    // Gives the position of a key, or the number of keys when it is absent. A missing first or
    // second key therefore fails one of the two comparisons that follow, but a missing last key
    // would pass both, which is why its position is also checked against the size.
    const auto at = [&](const char* key) { return std::ranges::find(keys, key) - keys.begin(); };
    EXPECT_LT(at("86,1"), at("58,88")) << testing::PrintToString(keys);
    EXPECT_LT(at("58,88"), at("0,1")) << "the notice ends the wait: " << testing::PrintToString(keys);
    EXPECT_LT(at("0,1"), std::ssize(keys));
    EXPECT_THAT(changedTypes(taken), testing::Contains(34));
    EXPECT_NE(claim(10000).find(kNotifyPush), nullptr) << "the next tier needs 10000 diamonds bought";
    EXPECT_EQ(hero().chargeprizegotamt(), 1);
}

}  // namespace
}  // namespace qan::test
