/*
 * Plays simulated touches on the paging, tab and table widgets and checks what they report and
 * which cells or pages they hold. The fixture is the delegate of the grids and the pager: they ask
 * it for cells and page dots and tell it of taps and turns, which it keeps in lists for the tests
 * to compare. The plain tables take a local data source or a set of callbacks instead. The
 * expected places follow from the sizes, with y counted upwards from the bottom.
 */
#include "Resources/AssetLoader.h"
#include "UI/QNLeftTabCell.h"
#include "UI/QNLeftTabController.h"
#include "UI/QNTable.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXItemDetail.h"
#include "Widgets/VQXItemNode.h"
#include "Widgets/VQXRadioList.h"
#include "Widgets/VQXRadioTouch.h"
#include "Widgets/VQXRowLineTableView.h"
#include "Widgets/VQXScrollTabController.h"
#include "Widgets/VQXTabTableController.h"
#include "core/Clock.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "support/WidgetTest.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

// Counts how often it is asked to build itself, which tells a page built on first sight from one
// built early or twice.
struct BlankPage : VQXTabView {
    void loadResource() override { ++loads; }
    int loads = 0;
};

class PagesAndTables : public WidgetTest, public VQXTabTableControllerDelegate {
protected:
    PagesAndTables() { AssetLoader::install(); }

    // A grid of 440 x 330 has places of 110, so a cell sits 5 in from each edge and neighbours are
    // 10 apart.
    Size cellSizeForTab() override { return {100, 100}; }
    int numberOfCells() override { return m_cells; }
    Node* cellAtIndex(int index) override {
        auto* item = create<VQXItemNode>();
        item->setBorder(create<Sprite>("pet_btn2.png"), {72, 72});
        item->setItemImage(create<Sprite>("jinbi.png"));
        index % 2 ? item->setItemCount(index * 37) : item->setItemName("Lucky coin");
        return item;
    }
    // Fills places past numberOfCells(). A plain Sprite is no VQXItemNode, so a dynamic_cast tells
    // a filler from a real cell.
    Node* outOfCountCellAtIndex(int) override { return create<Sprite>("pet_itemslotlocked.png"); }
    void onTabelCellClick(Node&, int index) override { m_taps.push_back(index); }
    void onTabIndexChanged(int newIndex, int) override { m_turns.push_back(newIndex); }
    VQXRadioList* addTabIndicator(int pages) override { return m_dots = create<VQXRadioList>(pages); }

    /// Three rows of four places, each 110 x 110, above a strip of 22.
    VQXTabTableController* putGrid(Vec2 position = {}) {
        return put(create<VQXTabTableController>(VQXTabTableControllerType::Fitted, Size(440, 330), this), position);
    }
    // The frames set the speed: 60 over 6 moves 10 a frame, 200 over 24 only about 8. The wait
    // gives a turned page time to slide.
    static void swipe(float distance, int frames) {
        dragBetween({270, 190}, {270 + distance, 190}, frames);
        stepSeconds(0.3f);
    }
    QNLeftTabController* putTabs(const std::vector<std::string>& titles, Size size) {
        std::vector<VQXTabView*> pages;
        for (const std::string& title : titles) pages.emplace_back(create<BlankPage>())->setTitle(title);
        return put(create<QNLeftTabController>(size, pages, 140.0f), {});
    }

    // With twelve places to a page this makes three pages, the last with a single cell.
    int m_cells = 25;
    std::vector<int> m_taps;
    // Holds the page shown at the start too, so a grid's list begins with 0.
    std::vector<int> m_turns;
    VQXRadioList* m_dots = nullptr;
};

TEST_F(PagesAndTables, OnlyAQuickLongSwipeTurnsAPageAndNoSwipeTaps) {
    Clock::sharedInstance().freeze(5'000'000);
    const auto* grid = putGrid();
    swipe(60, 6);
    swipe(-200, 24);
    EXPECT_THAT(m_turns, ElementsAre(0));
    swipe(-60, 6);
    swipe(-60, 6);
    swipe(-60, 6);
    EXPECT_THAT(m_turns, ElementsAre(0, 1, 2));
    EXPECT_TRUE(m_dots->isOn(2));
    // Cell 24 has the first place of page 2. The top row starts at 22 + 2 * 110 = 242, and the
    // margin of 5 makes it 247.
    EXPECT_EQ(grid->getCellAtIdx(24)->worldBox(), Rect(5, 247, 100, 100));

    // Only the first point is on a cell: x = 165 falls in place 25, past the last cell, and x =
    // 108 in the gap from 105 to 115.
    for (Vec2 point : {Vec2(55, 300), Vec2(165, 300), Vec2(108, 300)}) tapAt(point);
    EXPECT_THAT(m_taps, ElementsAre(24));
}

