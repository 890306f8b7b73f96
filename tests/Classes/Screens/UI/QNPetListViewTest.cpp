/*
 * Drives a carousel of one big cell followed by small ones through simulated touches, and checks
 * where its cells lie, which item is current and what it reports. The fixture is data source and
 * delegate at once: the list asks it for counts, sizes and cells, and reports back through
 * callbacks that write to m_events in order. A test opens a list, drags or taps, lets time pass so
 * that the list settles, then reads cells through look(). One step of the index is 128 points of
 * scrolling, the width of a small cell, and the content offset goes negative as the list advances.
 */
#include "UI/QNPetListView.h"

#include "support/Stage.h"
#include "support/WidgetTest.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kSmall = 128;
constexpr float kBig = 400;
constexpr Vec2 kCorner{24, 24};

/// A carousel of 900 x 580 at (24, 24) over the items 0 to count - 1, with small cells of 128 x 221 and a big one of
/// 400 x 568. A cell's tag is its item.
class QNPetListViewTest : public WidgetTest, public QNPetListDataSource, public QNPetListDelegate {
protected:
    // m_count is set before the list is built, so that the list finds the right number whenever it
    // first asks. The delegate comes last, so m_events holds nothing from the construction.
    void open(int count, int firstIndex = 0) {
        m_count = count;
        m_list = put(create<QNPetListView>(this, Size(900, 580), firstIndex), kCorner);
        m_list->setDelegate(this);
    }

    Size bigCellSizeForTable(QNPetListView&) override { return {kBig, 568}; }
    Size cellSizeForTable(QNPetListView&) override { return {kSmall, 221}; }
    int numberOfCellsInTableView(QNPetListView&) override { return m_count; }
    QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) override {
        auto* cell = view.reuseOrCreateCell<QNPetListViewCell>();
        // A reused cell still bears the tag of the item it showed before, so the tag is set on
        // each request.
        cell->setTag(index);
        return cell;
    }
    void tableCellTouched(QNPetListView&, QNPetListViewCell& cell) override {
        m_events.push_back("tap" + std::to_string(cell.tag()));
    }
    void onCurrentIndexChanged(int index) override { m_events.push_back("current" + std::to_string(index)); }
    void onStopScroll(int index) override { m_events.push_back("stop" + std::to_string(index)); }

    /// Where a cell's left edge is along the content, and how wide it is shown.
    std::pair<float, int> look(int index) const {
        const QNPetListViewCell* cell = m_list->cellAtIndex(index);
        if (!cell) return {-1, -1};
        return {cell->position().x, cell->showWidth()};
    }

    /// A drag with no speed, so that it comes to rest where the finger leaves it.
    void slide(float by, float atY = 100) {
        // 300 points in lies on the big cell of a list at rest, which spans 0 to 400 from the left
        // edge.
        const Vec2 start = kCorner + Vec2(300, atY);
        press(start);
        moveTo(start + Vec2(by, 0));
        lift(start + Vec2(by, 0));
    }

    int m_count = 0;
    QNPetListView* m_list = nullptr;
    std::vector<std::string> m_events;
};

TEST_F(QNPetListViewTest, TheBigCellHandsOverToTheNextAsTheFingerDrags) {
    open(10);
    EXPECT_EQ(look(0), std::pair(0.0f, 400)) << "the first cell is big from the start";
    EXPECT_EQ(look(1), std::pair(400.0f, 128)) << "and the next one small";
    EXPECT_EQ(look(2), std::pair(528.0f, 128));
    // Nine steps of 128 and a whole view of 900 make 2052, which lets the tenth cell scroll up to
    // the left edge.
    EXPECT_EQ(m_list->contentSize().width, 9 * kSmall + 900);

    const Vec2 start = kCorner + Vec2(300, 100);
    press(start);
    moveTo(start - Vec2(64, 0));
    // 64.5 points in, with the half point that leans the way of travel: just over half of the hand-over.
    EXPECT_EQ(look(0).second, 262);
    // 64.5 / 128 is 0.504 of the hand-over, and that part of 400 - 128 = 272 is 137.06: the big
    // cell shrinks to 262.94 and the next grows to 265.06. Shown widths are cut to whole numbers.
    // The two still add up to 528, so the third cell does not move.
    EXPECT_NEAR(look(1).first, 262.94f, 0.01f);
    EXPECT_EQ(look(1).second, 265);
    EXPECT_EQ(look(2), std::pair(528.0f, 128));
    EXPECT_EQ(m_list->currentIndex(), 1);
    lift(start - Vec2(64, 0));
}

