#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Widgets/PageSwipe.h"
#include "Widgets/VQXTableView.h"

namespace qan {

class VQXRadioList;

/// What a tap on a row selects.
enum class QNChoice {
    None,
    One,   ///< the row tapped, and no other
    Many,  ///< a tap adds the row, and a second tap takes it out again
};

/// A dot for each page, the current one lit.
VQXRadioList* makePageDots(int pageCount);

/// Pages side by side in place of one long list, each a grid of as many cells as fit the view, which turn one at a
/// time on a quick swipe. The direction and the columns of the rows then do not count.
struct QNPages {
    /// What stands under the pages, the dots unless another is given; null for nothing. The table grows by it and the
    /// gap, and the pages move up.
    std::function<VQXRadioList*(int pageCount)> indicator = makePageDots;
    float indicatorSpace = 0;
    /// A page's grid; 0 for as many as fit.
    int rows = 0;
    int columns = 0;
    /// The page on screen has changed, from the one before, or from -1 when the first page is first shown.
    std::function<void(int page, int before)> turned{};
};

/// Places that hold no row: from the count up to `open` they are free, from there up to `all` they are locked.
struct QNPlaces {
    std::function<int()> open{};
    std::function<int()> all{};
    std::string freeLook{};
    std::string lockedLook{};
    std::function<void(int index)> onTapLocked{};
};

/// What a `QNTable` shows. A row is any node, centred in its cell.
template <std::derived_from<Node> Row = Node>
struct QNRows {
    Size cellSize{};
    /// More than one makes a vertical table a grid.
    int columns = 1;
    ScrollDirection direction = ScrollDirection::Vertical;
    std::optional<QNPages> pages{};
    std::function<int()> count{};
    QNPlaces places{};
    /// Makes a blank row, once for each cell, which is then filled again whenever the cell is reused. Without it a
    /// row is `create<Row>()`, or for a plain `Node` a holder as large as its cell that is emptied before each `fill`.
    std::function<Row*()> make{};
    std::function<void(Row& row, int index)> fill{};
    /// After the tap has changed the selection.
    std::function<void(int index)> onTap{};
    QNChoice choice = QNChoice::None;
    /// Made once for each cell, and laid over the rows that are selected.
    std::function<Node*()> highlight{};
};

/// Puts content that cannot be filled again into a plain `Node` row, with its box at the row's whatever its anchor.
/// Null content leaves the row empty.
Node* holdInRow(Node& row, Node* content);

/// A list, a strip, a grid or pages of a grid that are filled from functions. Call `reloadData` when the data has
/// changed: it makes no row anew, but fills those in sight again.
///
///     m_table = area->addChild(create<QNTable>(area->size(), QNRows<MailRow>{
///         .cellSize = {600, 90},
///         .count = [this] { return m_mails.size(); },
///         .fill = [this](MailRow& row, int index) { row.show(m_mails[index]); },
///         .onTap = [this](int index) { open(m_mails[index]); },
///         .choice = QNChoice::One,
///     }));
///     m_table->showWhenEmpty(create<TextLabel>(text("Mail.None"), 24));
class QNTable : private TableDataSource, private TableDelegate, public VQXTableView {
public:
    template <class Row>
    QNTable(Size viewSize, const QNRows<Row>& rows)
        : VQXTableView(this, viewSize), m_rows(withoutRowType(rows)), m_pageHeight(viewSize.height) {}

    /// Null for a row that is not in sight, and for a place that holds none.
    template <class Row = Node>
    Row* rowAt(int index) const {
        return dynamic_cast<Row*>(findRow(index));
    }
    /// The rows, and the free and locked places after them.
    int placeCount() const { return numberOfCells(); }

    bool isSelected(int index) const { return m_selected.contains(index); }
    /// In order.
    std::vector<int> selection() const { return {m_selected.begin(), m_selected.end()}; }
    /// Under `QNChoice::One` it replaces the selection, and otherwise adds to it.
    void select(int index);
    void deselect(int index);
    void setSelection(const std::vector<int>& indexes);
    void clearSelection() { setSelection({}); }

    /// Shown exactly while there are no rows. A look without a parent is put in the middle of the table.
    void showWhenEmpty(Node* look);

    int currentPage() const { return m_page; }
    /// The dots under the pages, or null.
    VQXRadioList* indicator() const;
    int pageCount() const;
    /// The page that holds a place; 0 without pages.
    int pageOf(int index) const;
    void showPage(int page, bool animate = false);
    /// Fills the rows of that page that are in sight again; those out of sight are filled as they come into it. So a
    /// page whose data has changed is drawn again once, when it is seen.
    void reloadPage(int page);

    bool init() override;
    void reloadData() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// For a face whose grid is given after it is made.
    void setPageGrid(int rows, int columns);
    /// For a face whose owner says how far the dots stand from the pages after it is made.
    void setIndicatorSpace(float space);
    /// For a face whose cells' size and columns are asked for as the table is measured.
    void setCells(Size cellSize, int columns);
    void didScroll() override;
    Arrangement measureCells() override;

private:
    template <class Row>
    static QNRows<> withoutRowType(const QNRows<Row>& rows) {
        QNRows<> plain{rows.cellSize, rows.columns, rows.direction, rows.pages, rows.count, rows.places, {}, {},
                       rows.onTap,    rows.choice,  rows.highlight};
        if (rows.make) {
            plain.make = rows.make;
        } else if constexpr (std::default_initializable<Row> && !std::same_as<Row, Node>) {
            plain.make = [] { return create<Row>(); };
        }
        plain.fill = [fill = rows.fill](Node& row, int index) {
            if (auto* typed = dynamic_cast<Row*>(&row); typed && fill) fill(*typed, index);
        };
        return plain;
    }

    int rowCount() const { return m_rows.count ? m_rows.count() : 0; }
    int openCount() const;
    int numberOfCells() const;
    /// How many cells a page holds across and down.
    Size pageGrid() const;
    Node* findRow(int index) const;
    void fillCell(TableCell& cell, int index);
    void markSelection(const std::set<int>& before);
    void layOutIndicator();
    /// The page whose dot a tap has hit, or -1.
    int dotAt(const Touch& touch) const;
    void showEmptyLook();

    int numberOfCellsInTableView(TableView&) override { return numberOfCells(); }
    Size cellSizeForTable(TableView&) override { return m_rows.cellSize; }
    TableCell* tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableCell& cell) override;

    QNRows<> m_rows;
    std::set<int> m_selected;
    RefPtr<Node> m_emptyLook;
    /// The height of the pages, without the indicator.
    float m_pageHeight;
    int m_page = 0;
    bool m_pageShown = false;
    RefPtr<VQXRadioList> m_indicator;
    PageSwipe m_swipe;
};

}  // namespace qan