TEST_F(PagesAndTables, ScrollPagesStayOnStageAndBuildThemselvesWhenFirstSeen) {
    Clock::sharedInstance().freeze(5'000'000);
    auto* pages = create<VQXScrollTabController>(Size(440, 330));
    pages->m_scrollListener = this;
    for (int page = 0; page < 3; ++page) pages->addTabView(create<BlankPage>());
    const auto loads = [pages] {
        std::vector<int> counts;
        for (int page = 0; page < pages->pageCount(); ++page)
            counts.push_back(pages->getTabView<BlankPage>(page)->loads);
        return counts;
    };
    EXPECT_EQ(pages->currentIndex(), -1);
    // A page can be chosen before the pager is on stage. With pages 0 to 2, the 3 is out of range
    // and neither turns nor loads.
    pages->setCurrentView(1);
    pages->setCurrentView(3);
    EXPECT_THAT(m_turns, ElementsAre(1));
    EXPECT_THAT(loads(), ElementsAre(0, 1, 0));

    put(pages, {});
    ASSERT_TRUE(m_dots);
    EXPECT_TRUE(m_dots->isOn(1));
    for (int page = 0; page < 3; ++page) EXPECT_TRUE(pages->getTabView(page)->isOnStage()) << "out of sight too";
    // Pulled into sight, a page builds itself, though a slow drag turns none.
    swipe(-200, 24);
    EXPECT_THAT(loads(), ElementsAre(0, 1, 1));
    swipe(60, 6);
    EXPECT_THAT(m_turns, ElementsAre(1, 0));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_THAT(loads(), ElementsAre(1, 1, 1));

    // Page 0 alone is in sight and is rebuilt at once. Pages 1 and 2 gain their second load during
    // the animated move.
    pages->reloadPages();
    EXPECT_THAT(loads(), ElementsAre(2, 1, 1));
    pages->setCurrentView(2, true);
    stepSeconds(0.3f);
    EXPECT_THAT(loads(), ElementsAre(2, 2, 2)) << "the page passed on the way is seen again";
    pages->removeFromParent();
}

TEST_F(PagesAndTables, AFixedGridFillsThePlacesPastItsCellsFromTheDelegate) {
    m_cells = 3;
    auto* grid = put(create<VQXTabTableController>(VQXTabTableControllerType::Fixed, Size(400, 200), this), {});
    // Two by two places on two pages make eight: cells 0 to 2 are real, places 3 to 7 are fillers,
    // and a filler reports its tap too.
    grid->setTabInfo(2, 2, 2);
    EXPECT_EQ(grid->pageCount(), 2);
    EXPECT_NE(dynamic_cast<VQXItemNode*>(grid->getCellAtIdx(2)), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(grid->getCellAtIdx(3)), nullptr) << "the first place past the cells";
    EXPECT_EQ(grid->getCellAtIdx(4), nullptr) << "on the next page";
    tapAt(grid->getCellAtIdx(3)->worldBox().center());
    grid->showPage(1);
    EXPECT_EQ(grid->getCellAtIdx(3), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(grid->getCellAtIdx(7)), nullptr);
    EXPECT_THAT(m_taps, ElementsAre(3));
    EXPECT_THAT(m_turns, ElementsAre(0, 1));
}

TEST_F(PagesAndTables, LeftTabsSwitchLoadOnceAndRememberAChoiceOutOfSight) {
    auto* tabs = putTabs({"A", "B", "C", "D", "E"}, {600, 160});
    VQXTabController& pages = tabs->tabController();
    tapAt({70, 30});
    EXPECT_TRUE(tabs->tabButton(1)->isHighlighted() && !tabs->tabButton(0)->isHighlighted());
    // Here the page left behind goes off the stage, unlike the pages of VQXScrollTabController.
    EXPECT_FALSE(pages.getTabView(0)->isOnStage());
    tapAt({70, 110});
    EXPECT_EQ(pages.getTabView<BlankPage>(0)->loads, 1);
    pages.reloadPages();
    EXPECT_EQ(pages.getTabView<BlankPage>(0)->loads, 2);
    EXPECT_EQ(pages.getTabView<BlankPage>(1)->loads, 1);

    // Tab 4 is below the view when its page is chosen. The upward drag brings it in, and the two
    // seconds let the list come to rest.
    pages.setCurrentView(4);
    dragBetween({70, 10}, {70, 300});
    stepSeconds(2);
    ASSERT_TRUE(tabs->tabButton(4));
    EXPECT_TRUE(tabs->tabButton(4)->isHighlighted());
}

