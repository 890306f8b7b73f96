// The item bag from the town's menu: its pages from end to end, an item's detail and what it offers, using and
// selling, buying locked cells at the price asked, and a material that a stage has dropped.

#include "Bag/QNBagScene.h"
#include "Bag/QNEquipSyntheticCCB.h"
#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "Widgets/VQXRadioList.h"
#include "game/Player.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "support/Arrival.h"
#include "support/BagSteps.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "text/TextLabel.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

constexpr int kBerryTart = 1;
constexpr int kOakLog = 21;
constexpr int kScoutCap = 100;
constexpr int kRangerHatPlan = 1100;

class Bag : public Journey {
protected:
    QNBagScene& openBag() { return test::openBag(*this); }
    QNTable& grid() { return *find<QNBagScene>()->list()->grid(); }
    void tapCell(int index) { tapBagCell(*this, index); }

    static int indexOf(int modelId) { return bagIndexOf(modelId); }
    static int idOf(int modelId) { return playerData().snapshot().bagitems(indexOf(modelId)).identifyid(); }

    /// The titles of the open detail's buttons, from the top.
    std::vector<std::string> offered() {
        std::vector<std::pair<float, std::string>> buttons;
        for (const std::string title : {"Sell", "Use", "Combine"}) {
            if (sees(title)) buttons.emplace_back(-placeOf(title).y, title);
        }
        std::ranges::sort(buttons);
        std::vector<std::string> titles;
        for (const auto& button : buttons) titles.push_back(button.second);
        return titles;
    }

    static bool hasCraftMark(const Node& cell) {
        const SpriteFrame* mark = FrameCache::sharedInstance().find("ui_confirm1.png");
        return std::ranges::any_of(cell.children(), [mark](const auto& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->isVisible() && sprite->frame() == mark;
        });
    }

    int serverCount(int identifyId) {
        const protocol::MsgPlayerLoginResponse hero = server().snapshot();
        for (const auto& item : hero.bagitems()) {
            if (item.identifyid() == identifyId) return item.count();
        }
        return 0;
    }

    void closeDetail() {
        tapAt({5, 5});
        wait(0.2f);
        ASSERT_FALSE(sees(ofClass<QNBagItemDetail>()));
    }
};
AT_EVERY_SIZE(Bag);

TEST_P(Bag, PagesFromEndToEndWithTheItemsThenTheOpenAndTheLockedCells) {
    arriveAsVeteran(*this);
    openBag();
    QNTable& pages = grid();
    const auto& hero = playerData().snapshot();
    ASSERT_GT(hero.bagitems_size(), 0);
    EXPECT_EQ(pages.placeCount(), hero.bagmax());
    EXPECT_EQ(pages.pageCount(), pages.pageOf(hero.bagmax() - 1) + 1);
    EXPECT_EQ(pages.indicator()->count(), pages.pageCount());
    screenshot("bag");

    // The first item's cell shows that item.
    const auto* first = pages.rowAt<QNBagItem>(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getItemData()->identifyid(), hero.bagitems(0).identifyid());

    // A swipe at a time to the last page, where the locked cells lie, and back.
    const Rect box = pages.worldBox();
    for (int page = 1; page < pages.pageCount(); ++page) {
        drag({box.maxX() - 40, box.center().y}, {box.minX() + 40, box.center().y});
        wait(0.5f);
        EXPECT_EQ(pages.currentPage(), page);
    }
    EXPECT_TRUE(pages.cellAtIndex(hero.bagmax() - 1));
    screenshot("bag_last_page");
    for (int page = pages.pageCount() - 2; page >= 0; --page) {
        drag({box.minX() + 40, box.center().y}, {box.maxX() - 40, box.center().y});
        wait(0.5f);
        EXPECT_EQ(pages.currentPage(), page);
    }

    // Each item offers what can be done with it, in this order, and the one tapped is highlighted. Only a piece that
    // can be crafted further is marked.
    const struct {
        int modelId;
        std::vector<std::string> offered;
        bool marked;
    } items[] = {
        {kScoutCap, {"Combine", "Sell"}, true},  // the bag holds its drawing
        {kRangerHatPlan, {"Use", "Sell"}, false},
        {kBerryTart, {"Use", "Sell"}, false},
        {kOakLog, {"Sell"}, false},
    };
    for (const auto& [modelId, expected, marked] : items) {
        SCOPED_TRACE(modelId);
        const int index = indexOf(modelId);
        ASSERT_GE(index, 0);
        tapCell(index);
        EXPECT_EQ(hasCraftMark(*pages.rowAt(index)), marked);
        ASSERT_TRUE(sees(ofClass<QNBagItemDetail>()));
        EXPECT_EQ(find<QNBagItemDetail>()->getItemData()->identifyid(), hero.bagitems(index).identifyid());
        EXPECT_TRUE(sees(QNDataHelper::getItemModel(modelId)->name()));
        EXPECT_EQ(offered(), expected);
        EXPECT_THAT(pages.selection(), ElementsAre(index));
        if (modelId == kScoutCap) screenshot("bag_detail");
        closeDetail();
        EXPECT_TRUE(pages.selection().empty()) << "the highlight goes with the detail";
    }
}

