/*
 * Checks which cells a table holds as it scrolls, as its data changes and when a subclass lays
 * them out. The fixture is both data source and delegate: the table asks it for cells, and it
 * marks each with its item, so shown() can tell which items are on screen whatever their index.
 * Tests change m_items first and tell the table afterwards, because the table then asks for the
 * new cells.
 */
#include "widgets/TableView.h"

#include <numeric>

#include "support/WidgetTest.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

/// A table of 200 x 250 at (100, 100) over the items 0 to 49. A cell's tag is its item.
class TableViewTest : public WidgetTest, public TableDataSource, public TableDelegate {
protected:
    TableViewTest() {
        std::iota(m_items.begin(), m_items.end(), 0);
        m_table = create<TableView>(this, Size(200, 250));
        m_table->setDelegate(this);
        put(m_table, {100, 100});
    }

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(m_items.size()); }
    Size cellSizeForTable(TableView&) override { return {80, 100}; }
    TableCell* tableCellAtIndex(TableView& table, int index) override {
        auto* cell = table.reuseOrCreateCell<TableCell>();
        // A reused cell still carries the tag of its last item, so the tag is set each time. at()
        // throws if the table asks for an index past the data.
        cell->setTag(m_items.at(index));
        // Holding a reference keeps each cell alive, so a new cell cannot get the address of an
        // old one and be counted as the same.
        m_cellsMade.emplace(cell);
        return cell;
    }
    void tableCellHighlight(TableView&, TableCell& cell) override { note("on", cell); }
    void tableCellUnhighlight(TableView&, TableCell& cell) override { note("off", cell); }
    void tableCellTouched(TableView&, TableCell& cell) override { note("tap", cell); }
    void note(const std::string& event, const TableCell& cell) {
        m_events.push_back(event + std::to_string(cell.index()));
    }

    /// The items that have a cell, from the top down and then from the left.
    std::vector<int> shown() const {
        auto cells = m_table->container()->children();
        // Higher cells come first, hence the negated y; cells in one row go by x.
        std::ranges::sort(cells, {},
                          [](const Node* cell) { return std::pair(-cell->position().y, cell->position().x); });
        std::vector<int> items;
        for (const Node* cell : cells) items.push_back(cell->tag());
        return items;
    }
    Vec2 cornerOf(int index) const { return m_table->cellAtIndex(index)->toWorld({}); }

    std::vector<int> m_items = std::vector<int>(50);
    TableView* m_table = nullptr;
    std::set<RefPtr<TableCell>> m_cellsMade;
    std::vector<std::string> m_events;
};

TEST_F(TableViewTest, HoldsOnlyTheCellsInSightAndReusesThem) {
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(cornerOf(0), Vec2(100, 250));
    for (int fling = 0; fling < 12; ++fling) {
        dragBetween({150, 110}, {150, 340});
        stepSeconds(1);
    }
    EXPECT_THAT(shown(), ElementsAre(47, 48, 49));
    // Rows are 100 high and the view 250, so up to four rows can be partly in sight, and no more
    // cells than that are needed.
    EXPECT_LE(m_cellsMade.size(), 4u);

    m_table->scrollToCell(20);
    // Coming from the end of the list, cell 20 moves down just until it is whole, which puts it at
    // the top edge: 350 - 100 is 250.
    EXPECT_EQ(cornerOf(20), Vec2(100, 250));
    m_table->setVerticalFillOrder(FillOrder::BottomUp);
    EXPECT_THAT(shown(), ElementsAre(2, 1, 0));
    m_table->setDirection(ScrollDirection::Horizontal);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(cornerOf(2), Vec2(260, 100));
}

TEST_F(TableViewTest, ATapPicksACellAndADragDoesNot) {
    // The cell is 80 wide and ends at x 180, but the whole width of the table picks it.
    tapAt({290, 200});
    dragBetween({150, 300}, {290, 300});
    // A drag of 15 is already too long for a tap, so the cell is highlighted and let go without
    // being picked.
    dragBetween({150, 120}, {150, 135});
    EXPECT_THAT(m_events, ElementsAre("on1", "off1", "tap1", "on0", "off0", "on2", "off2"));

    m_events.clear();
    press({150, 300});
    m_items.resize(1);
    m_table->reloadData();
    lift({150, 300});
    tapAt({150, 120});
    EXPECT_THAT(m_events, ElementsAre("on0", "off0")) << "no tap on a cell that was replaced, nor below the last";
}

TEST_F(TableViewTest, KeepsItsPlaceAsTheDataChanges) {
    m_table->scrollToCell(11);
    m_items.resize(30);
    m_table->reloadData();
    // Scrolling from the start brings cell 11 up to the lower edge of the view. The reload keeps
    // the distance from the first cell, although the content is now 2000 shorter.
    EXPECT_EQ(cornerOf(11), Vec2(100, 100));
    EXPECT_THAT(shown(), ElementsAre(9, 10, 11, 12));

    m_items.erase(m_items.begin() + 10);
    m_table->removeCellAtIndex(10);
    // The cells keep their places while the items move up: the four indices from 9 on now show 9,
    // 11, 12 and 13.
    EXPECT_THAT(shown(), ElementsAre(9, 11, 12, 13));
    m_items.insert(m_items.begin() + 11, 77);
    m_table->insertCellAtIndex(11);
    m_items[9] = 88;
    m_table->updateCellAtIndex(9);
    EXPECT_THAT(shown(), ElementsAre(88, 11, 77, 12));

    m_items.resize(2);
    // The table still counts its old cells here and may scroll far past the two that are left, so
    // the reload has to bring it back to the top.
    m_table->scrollToCell(20);  // ahead of the reload
    m_table->reloadData();
    EXPECT_THAT(shown(), ElementsAre(0, 1));
    EXPECT_EQ(cornerOf(0), Vec2(100, 250));
    m_items.clear();
    m_table->reloadData();
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(TableViewTest, ASubclassMakesAGridByMeasuring) {
    struct Grid : TableView {
        using TableView::TableView;
        Arrangement measureCells() override {
            Arrangement grid{{}, {480, 360}};
            // Two columns, with rows counted down from the top. i / 2 is a whole-number division:
            // for 5 it gives 2, so the cell lies at (240, 90).
            for (int i = 0; i < 7; ++i) grid.places.emplace_back(i % 2 * 240, 270 - i / 2 * 90, 240, 90);
            return grid;
        }
    };
    m_table = put(create<Grid>(this, Size(480, 180)), {400, 0});
    m_table->setDelegate(this);
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4, 5));
    m_table->setContentOffset({0, -90});
    EXPECT_THAT(shown(), ElementsAre(2, 3, 4, 5, 6));
    // With the offset at -90 the touch is at (300, 130) in the content, inside cell 5.
    tapAt({700, 40});
    EXPECT_THAT(m_events, ElementsAre("on5", "off5", "tap5"));
}

}  // namespace
}  // namespace qan::test