TEST_F(PagesAndTables, TableScrollsFromItsButtonsAndLeavesNoBlankRowAfterARemoval) {
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7};
    const QNRows<> rows{
        .cellSize = {300, 100},
        .count = [&] { return items.size(); },
        .fill =
            [&](Node& row, int index) {
                row.setTag(items[index]);
                // This only adds, so the later check for a single child shows that no row was
                // filled on top of its old content.
                row.addChild(create<VQXButton>("ui_round_blue.png"))->onTap([&] { m_taps.push_back(-1); });
            },
        .onTap = [&](int index) { m_taps.push_back(items[index]); },
    };
    auto* table = put(create<QNTable>(Size(300, 290), rows), {0, 100});
    // The row goes first, then its item, and the reload comes last so that count and fill see the
    // shortened list.
    table->removeCellAtIndex(1);
    items.erase(items.begin() + 1);
    table->reloadData();
    for (int index : {0, 1, 2}) EXPECT_EQ(table->rowAt(index)->tag(), items[index]);
    EXPECT_EQ(table->rowAt(0)->children().size(), 1u);

    // The view spans y 100 to 390, so row 1 covers 190 to 290. The first point hits that row, now
    // item 2, and the second its button. The third is below the view, though row 2 reaches down to
    // 90.
    for (Vec2 point : {Vec2(200, 240), Vec2(40, 240), Vec2(40, 95)}) tapAt(point);
    // Starts on the button of row 2, which must not fire once the drag scrolls the table.
    dragBetween({40, 130}, {40, 380});
    EXPECT_THAT(m_taps, ElementsAre(2, -1));
    EXPECT_EQ(table->rowAt(0), nullptr);
}

TEST_F(PagesAndTables, GridGivesATapBesideItToTheNearestPlace) {
    struct Source : VQXRowLineTableViewDataSource, VQXTableViewDelegate {
        int numberOfColumnsInRow(TableView&) override { return 2; }
        int numberOfCellsInTableView(TableView&) override { return 3; }
        Size cellSizeForTable(TableView&) override { return {240, 90}; }
        TableCell* tableCellAtIndex(TableView& table, int) override { return table.reuseOrCreateCell<TableCell>(); }
        void tableCellTouched(TableView&, TableCell& cell) override { taps.push_back(cell.index()); }
        std::vector<int> taps;
    } source;
    auto* grid = put(create<VQXRowLineTableView>(&source, Size(600, 300)), {});
    grid->setDelegate(&source);
    // Two rows of 90 hang from the top and cover y 120 to 300, and two columns of 240 end at 480.
    // So x = 550 goes to index 1 and y = 20 to index 2, while (300, 150) is the empty fourth
    // place.
    for (Vec2 point : {Vec2(100, 250), Vec2(550, 250), Vec2(100, 20), Vec2(300, 150)}) tapAt(point);
    EXPECT_THAT(source.taps, ElementsAre(0, 1, 2));
    // The stage outlives source, a local of this test, so the grid that was given its address
    // comes off first.
    grid->removeFromParent();
}

// The grid's data source hands out cells of its own, as an engine table's would, and they come back to it.
TEST_F(PagesAndTables, GridHandsOutItsCellsAgainAndAsksForItsColumnsOnEveryReload) {
    struct Source : VQXRowLineTableViewDataSource, VQXTableViewDelegate {
        int numberOfColumnsInRow(TableView&) override { return columns; }
        int numberOfCellsInTableView(TableView&) override { return 60; }
        Size cellSizeForTable(TableView&) override { return {100, 50}; }
        TableCell* tableCellAtIndex(TableView& table, int) override {
            if (auto* cell = table.dequeueCell()) return cell;
            ++made;
            return create<TableCell>();
        }
        void tableCellTouched(TableView&, TableCell& cell) override { taps.push_back(cell.index()); }
        int columns = 2;
        int made = 0;
        std::vector<int> taps;
    } source;
    auto* grid = put(create<VQXRowLineTableView>(&source, Size(400, 200)), {});
    grid->setDelegate(&source);
    const int inSight = source.made;
    EXPECT_GT(inSight, 0);
    EXPECT_LE(inSight, 2 * 5) << "two columns of four rows, and one more row that peeps in";
    // Steps of 20 are shorter than a row of 50, so none of the 30 rows is jumped over.
    for (float offset = grid->contentOffset().y; offset <= grid->maxOffset().y; offset += 20) {
        grid->setContentOffset({0, offset});
    }
    EXPECT_LE(source.made, inSight + 2) << "a cell that leaves sight is filled again";

    // At the top left, then in the third place of the first row once there are four columns.
    grid->scrollToStart();
    tapAt({250, 175});
    source.columns = 4;
    grid->reloadData();
    grid->scrollToStart();
    tapAt({250, 175});
    // Two columns of 100 end at 200, so x = 250 goes to index 1. With four columns it falls
    // between 200 and 300, which is index 2.
    EXPECT_THAT(source.taps, ElementsAre(1, 2));
    grid->removeFromParent();
}