TEST_P(Bag, ANewRoleFindsItEmptyWithFortyCellsOpenOnceTheStageThatOpensItIsPassed) {
    arriveAsNewRole(*this);
    tap(named("menuToggle"));
    wait(0.5f);
    EXPECT_FALSE(sees(named("menu_bag"))) << "the menu shows only what is open";
    tap(named("menuToggle"));

    passStagesThrough(server(), 2, 3);
    wait(1);
    readOpenedFunctions(*this);
    openBag();
    const auto& hero = playerData().snapshot();
    ASSERT_EQ(hero.bagitems_size(), 0);
    EXPECT_EQ(hero.bagopen(), 40);
    EXPECT_EQ(grid().placeCount(), hero.bagmax());
    EXPECT_EQ(grid().rowAt(0), nullptr);
    screenshot("bag_new_role");
}

TEST_F(Bag, UsesAndSellsItemsAndCraftsFromADrawingOrAPiece) {
    arriveAsVeteran(*this);
    openBag();

    // Using one of a stack leaves one less, and says what it gave.
    const int tart = idOf(kBerryTart);
    const int tarts = serverCount(tart);
    ASSERT_GT(tarts, 1);
    tapCell(indexOf(kBerryTart));
    tap("Use");
    waitUntil([&] { return playerData().item(tart) && playerData().item(tart)->count() == tarts - 1; });
    EXPECT_EQ(serverCount(tart), tarts - 1);
    waitForText(text("Common.Power") + " +20");  // what a tart gives floats up
    screenshot("bag_used");
    EXPECT_EQ(grid().rowAt<QNBagItem>(indexOf(kBerryTart))->countLabel()->text(), std::to_string(tarts - 1));
    EXPECT_TRUE(grid().selection().empty());

    // Selling takes the whole stack for its price, which floats up.
    const int logs = idOf(kOakLog);
    const protocol::ItemData sold = *playerData().item(logs);
    const int coins = server().snapshot().money();
    tapCell(indexOf(kOakLog));
    tap("Sell");
    waitUntil([&] { return !playerData().item(logs); });
    EXPECT_EQ(serverCount(logs), 0);
    EXPECT_EQ(server().snapshot().money(), coins + sold.price() * sold.count());
    EXPECT_EQ(indexOf(kOakLog), -1);
    waitForText("+" + text("Common.ACountOfCoin", convertCoinNumber(sold.price() * sold.count())));
    screenshot("bag_sold");

    // A drawing is used at the crafting screen, and so is a piece that can be combined.
    for (const int modelId : {kRangerHatPlan, kScoutCap}) {
        tapCell(indexOf(modelId));
        tap(modelId == kScoutCap ? "Combine" : "Use");
        waitFor<QNEquipSyntheticCCB>();
        EXPECT_FALSE(sees(ofClass<QNBagItemDetail>()));
        tap(named("close"));
        waitUntilGone(ofClass<QNEquipSyntheticCCB>());
        wait(0.5f);
    }
    EXPECT_EQ(server().requests(kUseItem).size(), 1u) << "a drawing is not used up";
}

TEST_F(Bag, AnOpenDetailActsOnItsOwnItemWhateverThePushesDoToTheBag) {
    arriveAsVeteran(*this);
    openBag();
    const int tart = idOf(kBerryTart);
    const int logs = idOf(kOakLog);
    tapCell(indexOf(kOakLog));
    ASSERT_TRUE(sees("Sell"));

    // The server takes the tarts away: the logs move up a place, and their detail still describes them.
    const int tarts = serverCount(tart);
    ASSERT_TRUE(server().withPlayer([&](server::Player& player) { (void)player.takeItem(tart, tarts); }));
    waitUntil([&] { return !playerData().item(tart); });
    ASSERT_TRUE(sees(ofClass<QNBagItemDetail>()));
    EXPECT_EQ(find<QNBagItemDetail>()->getItemData()->identifyid(), logs);
    tap("Sell");
    waitUntil([&] { return !playerData().item(logs); });
    const auto sales = server().requests(kSellItem);
    ASSERT_EQ(sales.size(), 1u);
    protocol::MsgSellItemRequest sale;
    ASSERT_TRUE(sale.ParseFromString(sales[0].payload));
    EXPECT_EQ(sale.identifyid(), logs);

    // A detail whose item leaves the bag closes, since it could do nothing more.
    const int cap = idOf(kScoutCap);
    tapCell(indexOf(kScoutCap));
    ASSERT_TRUE(server().withPlayer([&](server::Player& player) { (void)player.takeItem(cap); }));
    waitUntil([&] { return !playerData().item(cap); });
    step();
    EXPECT_FALSE(sees(ofClass<QNBagItemDetail>()));
}

