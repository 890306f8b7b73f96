// The fate bag from the fate hunt's bag button: selling a fate, one fate devouring the others that the player taps,
// the finest devouring all below it, buying locked cells at the price asked, and the bag drawn again as the server's
// pushes change it, with the fate that grows and an open detail held by id throughout.

#include <algorithm>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagItem.h"
#include "Fate/QNFateBagItemDetail.h"
#include "Fate/QNFateBagScene.h"
#include "Fate/QNFateEatConfirm.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNSceneManager.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFallenLeaf = 501;
constexpr int kCandle = 502;
constexpr int kLuckyClover = 503;
constexpr int kOldAnchor = 504;
constexpr int kNewMoon = 505;
/// The upgrade highlight of a fate's cell.
constexpr int kGrowingTag = 11;

class FateBag : public Journey {
protected:
    QNFateBagScene& openFateBag() {
        if (!sees(named("menu_fate"))) tap(named("menuToggle"));
        tap(named("menu_fate"));
        tap(named("m_fatebag"));
        auto& bag = waitFor<QNFateBagScene>();
        wait(0.5f);
        return bag;
    }

    QNFateBagScene& bag() { return *find<QNFateBagScene>(); }
    QNTable& grid() { return *bag().list()->grid(); }
    QNFateBagItem* itemAt(int index) { return grid().rowAt<QNFateBagItem>(index); }

    void tapCell(int index) {
        TableCell* cell = grid().cellAtIndex(index);
        ASSERT_TRUE(cell) << "cell " << index;
        tapAt(cell->worldBox().center());
        wait(0.2f);
    }

    /// The place in the bag of the first fate of that model, or -1.
    static int indexOf(int modelId) {
        const auto& fates = playerData().snapshot().fatesinbag();
        for (int i = 0; i < fates.size(); ++i) {
            if (fates.Get(i).modelid() == modelId) return i;
        }
        return -1;
    }
    static int idOf(int modelId) { return playerData().snapshot().fatesinbag(indexOf(modelId)).identifyid(); }
    static int indexOfId(int identifyId) { return playerData().getFateIndex(identifyId); }

    std::vector<int> serverBag() {
        const MsgPlayerLoginResponse hero = server().snapshot();
        std::vector<int> ids;
        for (const PBFateData& fate : hero.fatesinbag()) ids.push_back(fate.identifyid());
        return ids;
    }
    static std::vector<int> clientBag() {
        std::vector<int> ids;
        for (const PBFateData& fate : playerData().snapshot().fatesinbag()) ids.push_back(fate.identifyid());
        return ids;
    }

    /// Every filled cell shows the fate at its place in the bag.
    void expectCellsShowTheBag() {
        const auto& fates = playerData().snapshot().fatesinbag();
        for (int i = 0; i < fates.size(); ++i) {
            const QNFateBagItem* item = itemAt(i);
            ASSERT_TRUE(item) << "cell " << i;
            EXPECT_EQ(item->getFateData()->identifyid(), fates.Get(i).identifyid()) << "cell " << i;
        }
        EXPECT_EQ(itemAt(fates.size()), nullptr);
    }

    bool isLit(int identifyId) {
        const QNFateBagItem* item = itemAt(indexOfId(identifyId));
        return item && item->childByTag(kGrowingTag);
    }

    /// Taps the fate, and then the detail's button.
    void act(int identifyId, const std::string& button) {
        tapCell(indexOfId(identifyId));
        ASSERT_TRUE(sees(ofClass<QNFateBagItemDetail>()));
        tap(text(button));
        wait(0.2f);
    }

    template <class Request>
    Request lastRequest(const Command& command) {
        const auto sent = server().requests(command);
        Request request;
        EXPECT_TRUE(!sent.empty() && request.ParseFromString(sent.back().payload)) << "a request was sent";
        return request;
    }
};
AT_EVERY_SIZE(FateBag);

