/*
 * Fills a scrolling table from what `m_rows` declares: counts, callbacks, looks and, if wanted,
 * pages. Indexes run through the rows first, then the free places up to `openCount`, then the
 * locked ones up to `numberOfCells`. `reloadData` settles the indicator, the height and the
 * selection before the base class lays out the cells by `measureCells`. Cells are filled by
 * `fillCell`, both when the view asks for one and when a selection or a page changes. Touches go
 * to the base first and then, in a table with pages, end in `showPage`.
 */
#include "UI/QNTable.h"

#include <algorithm>

#include "Widgets/VQXRadioList.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr int kHighlightZ = 1;
constexpr int kIndicatorZ = 1;
constexpr int kEmptyLookZ = 1;
constexpr float kTurnDuration = 0.2f;
/// How far from the dots a tap still hits them, and how far it may travel.
constexpr float kDotSlack = 12;

/// What one cell holds: each part is made the first time that the cell needs it, and kept while it is reused.
class QNTableCell : public TableCell {
public:
    // Like the two parts below, it is hidden rather than removed when the cell's next index has no
    // use for it.
    RefPtr<Node> row;
    RefPtr<Sprite> look;
    RefPtr<Node> highlight;
};

/// Where a node goes for its box to be centred in an area of that size.
Vec2 centredIn(Size area, const Node& node) {
    // In an area of 100 by 100, a node of 40 by 20 has its corner at (30, 40). Anchored at its
    // middle it is placed at (50, 50); one that ignores its anchor is placed at the corner itself.
    const Vec2 corner = (area.center() - node.size().center());
    return node.ignoresAnchor() ? corner : corner + node.size().at(node.anchor());
}

}  // namespace

VQXRadioList* makePageDots(int pageCount) {
    return create<VQXRadioList>(pageCount);
}

Node* holdInRow(Node& row, Node* content) {
    if (!content) return nullptr;
    // Brings the content's lower left corner to the row's origin, whatever its anchor: 40 by 20
    // anchored at the middle goes to (20, 10).
    content->setPosition(content->ignoresAnchor() ? Vec2() : content->size().at(content->anchor()));
    return row.addChild(content);
}

bool QNTable::init() {
    setDelegate(this);
    // Pages turn sideways, so a declared direction counts only without them.
    setDirection(m_rows.pages ? ScrollDirection::Horizontal : m_rows.direction);
    return VQXTableView::init();
}

// Without a count of open places no place is locked. With 3 rows, 5 open and 8 in all, indexes 0
// to 2 are rows, 3 and 4 are free, and 5 to 7 are locked.
int QNTable::openCount() const {
    return m_rows.places.open ? std::max(m_rows.places.open(), rowCount()) : numberOfCells();
}

// The largest of the counts wins, so a row is never cut off by a smaller number of places.
int QNTable::numberOfCells() const {
    int count = rowCount();
    if (m_rows.places.open) count = std::max(count, m_rows.places.open());
    if (m_rows.places.all) count = std::max(count, m_rows.places.all());
    return count;
}

Size QNTable::pageGrid() const {
    // As many whole cells as fit, but at least one, since the grid is divided by: a side of 640
    // holds 4 cells of 150, and a side of 100 still holds 1.
    const auto fit = [](float side, float cell) { return cell > 0 ? std::max(std::floor(side / cell), 1.0f) : 1.0f; };
    const QNPages& pages = *m_rows.pages;
    // A declared number goes before the fitted one. The height is that of the pages alone, as
    // `size()` includes the indicator's strip.
    return {pages.columns > 0 ? static_cast<float>(pages.columns) : fit(size().width, m_rows.cellSize.width),
            pages.rows > 0 ? static_cast<float>(pages.rows) : fit(m_pageHeight, m_rows.cellSize.height)};
}

int QNTable::pageCount() const {
    if (!m_rows.pages) return 1;
    const Size grid = pageGrid();
    const int perPage = static_cast<int>(grid.width * grid.height);
    const int cells = numberOfCells();
    // Rounds up: at 8 to a page, 16 cells take 2 pages and 17 take 3. An empty table has 0 pages,
    // which callers must allow for.
    return cells > 0 ? (cells - 1) / perPage + 1 : 0;
}