TEST_F(QNPetListViewTest, ACarouselAtRestSnapsToTheNearestCellAndSaysWhich) {
    open(10);
    slide(-200);
    stepSeconds(1);
    EXPECT_EQ(m_list->contentOffset().x, -2 * kSmall) << "5/8 of the way to the third cell";
    EXPECT_EQ(look(2), std::pair(2 * kSmall, 400)) << "a card at rest is whole";
    EXPECT_EQ(look(3), std::pair(2 * kSmall + kBig, 128));

    m_list->setScrollToIndex(0);
    // Drops what the first slide and the jump back reported, so that the events below come from
    // one drag alone.
    m_events.clear();
    slide(-192);
    stepSeconds(1);
    EXPECT_EQ(m_list->contentOffset().x, -kSmall) << "half the way is not enough";
    // While the finger drags, 192.5 / 128 is just over 1.5, so item 2 is current; at rest 192 /
    // 128 is exactly 1.5, which falls back to item 1. The stop is reported before the change of
    // the current item.
    EXPECT_THAT(m_events, ElementsAre("current2", "stop1", "current1"));

    // 1650 points in three frames is more than the 8 x 128 = 1024 left between items 1 and 9, so
    // the list must also hold at its end.
    dragBetween(kCorner + Vec2(850, 100), kCorner + Vec2(-800, 100), 3);
    stepSeconds(2);
    EXPECT_EQ(m_list->contentOffset().x, -9 * kSmall) << "a fling ends on the last cell";
    EXPECT_EQ(m_events.back(), "stop9");
    EXPECT_EQ(look(9), std::pair(9 * kSmall, 400));
}

TEST_F(QNPetListViewTest, TapsPickCellsEvenWhileTheListIsHeldStill) {
    open(10, 3);
    EXPECT_EQ(look(3), std::pair(3 * kSmall, 400)) << "it starts on the given cell";
    EXPECT_EQ(m_list->contentOffset().x, -3 * kSmall);
    m_list->setStopScroll(true);
    // The slide starts on the big cell and the list does not move, so it yields the first of the
    // two "tap3" below.
    slide(-300);
    stepSeconds(1);
    EXPECT_EQ(m_list->contentOffset().x, -3 * kSmall);
    tapAt(kCorner + Vec2(200, 500));
    // 450 is past the big cell's 400, and 100 is within the small cells' height of 221, so this
    // hits item 4.
    tapAt(kCorner + Vec2(450, 100));
    EXPECT_THAT(m_events, ElementsAre("tap3", "tap3", "tap4")) << "a held list takes a drag for a tap";

    // Above the small cells, right of the big one, lies the side panel.
    press(kCorner + Vec2(600, 400));
    EXPECT_FALSE(m_list->isTouched());
    lift(kCorner + Vec2(600, 400));
}

TEST_F(QNPetListViewTest, TheSmallCellsGoRoundTheWholeListAndADragBackBringsTheOneBeforeToTheLeft) {
    open(4, 2);
    EXPECT_EQ(look(3), std::pair(2 * kSmall + kBig, 128));
    EXPECT_EQ(look(0), std::pair(2 * kSmall + kBig + kSmall, 128)) << "after the last";
    EXPECT_EQ(look(1), std::pair(2 * kSmall + kBig + 2 * kSmall, 128));
    // 400 + 2 x 128 + 10 is 666 from the left edge: ten points into the third small cell, which
    // after 3 and 0 is item 1.
    tapAt(kCorner + Vec2(kBig + 2 * kSmall + 10, 100));
    EXPECT_THAT(m_events, ElementsAre("tap1"));

    const Vec2 start = kCorner + Vec2(300, 100);
    press(start);
    moveTo(start + Vec2(64, 0));
    // Going back, item 1 leaves its place at the far right, 912, for the one at 1 x 128, while
    // item 0 stays at 784.
    EXPECT_EQ(look(1).first, kSmall) << "the one before the big cell comes in at the left";
    EXPECT_EQ(look(0).first, 2 * kSmall + kBig + kSmall);
    lift(start + Vec2(64, 0));
}

TEST_F(QNPetListViewTest, AReloadOfAShorterListEndsOnItsLastCell) {
    open(6);
    m_list->setScrollToIndex(5);
    m_count = 3;
    m_list->reloadData();
    EXPECT_EQ(m_list->firstIndex(), 2);
    EXPECT_EQ(m_list->contentOffset().x, -2 * kSmall);
    EXPECT_EQ(look(2), std::pair(2 * kSmall, 400));

    m_count = 0;
    m_list->reloadData();
    EXPECT_EQ(m_list->container()->children().size(), 0u);
    slide(-100);
    stepSeconds(1);
    EXPECT_THAT(m_events, testing::Contains("stop0").Times(0)) << "an empty list has nothing to stop on";
}

TEST_F(QNPetListViewTest, CellsWithoutASizeAreNotShown) {
    m_count = 4;
    // Leaves both size methods to the base class, so this source has a count and cells but gives
    // no sizes of its own.
    struct Even : QNPetListDataSource {
        int count = 4;
        int numberOfCellsInTableView(QNPetListView&) override { return count; }
        QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int) override {
            return view.reuseOrCreateCell<QNPetListViewCell>();
        }
    } zeroSized;
    auto* list = put(create<QNPetListView>(&zeroSized, Size(900, 580), 1), kCorner);
    slide(-50);
    stepSeconds(1);
    EXPECT_THAT(list->container()->children(), IsEmpty()) << "cells without a size are not shown";
}

}  // namespace
}  // namespace qan::test
