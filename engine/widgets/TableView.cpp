/*
 * Lays out the cells of a data source along one axis and keeps nodes for those that touch the
 * view. Measuring fills the places and the content size; each change of offset then recycles the
 * cells that left and asks for those that came in, which may take the recycled ones. Until the
 * first load the table measures but shows nothing. Touches go through the scroll view first, and a
 * cell stays highlighted until the finger lifts, strays or scrolls.
 */
#include "widgets/TableView.h"

#include <algorithm>

#include "widgets/HitTest.h"

namespace qan {
namespace {

/// A finger that strays this far in any direction is no longer tapping a cell.
constexpr float kTapDistance = 20;

}  // namespace

TableView::TableView(TableDataSource* dataSource, Size viewSize) : ScrollView(viewSize), m_dataSource(dataSource) {}

bool TableView::init() {
    // The data source is already asked for its count and sizes here, but for no cells, since
    // nothing is loaded yet.
    rewind();
    return ScrollView::init();
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!m_loaded) reloadData();
}

void TableView::setDelegate(TableDelegate* delegate) {
    m_delegate = delegate;
    setScrollDelegate(delegate);
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction == this->direction()) return;
    ScrollView::setDirection(direction);
    rewind();
}

void TableView::setVerticalFillOrder(FillOrder order) {
    if (std::exchange(m_fillOrder, order) != order) rewind();
}

void TableView::setSize(Size viewSize) {
    const float growth = viewSize.height - size().height;
    ScrollView::setSize(viewSize);
    // Offsets count from the lower edge, so a top-down list must rise with the view to keep its
    // distance from the top: growing from 300 to 350 turns -200 into -150.
    if (startsAtTop()) container()->setY(contentOffset().y + growth);
    remeasureInPlace();
}

bool TableView::startsAtTop() const {
    return direction() == ScrollDirection::Vertical && m_fillOrder == FillOrder::TopDown;
}

TableView::Arrangement TableView::measureCells() {
    const bool horizontal = direction() == ScrollDirection::Horizontal;
    const int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(*this) : 0;
    std::vector<Rect> places;
    float length = 0;
    for (int index = 0; index < count; ++index) {
        const Size cell = m_dataSource->tableCellSizeForIndex(*this, index);
        places.push_back(horizontal ? Rect(length, 0, cell.width, size().height)
                                    : Rect(0, length, size().width, cell.height));
        length += horizontal ? cell.width : cell.height;
    }
    if (startsAtTop()) {
        // Places were stacked upwards from 0; this mirrors them. Cells 40 and 60 high give a
        // length of 100, so the first moves to 60 and the second to 0.
        for (Rect& place : places) place.origin.y = length - place.maxY();
    }
    return {std::move(places), horizontal ? Size(length, size().height) : Size(size().width, length)};
}

void TableView::measure() {
    Arrangement arrangement = measureCells();
    m_places = std::move(arrangement.places);
    setContentSize(arrangement.contentSize);
}

void TableView::rewind() {
    recycleAllCells();
    measure();
    // A bottom-up list longer than the view starts at 0, with its first cell at the lower edge.
    // One of 100 in a view of 300 starts at 200, against the top.
    startsAtTop() ? scrollToStart() : setContentOffset({0, maxOffset().y});
}

void TableView::remeasureInPlace() {
    const Size oldSize = contentSize();
    measure();
    // Holds the top edge still: when content grows from 500 to 560, an offset of -200 becomes
    // -260.
    if (startsAtTop()) container()->setY(contentOffset().y + oldSize.height - contentSize().height);
    // A motion under way was aimed at the old content.
    if (oldSize != contentSize()) setContentOffset(contentOffset());
    // Under a dragging finger the content may stay past its limits; it is brought back once the
    // finger lifts.
    if (!isDragging()) relocateContainer(false);
    refreshCells();
}

void TableView::reloadData() {
    recycleAllCells();
    // Must be set before measuring, because no cell is shown while it is false.
    m_loaded = true;
    remeasureInPlace();
}

void TableView::updateCellAtIndex(int index) {
    recycleCell(index);
    refreshCells();
}

void TableView::insertCellAtIndex(int index) {
    if (index < 0 || index > cellCount()) return;
    // The shown cells are renumbered first, so that each stays with its own item when the new
    // places are applied. An index equal to the count appends.
    shiftCells(index, 1);
    remeasureInPlace();
}

void TableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= cellCount()) return;
    recycleCell(index);
    // The removed cell is out of the map by now, so the one after it can take its index.
    shiftCells(index + 1, -1);
    remeasureInPlace();
}

void TableView::scrollToCell(int index) {
    if (index < 0 || index >= cellCount()) return;
    const Rect place = placeOfCell(index);
    Vec2 offset = contentOffset();
    if (direction() == ScrollDirection::Horizontal) {
        // The outer bound wins for a cell larger than the view: its left edge is shown here, its
        // top edge below. In a view 100 wide at offset 0, a cell from 120 to 180 gives -80.
        offset.x = std::max(std::min(offset.x, size().width - place.maxX()), -place.minX());
    } else {
        offset.y = std::min(std::max(offset.y, -place.minY()), size().height - place.maxY());
    }
    setContentOffset(offset);
}

