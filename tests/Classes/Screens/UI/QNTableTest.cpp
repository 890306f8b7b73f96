/*
 * Checks a table that makes few rows and fills them again and again, as a plain list, as a grid
 * with free and locked places, and as pages. The fixture's rows() yields the description the table
 * works from, whose callbacks read m_count and write m_made, m_fills and m_taps. A test that
 * changes m_count calls reloadData() afterwards, so that the table takes up the new count. Places
 * are looked at through rowAt(), lookAt() and highlights(), which find nothing where the table
 * holds no cell.
 */
#include "UI/QNTable.h"

#include "Resources/AssetLoader.h"
#include "Widgets/VQXRadioList.h"
#include "core/Clock.h"
#include "scene/Sprite.h"
#include "support/WidgetTest.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A row that counts how often rows are made and filled.
struct CountedRow : Node {
    // Counts through a reference to the fixture's m_made, so reusing a row leaves the number as it
    // is.
    CountedRow(int& made) {
        ++made;
        setSize({100, 100});
    }
    // The index last filled in, or -1 before the first fill.
    int shows = -1;
};

class Table : public WidgetTest {
protected:
    Table() { AssetLoader::install(); }

    QNRows<CountedRow> rows(Size cellSize) {
        return {
            .cellSize = cellSize,
            .count = [this] { return m_count; },
            .make = [this] { return create<CountedRow>(m_made); },
            .fill =
                [this](CountedRow& row, int index) {
                    row.shows = index;
                    ++m_fills;
                },
            .onTap =
                [this](int index) {
                    // Copies the selection at the moment of the tap, which shows that the choice
                    // is applied before the callback runs. m_table must already point to the
                    // tapped table.
                    m_taps.push_back({index, m_table->selection()});
                },
        };
    }
    QNTable* putTable(Size view, const QNRows<CountedRow>& rows, Vec2 position = {}) {
        return m_table = put(create<QNTable>(view, rows), position);
    }
    /// The picture of a place that holds no row, or "" when it shows none.
    std::string lookAt(int index) const {
        const TableCell* cell = m_table->cellAtIndex(index);
        for (const auto& child : cell ? cell->children() : std::vector<RefPtr<Node>>{}) {
            const auto* sprite = dynamic_cast<Sprite*>(child.get());
            // A cell may keep a hidden picture from an earlier use, which must not count as its
            // look.
            if (!sprite || !sprite->isVisible()) continue;
            for (const char* picture : {"pet_btn2.png", "pet_itemslotlocked.png"}) {
                // Pictures are told apart by their frame, so a fresh sprite of each candidate
                // serves for comparison.
                if (sprite->frame() == create<Sprite>(picture)->frame()) return picture;
            }
        }
        return "";
    }
    bool highlights(int index) const {
        const TableCell* cell = m_table->cellAtIndex(index);
        return cell && std::ranges::any_of(cell->children(), [](const RefPtr<Node>& child) {
                   return child->tag() == kHighlightTag && child->isVisible();
               });
    }
    static Node* highlight() {
        auto* mark = create<Node>();
        mark->setTag(kHighlightTag);
        return mark;
    }

    struct Tap {
        int index;
        std::vector<int> selection;
        bool operator==(const Tap&) const = default;
    };

    static constexpr int kHighlightTag = 99;
    int m_count = 20;
    int m_made = 0;
    int m_fills = 0;
    std::vector<Tap> m_taps;
    QNTable* m_table = nullptr;
};

TEST_F(Table, ReloadsAndScrollingFillTheRowsThatWereMadeOnce) {
    putTable({300, 400}, rows({300, 100}));
    render();
    // Four rows of 100 fill the view of 400, and one more is allowed.
    const int inSight = m_made;
    EXPECT_GE(inSight, 4);
    EXPECT_LE(inSight, 5);

    for (int reload = 0; reload < 3; ++reload) m_table->reloadData();
    m_count = 3;
    m_table->reloadData();
    m_count = 20;
    m_table->reloadData();
    dragBetween({150, 100}, {150, 500}, 20);
    stepSeconds(2);
    EXPECT_EQ(m_made, inSight);
    // If a reload fills the rows in sight once, four rows give 4 + 3 x 4 + 3 + 4 = 23 fills, short
    // of the 25 needed here, so scrolling must fill rows too.
    EXPECT_GT(m_fills, 6 * inSight);
    EXPECT_EQ(m_table->rowAt<CountedRow>(m_table->cellCount() - 1), nullptr) << "not scrolled";
    for (int index = 0; index < 20; ++index) {
        // Rows out of sight give null and are passed over. A row that was reused without being
        // filled again would show its old index.
        if (auto* row = m_table->rowAt<CountedRow>(index)) {
            EXPECT_EQ(row->shows, index);
        }
    }
}