TEST_F(Bag, BuysLockedCellsAtThePriceAskedAndIsRefusedForWantOfDiamonds) {
    arriveAsVeteran(*this);
    ASSERT_TRUE(server().withPlayer([](server::Player& player) {
        player.add(server::Purse::Money, 10'000'000);
        (void)player.spend(server::Purse::Diamonds, player.amount(server::Purse::Diamonds));
    }));
    openBag();
    const auto& hero = playerData().snapshot();
    const int open = hero.bagopen();
    ASSERT_EQ(hero.buybagcnt(), 0);
    ASSERT_LT(hero.bagitems_size(), open);

    // An open cell that holds nothing offers nothing.
    tapCell(open - 1);
    EXPECT_FALSE(sees(ofClass<QNBagItemDetail>()));

    // Each question names the price of the cells from the first locked one up to the one tapped, counted from the
    // cells bought so far, and nothing is sent before the player agrees: the first ten bought take coins, then
    // diamonds.
    tapCell(open + 10);
    waitForText(text("Item.OpenBagTip2", "4,920,000", 5, 11));
    tap(text("Common.Cancel"));
    tapCell(open + 2);
    waitForText(text("Item.OpenBagTip1", "170,000", 3));
    EXPECT_THAT(grid().selection(), ElementsAre(open, open + 1, open + 2));
    screenshot("bag_buy_cells");
    // A change of the bag while the question waits leaves the chosen cells marked.
    const int logs = playerData().item(idOf(kOakLog))->count();
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.addItem(kOakLog); }));
    waitUntil([&] { return playerData().item(idOf(kOakLog))->count() == logs + 1; });
    EXPECT_THAT(grid().selection(), ElementsAre(open, open + 1, open + 2));
    tap(text("Common.Cancel"));
    EXPECT_TRUE(grid().selection().empty());
    EXPECT_TRUE(server().requests(kExpandItemBag).empty());

    const struct {
        int upTo;
        const char* coins;
    } purchases[] = {{open + 2, "170,000"}, {open + 9, "4,750,000"}};
    for (const auto& [upTo, coins] : purchases) {
        const int bought = hero.bagopen();
        tapCell(upTo);
        waitForText(text("Item.OpenBagTip1", coins, upTo - bought + 1));
        tap(text("Common.Confirm"));
        waitUntil([&] { return hero.bagopen() == upTo + 1; });
        EXPECT_EQ(server().snapshot().bagopen(), upTo + 1);
        EXPECT_EQ(grid().rowAt(upTo), nullptr);
        EXPECT_TRUE(grid().selection().empty());
    }
    EXPECT_EQ(hero.buybagcnt(), 10);

    // This player has no diamonds, and the server says so.
    const int coins = server().snapshot().money();
    tapCell(open + 10);
    waitForText(text("Item.OpenBagTip3", 5, 1));
    tap(text("Common.Confirm"));
    waitForText("You need more diamonds.");
    tap("OK");
    EXPECT_EQ(server().snapshot().bagopen(), open + 10);
    EXPECT_EQ(server().snapshot().money(), coins);
    EXPECT_EQ(hero.bagopen(), open + 10);

    // Chosen cells on pages out of sight are chosen all the same.
    tapCell(hero.bagmax() - 1);
    waitForText(text("Item.OpenBagTip3", (5 + 10 + 15 + 20 + 25 + 30) * 5, hero.bagmax() - open - 10));
    tap(text("Common.Cancel"));
}

TEST_F(Bag, AMaterialThatAStageDropsIsInTheBag) {
    server().changeConditions([](server::Conditions& conditions) { conditions.tutorial = false; });
    arriveAsVeteran(*this);
    setFoes(server(), Foes::Feeble);
    const int logs = playerData().item(idOf(kOakLog))->count();
    replayStageFromTown(*this, "Clover Gate");  // Its first fight always drops a log.

    openBag();
    const int index = indexOf(kOakLog);
    ASSERT_GE(index, 0);
    tapCell(index);
    EXPECT_EQ(grid().rowAt<QNBagItem>(index)->countLabel()->text(), std::to_string(logs + 1));
    EXPECT_TRUE(sees(QNDataHelper::getItemModel(kOakLog)->name()));
}

}  // namespace
}  // namespace qan::test