TableView::Arrangement QNTable::measureCells() {
    const int cells = numberOfCells();
    if (m_rows.pages) {
        // Each cell is centred in an equal share of its page; the indicator, if any, is under the pages.
        const Size grid = pageGrid();
        const int columns = static_cast<int>(grid.width);
        const int perPage = columns * static_cast<int>(grid.height);
        const Size share{size().width / grid.width, m_pageHeight / grid.height};
        const Vec2 inShare = share.center() - m_rows.cellSize.center();
        const float strip = size().height - m_pageHeight;
        Arrangement pages{{}, {size().width * static_cast<float>(pageCount()), size().height}};
        for (int index = 0; index < cells; ++index) {
            const int page = index / perPage;
            const int place = index % perPage;
            // The y axis points up, so rows are counted down from the top of the page. With 4
            // columns, 2 rows, a width of 640, pages 200 high and a strip of 30, index 13 is place
            // 5 of page 1, in the second column and second row, with its corner at (800, 30).
            const Vec2 corner{
                size().width * static_cast<float>(page) + share.width * static_cast<float>(place % columns),
                strip + m_pageHeight - share.height * static_cast<float>(place / columns + 1)};
            pages.places.emplace_back(corner + inShare, m_rows.cellSize);
        }
        return pages;
    }
    // Declared columns count only in a vertical list; a horizontal one keeps the base's
    // arrangement.
    if (m_rows.columns <= 1 || direction() == ScrollDirection::Horizontal) return VQXTableView::measureCells();
    return arrangeGrid(cells, m_rows.columns, m_rows.cellSize);
}

void QNTable::reloadData() {
    if (m_rows.pages && m_rows.pages->indicator) {
        const int pages = pageCount();
        // Remade only when the number of pages has changed.
        if (!m_indicator || m_indicator->count() != pages) {
            if (m_indicator) m_indicator->removeFromParent();
            m_indicator = m_rows.pages->indicator(pages);
            if (m_indicator) container()->addChild(m_indicator, kIndicatorZ);
        }
        const float strip = m_indicator ? m_rows.pages->indicatorSpace + m_indicator->size().height : 0;
        // Worked out from `m_pageHeight`, which stays as it is, so repeated reloads do not make
        // the table grow. It must come before the base's reload, because `measureCells` takes the
        // strip from the table's height.
        if (size().height != m_pageHeight + strip) setSize({size().width, m_pageHeight + strip});
    }
    const int cells = numberOfCells();
    // Drops indexes past the new end first, so that no cell is filled from a stale selection.
    std::erase_if(m_selected, [cells](int index) { return index >= cells; });
    VQXTableView::reloadData();
    // Brings the table back when its page has gone: from page 2, with two pages left, to page 1.
    if (m_rows.pages) showPage(m_page);
    showEmptyLook();
}

Node* QNTable::findRow(int index) const {
    const auto* cell = cellAtIndex<QNTableCell>(index);
    // A reused cell may still hold the hidden row of an earlier index, so the index is tested as
    // well.
    return cell && index < rowCount() ? cell->row.get() : nullptr;
}

TableCell* QNTable::tableCellAtIndex(TableView&, int index) {
    // The table's own cells, whatever a face hands out as its cells.
    auto* cell = dynamic_cast<QNTableCell*>(TableView::dequeueCell());
    if (!cell) cell = create<QNTableCell>();
    cell->setSize(m_rows.cellSize);
    fillCell(*cell, index);
    return cell;
}

// The cell may come from another index with any of its parts already made. Each part is therefore
// made if needed, and then shown or hidden to suit this index.
void QNTable::fillCell(TableCell& tableCell, int index) {
    auto& cell = static_cast<QNTableCell&>(tableCell);
    const bool holdsRow = index < rowCount();
    if (holdsRow && !cell.row) {
        Node* row = m_rows.make ? m_rows.make() : create<Node>();
        if (!m_rows.make) row->setSize(m_rows.cellSize);
        cell.row = cell.addChild(row);
    }
    if (cell.row) {
        cell.row->setVisible(holdsRow);
        // A holder is for content that cannot be filled again.
        if (holdsRow && !m_rows.make) cell.row->removeAllChildren();
        if (holdsRow) m_rows.fill(*cell.row, index);
        // Centred after the filling, which may have changed the row's size.
        cell.row->setPosition(centredIn(m_rows.cellSize, *cell.row));
    }

    // A row has no look of its own, and an empty name hides the sprite that an earlier place left
    // in the cell.
    const std::string& look = holdsRow ? "" : index < openCount() ? m_rows.places.freeLook : m_rows.places.lockedLook;
    if (!look.empty() && !cell.look) {
        cell.look = cell.addChild(create<Sprite>(look));
    } else if (!look.empty()) {
        cell.look->setFrame(look);
    }
    if (cell.look) {
        cell.look->setVisible(!look.empty());
        cell.look->setPosition(centredIn(m_rows.cellSize, *cell.look));
    }

    const bool selected = isSelected(index);
    if (selected && !cell.highlight && m_rows.highlight)
        cell.highlight = cell.addChild(m_rows.highlight(), kHighlightZ);
    if (cell.highlight) {
        cell.highlight->setVisible(selected);
        cell.highlight->setPosition(centredIn(m_rows.cellSize, *cell.highlight));
    }
}