// None reports taps but keeps no selection, One moves the selection to the tapped row, and Many
// toggles the row, so taps on 0, 2 and 0 leave {2}.
TEST_F(Table, ATapSelectsByTheChoiceAndADragSelectsNothing) {
    struct Case {
        QNChoice choice;
        std::vector<Tap> taps;
    };
    // Rows 0 to 3 from the top: a tap at y = 350 hits row 0, 250 row 1, 150 row 2.
    for (const auto& [choice, taps] : {
             Case{QNChoice::None, {{0, {}}, {2, {}}, {0, {}}}},
             Case{QNChoice::One, {{0, {0}}, {2, {2}}, {0, {0}}}},
             Case{QNChoice::Many, {{0, {0}}, {2, {0, 2}}, {0, {2}}}},
         }) {
        m_taps.clear();
        auto table = rows({300, 100});
        table.choice = choice;
        table.highlight = highlight;
        putTable({300, 400}, table);
        for (float y : {350, 150, 350}) tapAt({150, y});
        // Past the top, from which the list springs back.
        dragBetween({150, 250}, {150, 180});
        stepSeconds(1);
        EXPECT_EQ(m_taps, taps) << static_cast<int>(choice);
        EXPECT_EQ(highlights(0), choice == QNChoice::One);
        EXPECT_EQ(highlights(2), choice == QNChoice::Many);
        EXPECT_FALSE(highlights(1)) << "the drag began on it";
        // The next table is put in the same place, so this one leaves the stage before it can
        // catch the taps.
        m_table->removeFromParent();
    }

    putTable({300, 400}, rows({300, 100}));
    // Index 25 does not exist among 20 rows and is dropped at once; 19 goes with the reload that
    // leaves ten rows.
    m_table->setSelection({1, 19, 25});
    EXPECT_THAT(m_table->selection(), ElementsAre(1, 19));
    m_count = 10;
    m_table->reloadData();
    EXPECT_THAT(m_table->selection(), ElementsAre(1));
}

// A page holds 3 x 4 = 12 places, so 25 items make pages of 12, 12 and 1, and item 24 stands alone
// at the top left of page 2.
TEST_F(Table, PagesTurnOnAQuickSwipeUnderTheirIndicatorAndReuseTheirRows) {
    Clock::sharedInstance().freeze(5'000'000);
    m_count = 25;
    auto paged = rows({100, 100});
    paged.pages = QNPages{.indicator = [](int pages) { return create<VQXRadioList>(pages); }, .indicatorSpace = 5};
    // Three rows of four places, each 110 x 110.
    putTable({440, 330}, paged, {0, 100});
    render();
    const VQXRadioList* dots = nullptr;
    for (const auto& child : m_table->container()->children()) {
        if (auto* list = dynamic_cast<VQXRadioList*>(child.get())) dots = list;
    }
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(m_table->pageCount(), 3);
    EXPECT_EQ(m_table->size().height, 330 + 5 + dots->size().height) << "it grows by the dots";
    // The table stands at y = 100, and the dots with their gap of 5 lie beneath the pages, so the
    // pages begin this high.
    const float pagesBottom = 100 + 5 + dots->size().height;

    const auto swipe = [](float distance, int frames) {
        dragBetween({270, 300}, {270 + distance, 300}, frames);
        stepSeconds(0.5f);
    };
    // 60 points to the right has no page to turn to. 200 points in forty frames is slow, and short
    // of half the width, 220, so the page springs back.
    swipe(60, 6);
    swipe(-200, 40);
    EXPECT_EQ(m_table->currentPage(), 0) << "a swipe before the first, and a slow one";
    swipe(-60, 6);
    EXPECT_EQ(m_table->currentPage(), 1);
    EXPECT_TRUE(dots->isOn(1));
    // The first of these two swipes turns from page 1 to page 2, and the second finds no further
    // page.
    swipe(-60, 6);
    swipe(-60, 6);
    EXPECT_EQ(m_table->currentPage(), 2);
    EXPECT_TRUE(dots->isOn(2));
    EXPECT_EQ(dots->worldBox().center().x, 220);
    ASSERT_NE(m_table->rowAt(24), nullptr);
    // The top line of places begins at 220, and a row of 100 is centred in its place of 110, hence
    // 5 from the left and 225 from the bottom.
    EXPECT_EQ(m_table->rowAt(24)->worldBox().origin, Vec2(5, pagesBottom + 225));
    EXPECT_EQ(m_table->rowAt(23), nullptr);
    EXPECT_LE(m_made, 24) << "the cells of two pages at most";

    // The first point is the middle of item 24 and the second lies in the empty place beside it.
    // The third, at x = 108, is within the place of item 24 but past the row's edge at 105.
    for (Vec2 point : {Vec2(55, pagesBottom + 275), Vec2(165, pagesBottom + 275), Vec2(108, pagesBottom + 275)}) {
        tapAt(point);
    }
    EXPECT_THAT(m_taps, ElementsAre(Tap{24, {}}));
    m_count = 5;
    // Five items fit on one page, so the table cannot stay on page 2.
    m_table->reloadData();
    EXPECT_EQ(m_table->currentPage(), 0);
}