TableCell* TableView::dequeueCell() {
    if (m_spare.empty()) return nullptr;
    TableCell* cell = m_spare.back();
    // Comes before the pop, which drops the spare list's reference to the cell.
    autorelease(cell);
    m_spare.pop_back();
    return cell;
}

void TableView::didScroll() {
    // Cells are brought up to date first, so that the delegate finds those of the new offset.
    refreshCells();
    ScrollView::didScroll();
}

void TableView::refreshCells() {
    if (!m_loaded) return;
    // The cell that is about to come in at the far edge counts, and the one that has just left at the near edge not.
    const Rect view{-contentOffset(), size()};
    const auto isInSight = [&](int index) {
        // Shown cells beyond the end of a list that has shrunk fail here and are recycled.
        if (index >= cellCount()) return false;
        if (m_keepsEveryCell) return true;
        const Rect place = placeOfCell(index);
        return direction() == ScrollDirection::Horizontal ? place.maxX() > view.minX() && place.minX() <= view.maxX()
                                                          : place.minY() < view.maxY() && place.maxY() >= view.minY();
    };
    // Recycling comes first, so that the cells that leave can be the ones that come.
    for (const auto& [index, cell] : std::map(m_shown)) {
        // The loop runs over a copy of the map, because recycling takes entries out of it. Cells
        // that stay are placed again, as their places may have changed.
        isInSight(index) ? cell->setPosition(placeOfCell(index).origin) : recycleCell(index);
    }
    for (int index = 0; index < cellCount(); ++index) {
        if (isInSight(index) && !m_shown.contains(index)) showCell(index);
    }
}

void TableView::showCell(int index) {
    // The data may have shrunk ahead of a reload.
    if (index >= m_dataSource->numberOfCellsInTableView(*this)) return;
    TableCell* cell = m_dataSource->tableCellAtIndex(*this, index);
    // An empty place is not recorded, so the data source is asked for it again at the next
    // refresh.
    if (!cell) return;
    cell->m_index = index;
    cell->setAnchor({});
    cell->setPosition(placeOfCell(index).origin);
    m_shown[index] = cell;
    m_mostShown = std::max(m_mostShown, std::ssize(m_shown));
    container()->addChild(cell);
}

void TableView::recycleCell(int index) {
    // The extracted entry keeps the cell alive to the end. The delegate is told while the cell
    // still has its index and its parent.
    const auto entry = m_shown.extract(index);
    if (!entry) return;
    TableCell* cell = entry.mapped();
    if (cell == m_touchedCell) releaseTouchedCell();
    if (m_delegate) m_delegate->tableCellWillRecycle(*this, *cell);
    cell->m_index = kNoCell;
    cell->removeFromParent();
    // A data source that never dequeues must not make the spares pile up. Counting the cells of the data instead
    // would drop spares when it shrinks, and the cells would be made anew when it grows again.
    if (std::ssize(m_spare) < m_mostShown) m_spare.emplace_back(cell);
}

// Goes from the last index down, since spares are taken from the back: cells 0, 1 and 2, if all
// are kept, come back in that same order.
void TableView::recycleAllCells() {
    while (!m_shown.empty()) recycleCell(m_shown.rbegin()->first);
}

void TableView::shiftCells(int firstIndex, int by) {
    // Rebuilds the map because the keys change: with 3, 4 and 5 shown, inserting at 4 leaves 3, 5
    // and 6, and the next refresh fills 4.
    for (const auto& [index, cell] : std::exchange(m_shown, {})) {
        if (index >= firstIndex) cell->m_index += by;
        m_shown[cell->m_index] = cell;
    }
}

int TableView::indexAt(Vec2 point) const {
    for (const auto& [index, cell] : m_shown) {
        if (placeOfCell(index).contains(point)) return index;
    }
    return kNoCell;
}

RefPtr<TableCell> TableView::releaseTouchedCell() {
    // Cleared before the delegate is told, so that one highlight ends once even if the delegate
    // calls back into the table.
    const RefPtr<TableCell> cell = std::exchange(m_touchedCell, nullptr);
    if (cell && m_delegate) m_delegate->tableCellUnhighlight(*this, *cell);
    return cell;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    m_touchedCell = cellAtIndex(indexAt(container()->toLocal(touch.location)));
    if (m_touchedCell && m_delegate) m_delegate->tableCellHighlight(*this, *m_touchedCell);
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // In a vertical list a travel of (0, 12) already scrolls and ends the tap, while (12, 0) still
    // counts as one.
    if (isDragging() || (touch.location - touch.start).length() > kTapDistance) releaseTouchedCell();
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // A drag has released the cell by now, so a cell found here was tapped. The reference holds it
    // even if the delegate reloads the table.
    const RefPtr<TableCell> cell = releaseTouchedCell();
    if (cell && m_delegate && isShownAt(*this, touch.location)) m_delegate->tableCellTouched(*this, *cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releaseTouchedCell();
}

}  // namespace qan