TEST_P(FateBag, SellsAFateAndLetsAnotherDevourTheFatesThatThePlayerTaps) {
    arriveAsVeteran(*this);
    openFateBag();
    expectCellsShowTheBag();
    const auto& hero = playerData().snapshot();
    EXPECT_EQ(grid().placeCount(), QNFateBagList::kCells);
    screenshot("fatebag");

    // A fate's detail offers to devour and to sell, and its cell is lit while it is open.
    const int candle = idOf(kCandle);
    tapCell(indexOf(kCandle));
    ASSERT_TRUE(sees(ofClass<QNFateBagItemDetail>()));
    EXPECT_EQ(find<QNFateBagItemDetail>()->getFateData()->identifyid(), candle);
    EXPECT_TRUE(sees(text("Fate.Bag.Eat")));
    EXPECT_THAT(grid().selection(), ElementsAre(indexOf(kCandle)));
    screenshot("fatebag_detail");
    tap(text("Bag.Sell"));
    waitUntil([&] { return !playerData().fate(candle); });
    EXPECT_EQ(std::ranges::count(serverBag(), candle), 0);
    EXPECT_EQ(lastRequest<MsgSellFateRequest>(kSellFate).identifyid(), candle);
    EXPECT_TRUE(grid().selection().empty());
    expectCellsShowTheBag();

    // Devouring: the detail goes, the fate that grows is lit, and the bar adds up its food as it is tapped.
    const int leaf = idOf(kFallenLeaf);
    const int clover = idOf(kLuckyClover);
    const int moon = idOf(kNewMoon);
    act(leaf, "Fate.Bag.Eat");
    EXPECT_FALSE(sees(ofClass<QNFateBagItemDetail>()));
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr) << "no detail is left to sell the fate that grows";
    ASSERT_TRUE(bag().eatConfirm());
    EXPECT_FALSE(bag().allButton()->isVisible());
    EXPECT_TRUE(isLit(leaf));
    for (const int food : {clover, moon, clover, leaf}) tapCell(indexOfId(food));
    EXPECT_THAT(bag().food(), ElementsAre(moon)) << "tapped twice, the clover is no food; the leaf is never its own";
    EXPECT_EQ(bag().eatConfirm()->number(), playerData().fate(moon)->totalexp());
    EXPECT_TRUE(itemAt(indexOfId(moon))->isFood());
    EXPECT_FALSE(itemAt(indexOfId(clover))->isFood());
    tapCell(indexOfId(clover));
    EXPECT_EQ(bag().eatConfirm()->number(),
              playerData().fate(moon)->totalexp() + playerData().fate(clover)->totalexp());
    EXPECT_TRUE(
        sees(text("Fate.Bag.EatTip", staticData().selectFateData(kFallenLeaf)->name(), bag().eatConfirm()->number())));
    screenshot("fatebag_devour");

    const int experience = playerData().fate(leaf)->totalexp() + bag().eatConfirm()->number();
    tap(text("Fate.Bag.EatConfirm"));
    waitUntil([&] { return !playerData().fate(moon); });
    const auto devoured = lastRequest<MsgDevourFateRequest>(kDevourFate);
    EXPECT_EQ(devoured.srcfateid(), leaf);
    EXPECT_THAT(devoured.tgtfateids(), ElementsAre(moon, clover));
    EXPECT_FALSE(playerData().fate(clover));
    EXPECT_EQ(playerData().fate(leaf)->totalexp(), experience);
    EXPECT_EQ(clientBag(), serverBag());
    EXPECT_EQ(bag().eatConfirm(), nullptr);
    EXPECT_TRUE(bag().allButton()->isVisible());
    EXPECT_FALSE(isLit(leaf));
    expectCellsShowTheBag();

    // Cancel ends the choice and sends nothing.
    act(leaf, "Fate.Bag.Eat");
    tapCell(indexOf(kFallenLeaf) == 0 ? 1 : 0);
    tap(text("Common.Cancel"));
    EXPECT_EQ(bag().eatConfirm(), nullptr);
    EXPECT_THAT(bag().food(), IsEmpty());
    EXPECT_EQ(server().requests(kDevourFate).size(), 1u);
    EXPECT_EQ(hero.fatesinbag_size(), static_cast<int>(serverBag().size()));
}

TEST_F(FateBag, AFateThatGrowsAndAnOpenDetailAreHeldByIdWhateverThePushesDo) {
    arriveAsVeteran(*this);
    openFateBag();
    const int leaf = idOf(kFallenLeaf);
    const int candle = idOf(kCandle);
    const int clover = idOf(kLuckyClover);
    const int anchor = idOf(kOldAnchor);
    const int moon = idOf(kNewMoon);
    const auto takeAway = [&](int identifyId) {
        ASSERT_TRUE(server().withPlayer([&](server::Player& player) { player.removeFates({identifyId}); }));
        waitUntil([&] { return !playerData().fate(identifyId); });
        step();
        expectCellsShowTheBag();
    };

    // While the clover's detail is open, the server takes the candle before it away: the clover moves up a place,
    // and the detail still sells the clover, not the anchor that has moved into its place.
    tapCell(indexOf(kLuckyClover));
    takeAway(candle);
    ASSERT_TRUE(sees(ofClass<QNFateBagItemDetail>()));
    EXPECT_EQ(find<QNFateBagItemDetail>()->getFateData()->identifyid(), clover);
    tap(text("Bag.Sell"));
    waitUntil([&] { return !playerData().fate(clover); });
    EXPECT_EQ(lastRequest<MsgSellFateRequest>(kSellFate).identifyid(), clover);
    EXPECT_TRUE(playerData().fate(anchor));

    // While the anchor devours, the server takes the leaf before it away: the anchor's new cell is lit, a tap on it
    // never makes it its own food, and the moon that has moved into its old cell can be chosen.
    act(anchor, "Fate.Bag.Eat");
    takeAway(leaf);
    EXPECT_TRUE(isLit(anchor));
    EXPECT_FALSE(isLit(moon));
    tapCell(indexOfId(anchor));
    tapCell(indexOfId(moon));
    EXPECT_THAT(bag().food(), ElementsAre(moon));
    tap(text("Fate.Bag.EatConfirm"));
    waitUntil([&] { return !playerData().fate(moon); });
    const auto devoured = lastRequest<MsgDevourFateRequest>(kDevourFate);
    EXPECT_EQ(devoured.srcfateid(), anchor);
    EXPECT_THAT(devoured.tgtfateids(), ElementsAre(moon));

    // A detail whose fate leaves the bag closes, since it could do nothing more.
    tapCell(indexOfId(anchor));
    ASSERT_TRUE(sees(ofClass<QNFateBagItemDetail>()));
    takeAway(anchor);
    EXPECT_FALSE(sees(ofClass<QNFateBagItemDetail>()));
}