TEST_F(Table, APageMarkedForReloadingIsFilledAgainOnlyWhereItIsSeen) {
    m_count = 25;
    std::vector<std::pair<int, int>> turns;
    auto paged = rows({100, 100});
    paged.pages = QNPages{.indicator = nullptr, .rows = 2, .columns = 3, .turned = [&](int page, int before) {
                              turns.emplace_back(page, before);
                          }};
    putTable({440, 330}, paged);
    // The view has room for twelve places, but the given grid of six wins: 25 items make four full
    // pages and one more.
    EXPECT_EQ(m_table->pageCount(), 5) << "a grid of two rows of three, as it was given";
    const int made = m_made;
    m_fills = 0;

    m_table->reloadPage(2);
    EXPECT_EQ(m_fills, 0) << "a page out of sight is filled when it comes into sight";
    m_table->reloadPage(0);
    EXPECT_EQ(m_fills, 6);
    m_table->showPage(2);
    EXPECT_EQ(m_table->rowAt<CountedRow>(12)->shows, 12);
    EXPECT_EQ(m_table->rowAt<CountedRow>(3), nullptr);
    EXPECT_EQ(m_made, made) << "and with the rows that it has";
    m_table->showPage(2);
    // The first page is reported with -1 for the one before, and asking for the page that is
    // already shown reports nothing.
    EXPECT_THAT(turns, ElementsAre(std::pair(0, -1), std::pair(2, 0)));
}

// Places 0 to 2 hold rows, 3 to 5 are free and 6 to 9 locked, with four places to a line of 100
// points. A tap on a free place reaches neither callback, and one on a locked place goes to
// onTapLocked.
TEST_F(Table, PlacesPastTheRowsAreFreeUpToTheCapacityAndThenLocked) {
    m_count = 3;
    int open = 6;
    std::vector<int> lockedTaps;
    auto grid = rows({100, 100});
    grid.columns = 4;
    grid.places = {
        .open = [&] { return open; },
        .all = [] { return 10; },
        .freeLook = "pet_btn2.png",
        .lockedLook = "pet_itemslotlocked.png",
        .onTapLocked = [&](int index) { lockedTaps.push_back(index); },
    };
    grid.highlight = highlight;
    putTable({400, 300}, grid);
    render();
    EXPECT_EQ(m_table->placeCount(), 10);
    EXPECT_NE(m_table->rowAt(2), nullptr);
    EXPECT_EQ(lookAt(2), "");
    EXPECT_EQ(m_table->rowAt(3), nullptr);
    EXPECT_EQ(lookAt(5), "pet_btn2.png");
    EXPECT_EQ(lookAt(6), "pet_itemslotlocked.png");

    // Place 5 is in the middle row, place 8 in the last, at the left.
    tapAt({150, 150});
    tapAt({50, 50});
    EXPECT_THAT(m_taps, IsEmpty());
    EXPECT_THAT(lockedTaps, ElementsAre(8));
    // A selection may name places that hold no row, and these are highlighted too.
    m_table->setSelection({6, 7, 8});
    EXPECT_TRUE(highlights(6) && highlights(8) && !highlights(5));

    // open is captured by reference, so the reload finds eight open places: 6 turns from locked to
    // a row, and 7 from locked to free.
    open = 8;
    m_count = 7;
    m_table->reloadData();
    EXPECT_NE(m_table->rowAt(6), nullptr) << "a row in what was a locked place";
    EXPECT_EQ(lookAt(6), "");
    EXPECT_EQ(lookAt(7), "pet_btn2.png");
    EXPECT_TRUE(highlights(6)) << "the selection outlasts a reload";
}

TEST_F(Table, TheEmptyLookShowsOnlyWhileThereAreNoRows) {
    m_count = 0;
    auto list = rows({300, 100});
    list.places.open = [] { return 2; };
    putTable({300, 400}, list, {100, 100});
    auto* none = create<Node>();
    none->setSize({100, 40});
    none->setAnchor({0.5f, 0.5f});
    m_table->showWhenEmpty(none);
    render();
    EXPECT_TRUE(none->isVisible()) << "free places are no rows";
    // The middle of the table is at (100 + 150, 100 + 200), and a node of 100 x 40 centred there
    // begins at (200, 280).
    EXPECT_EQ(none->worldBox(), Rect(200, 280, 100, 40));
    m_count = 1;
    m_table->reloadData();
    EXPECT_FALSE(none->isVisible());
    m_count = 0;
    m_table->reloadData();
    EXPECT_TRUE(none->isVisible());
}

}  // namespace
}  // namespace qan::test