void QNTable::tableCellTouched(TableView&, TableCell& cell) {
    const int index = cell.index();
    // The data may have shrunk while the finger was down.
    if (index >= numberOfCells()) return;
    if (index >= rowCount()) {
        // Of the places without a row, only a locked one answers a tap.
        if (index >= openCount() && m_rows.places.onTapLocked) m_rows.places.onTapLocked(index);
        return;
    }
    // With many choices a second tap takes the row out again; with one choice it stays chosen.
    if (m_rows.choice == QNChoice::Many && isSelected(index)) {
        deselect(index);
    } else if (m_rows.choice != QNChoice::None) {
        select(index);
    }
    // Comes last, so that the callback finds the selection already changed.
    if (m_rows.onTap) m_rows.onTap(index);
}

void QNTable::select(int index) {
    if (index < 0 || index >= numberOfCells()) return;
    const std::set<int> before = m_selected;
    // Emptied first, so that the new index is the only one chosen. `markSelection` then refills
    // both the old cell and the new one.
    if (m_rows.choice == QNChoice::One) m_selected.clear();
    m_selected.insert(index);
    markSelection(before);
}

void QNTable::deselect(int index) {
    const std::set<int> before = m_selected;
    // Nothing is redrawn for an index that was not selected.
    if (m_selected.erase(index)) markSelection(before);
}

void QNTable::setSelection(const std::vector<int>& indexes) {
    const std::set<int> before = std::exchange(m_selected, {});
    for (int index : indexes) {
        // Indexes out of range are passed over, and the set folds duplicates into one.
        if (index >= 0 && index < numberOfCells()) m_selected.insert(index);
    }
    markSelection(before);
}

void QNTable::markSelection(const std::set<int>& before) {
    std::vector<int> changed;
    // Finds what entered or left the selection: from {1, 3} to {3, 5} it gives 1 and 5, and leaves
    // 3 alone. Both sets are sorted, as the algorithm requires.
    std::set_symmetric_difference(before.begin(), before.end(), m_selected.begin(), m_selected.end(),
                                  std::back_inserter(changed));
    for (int index : changed) {
        // An index without a cell at present is skipped; it gets its highlight when a cell is
        // filled for it.
        if (auto* cell = cellAtIndex(index)) fillCell(*cell, index);
    }
}

void QNTable::showWhenEmpty(Node* look) {
    if (m_emptyLook && m_emptyLook->parent() == this) removeChild(m_emptyLook);
    m_emptyLook = look;
    // A look that already has a parent stays where it is and is only shown and hidden. For the
    // same reason, one that lies elsewhere is not removed when another takes over.
    if (look && !look->parent()) {
        addChild(look, kEmptyLookZ);
        look->setPosition(centredIn(size(), *look));
    }
    showEmptyLook();
}

void QNTable::showEmptyLook() {
    if (m_emptyLook) m_emptyLook->setVisible(rowCount() == 0);
}

void QNTable::showPage(int page, bool animate) {
    if (!m_rows.pages) return;
    // Until a page has been shown, -1 stands for the one before, so that page 0 is also reported
    // the first time.
    const int before = m_pageShown ? m_page : -1;
    // The inner `max` keeps the upper bound from falling below 0 in an empty table, as `clamp`
    // needs its bounds in order.
    m_page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    if (m_indicator) m_indicator->setSelected(m_page);
    // Scrolls even if the page is the same, which brings a half-dragged page back to rest. Page 2
    // at a width of 640 lies at -1280.
    animateContentOffset({-size().width * static_cast<float>(m_page), 0}, animate ? kTurnDuration : 0);
    // A list with no page has none to show.
    if (pageCount() == 0 || m_page == before) return;
    m_pageShown = true;
    if (m_rows.pages->turned) m_rows.pages->turned(m_page, before);
}