TEST_F(FateBag, TheFinestFateDevoursAllBelowItAndTheCellsFollowThePushes) {
    arriveAsVeteran(*this);
    QNFateBagScene& scene = openFateBag();
    const int count = playerData().snapshot().fatesinbag_size();
    ASSERT_GT(count, 2);

    tap(text("Main.FateAll"));
    waitForText(text("Main.FateAllOK"));
    screenshot("fatebag_devour_all");
    tap(text("Common.Confirm"));
    waitForReplies();
    step();
    // Only the two fates of the finest quality are left, the survivor filed again as it has grown.
    EXPECT_EQ(clientBag(), serverBag());
    EXPECT_EQ(playerData().snapshot().fatesinbag_size(), 2);
    expectCellsShowTheBag();
    for (int i = 2; i < count; ++i) EXPECT_EQ(itemAt(i), nullptr) << "cell " << i << " is empty now";
    screenshot("fatebag_after_all");

    // With one fate there is nothing to devour, and the button says so.
    const int last = playerData().snapshot().fatesinbag(1).identifyid();
    ASSERT_TRUE(server().withPlayer([&](server::Player& player) { player.removeFates({last}); }));
    waitUntil([&] { return playerData().snapshot().fatesinbag_size() == 1; });
    tap(scene.allButton());
    waitForText(text("Fate.Bag.AllTooFew"));
    EXPECT_EQ(server().requests(kDevourAllFate).size(), 1u);
}

TEST_P(FateBag, BuysLockedCellsAtThePriceOfTheirPlaces) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 2, 3);
    ASSERT_TRUE(server().withPlayer([](server::Player& player) {
        player.add(server::Purse::Money, 3'000'000);
        (void)player.spend(server::Purse::Diamonds, player.amount(server::Purse::Diamonds));
        player.add(server::Purse::Diamonds, 30);
    }));
    wait(0.5f);
    openFateBag();
    const auto& hero = playerData().snapshot();
    ASSERT_EQ(hero.fatebagamount(), 8);

    // The question names the price of the cells from the first locked one up to the one tapped, and nothing is sent
    // before the player agrees: the first ten cells of the bag take coins, those after them diamonds.
    tapCell(11);
    waitForText(text("Item.OpenBagTip2", "2,320,000", 10, 4));
    EXPECT_THAT(grid().selection(), ElementsAre(8, 9, 10, 11));
    screenshot("fatebag_buy_cells");
    // A fate that comes while the question is on screen draws the cells again, and those on offer stay lit.
    const int fates = hero.fatesinbag_size();
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.addFate(kCandle); }));
    waitUntil([&] { return hero.fatesinbag_size() == fates + 1; });
    EXPECT_THAT(grid().selection(), ElementsAre(8, 9, 10, 11));
    tap(text("Common.Cancel"));
    EXPECT_TRUE(grid().selection().empty());
    tapCell(8);
    waitForText(text("Item.OpenBagTip1", "1,040,000", 1));
    tap(text("Common.Cancel"));
    EXPECT_TRUE(server().requests(kExpandFateBag).empty());

    tapCell(12);
    waitForText(text("Item.OpenBagTip2", "2,320,000", 15, 5));
    tap(text("Common.Confirm"));
    waitUntil([&] { return hero.fatebagamount() == 13; });
    EXPECT_EQ(server().snapshot().fatebagamount(), 13);
    EXPECT_EQ(lastRequest<MsgExpandFateBagRequest>(kExpandFateBag).num(), 5);
    EXPECT_EQ(grid().selection(), std::vector<int>{});

    // Cells 13 and 14 cost 5 diamonds each, and 15 costs 10: the player has 15 left, and the server says it is too
    // few.
    tapCell(15);
    waitForText(text("Item.OpenBagTip3", 20, 3));
    tap(text("Common.Confirm"));
    waitForText("You need more diamonds.");
    tap("OK");
    EXPECT_EQ(server().snapshot().fatebagamount(), 13);
    EXPECT_EQ(hero.fatebagamount(), 13);
}

}  // namespace
}  // namespace qan::test