// Seven cells of 240 x 90 in two columns: four rows, the last one half full, in a view of two rows.
TEST_F(PagesAndTables, GridFillsFromTheTopLeftAndHoldsOnlyTheRowsThatTouchTheView) {
    struct Source : VQXRowLineTableViewDataSource, VQXTableViewDelegate {
        int numberOfColumnsInRow(TableView&) override { return 2; }
        int numberOfCellsInTableView(TableView&) override { return count; }
        Size cellSizeForTable(TableView&) override { return {240, 90}; }
        TableCell* tableCellAtIndex(TableView& table, int) override { return table.reuseOrCreateCell<TableCell>(); }
        void tableCellRemovedAtIndex(TableView&, int index) override { removed.push_back(index); }
        int count = 7;
        std::vector<int> removed;
    } source;
    auto* grid = put(create<VQXRowLineTableView>(&source, Size(480, 180)), {});
    grid->setDelegate(&source);
    EXPECT_EQ(grid->container()->size(), Size(480, 360));
    const auto inUse = [grid] {
        std::vector<int> shown;
        for (int index = 0; index < 7; ++index) {
            if (grid->rowAt(index)) shown.push_back(index);
        }
        return shown;
    };
    const auto placeOf = [grid](int index) {
        return grid->rowAt(index)->worldBox().origin - grid->container()->toWorld({});
    };
    // The view covers 180 to 360 of the content. Cells 4 and 5 span 90 to 180 and only meet its
    // lower edge, yet they are held.
    EXPECT_THAT(inUse(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(placeOf(0), Vec2(0, 270));
    EXPECT_EQ(placeOf(3), Vec2(240, 180));

    grid->setContentOffset(grid->contentOffset() + Vec2(0, 90));
    // Now it covers 90 to 270. Cell 6 meets the lower edge and is held, but cells 0 and 1, which
    // begin at the upper edge, are let go.
    EXPECT_THAT(inUse(), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_EQ(placeOf(6), Vec2(0, 0));

    grid->removeCellAtIndex(7);
    grid->removeCellAtIndex(4);
    EXPECT_THAT(source.removed, ElementsAre(4));

    source.count = 0;
    grid->reloadData();
    EXPECT_EQ(grid->container()->size().height, 0);
    EXPECT_THAT(inUse(), testing::IsEmpty());
    grid->removeFromParent();
}

TEST_F(PagesAndTables, EveryWidgetFindsItsPictures) {
    // No value is compared here: the scene is built, drawn once and saved as a picture.
    put(create<NineSlice>("ui_board2.png", kWindow), kWindow.center());
    putTabs({"Mail", "Rewards", "Leaderboard"}, {600, 560})->setPosition({30, 40});
    putGrid({190, 240});
    put(create<VQXStarList>(5), {200, 150})->setValue(3);
    put(create<VQXRadioTouch>(), {430, 154});
    put(create<VQXRadioTouch>(), {480, 154});
    tapAt({490, 164});
    put(create<VQXButton>("ui_round_green.png"), {200, 40})->addButtonText("Go", "", 28, kWhite);

    auto* detail = create<VQXItemDetail>();
    detail->setSize({280, 200});
    detail->addChild(create<NineSlice>("ui_board14.png", detail->size()))->setPosition(detail->size().center());
    float y = 185;
    detail->addAttri(detail, "Magic defence", "+120", kYellow, y);
    detail->addAttri(detail, "A coin that always lands on the side you call.", kWhite, y);
    detail->addButton(create<Button>("ui_button1_nor.png"), 0)->setTitle("Use");
    put(detail, {650, 30});
    render();
    surface().saveScreenshot("widgets-gallery");
}

}  // namespace
}  // namespace qan::test