int QNTable::pageOf(int index) const {
    if (!m_rows.pages) return 0;
    const Size grid = pageGrid();
    return index / static_cast<int>(grid.width * grid.height);
}

void QNTable::reloadPage(int page) {
    // Refills the cells that exist without arranging them anew, so it suits a change of content,
    // not of count.
    for (int index = 0; index < numberOfCells(); ++index) {
        auto* cell = pageOf(index) == page ? cellAtIndex(index) : nullptr;
        if (cell) fillCell(*cell, index);
    }
}

// A 0 for either lets `pageGrid` fit that side to the cell size. The cells are not moved until
// they are measured again.
void QNTable::setPageGrid(int rows, int columns) {
    if (!m_rows.pages) return;
    m_rows.pages->rows = rows;
    m_rows.pages->columns = columns;
}

void QNTable::setIndicatorSpace(float space) {
    if (m_rows.pages) m_rows.pages->indicatorSpace = space;
}

void QNTable::setCells(Size cellSize, int columns) {
    m_rows.cellSize = cellSize;
    m_rows.columns = std::max(columns, 1);
}

void QNTable::didScroll() {
    VQXTableView::didScroll();
    layOutIndicator();
}

// At an offset of -640 the indicator is moved 640 to the right within the content, and so stands
// still in the view.
void QNTable::layOutIndicator() {
    // It is carried by the content, which the view clips, and kept still under the pages.
    if (m_indicator)
        m_indicator->setPosition(Vec2((size().width - m_indicator->size().width) / 2, 0) - contentOffset());
}

bool QNTable::onTouchBegan(const Touch& touch) {
    if (!VQXTableView::onTouchBegan(touch)) return false;
    // Started only for a touch that the base has accepted.
    m_swipe.begin();
    return true;
}

void QNTable::onTouchMoved(const Touch& touch) {
    VQXTableView::onTouchMoved(touch);
    m_swipe.move();
}

void QNTable::onTouchEnded(const Touch& touch) {
    // A tap may close what holds the table.
    const RefPtr<QNTable> keep(this);
    VQXTableView::onTouchEnded(touch);
    if (!m_rows.pages) return;
    const Vec2 travel = toLocal(touch.location) - toLocal(touch.start);
    // A tap on the dots is looked for first, so it is not judged as a swipe.
    if (const int dot = dotAt(touch); dot >= 0) return showPage(dot, true);
    // How far the content lies from its page's place of rest: on page 1, at a width of 640 and an
    // offset of -700, it is -60, a pull towards the next page.
    const float pull = contentOffset().x + size().width * static_cast<float>(m_page);
    showPage(m_swipe.pageAfter(m_page, pageCount(), travel, pull, size().width), true);
}

VQXRadioList* QNTable::indicator() const {
    return m_indicator.get();
}

// Gives -1 when there is no indicator, when the finger has travelled too far for a tap, or when it
// is off the row.
int QNTable::dotAt(const Touch& touch) const {
    // A tap on the row of dots, or just above or below it, turns to the page of the nearest dot.
    if (!m_indicator || (touch.location - touch.start).length() > kDotSlack) return -1;
    const Rect row = m_indicator->worldBox();
    const bool onRow = touch.location.x >= row.minX() - kDotSlack && touch.location.x <= row.maxX() + kDotSlack &&
                       std::abs(touch.location.y - row.center().y) <= row.size.height / 2 + kDotSlack;
    if (!onRow) return -1;
    int nearest = -1;
    float distance = 0;
    const auto& dots = m_indicator->children();
    for (size_t index = 0; index < dots.size(); ++index) {
        // Only the distance sideways counts; between two equally near dots the earlier one wins.
        const float away = std::abs(dots[index]->worldBox().center().x - touch.location.x);
        if (nearest < 0 || away < distance) {
            nearest = static_cast<int>(index);
            distance = away;
        }
    }
    return nearest;
}

void QNTable::onTouchCancelled(const Touch& touch) {
    VQXTableView::onTouchCancelled(touch);
    // A cancelled touch turns no page: the table goes back to the one it was on.
    showPage(m_page, true);
}

}  // namespace qan
