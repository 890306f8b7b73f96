/*
 * Bridges a data source that hands out table cells to a table that fills rows of nodes. Each row
 * holds at most one such cell as its child; refilling a row moves its old cell to the spare list,
 * from which the data source may take it back through `dequeueCell`. Taps arrive as an index and
 * are passed to the delegate as the cell found in that row.
 */
#include "Widgets/VQXRowLineTableView.h"

#include <algorithm>

namespace qan {

VQXRowLineTableView::VQXRowLineTableView(VQXRowLineTableViewDataSource* dataSource, Size viewSize)
    : QNTable(viewSize,
              QNRows<Node>{.count = [this] { return m_gridSource ? m_gridSource->numberOfCellsInTableView(*this) : 0; },
                           .make = [] { return create<Node>(); },
                           .fill = [this](Node& row, int index) { fill(row, index); },
                           .onTap = [this](int index) { tapped(index); }}),
      m_gridSource(dataSource) {}

TableCell* VQXRowLineTableView::dequeueCell() {
    if (m_spareCells.empty()) return nullptr;
    TableCell* cell = m_spareCells.back().get();
    // This comes before `pop_back`, which drops the spare list's own reference to the cell.
    autorelease(cell);
    m_spareCells.pop_back();
    return cell;
}

void VQXRowLineTableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= cellCount()) return;
    if (m_gridDelegate) m_gridDelegate->tableCellRemovedAtIndex(*this, index);
    QNTable::removeCellAtIndex(index);
}

TableView::Arrangement VQXRowLineTableView::measureCells() {
    // The size and columns are set before the base class measures, so that the arrangement follows
    // the data source's present answers.
    if (m_gridSource) setCells(m_gridSource->cellSizeForTable(*this), m_gridSource->numberOfColumnsInRow(*this));
    return QNTable::measureCells();
}

int VQXRowLineTableView::indexAt(Vec2 point) const {
    // In a grid 300 wide, a tap at x = 340 is looked up at x = 300, and one at x = -5 at x = 0.
    const Size grid = container()->size();
    return QNTable::indexAt({std::clamp(point.x, 0.0f, grid.width), std::clamp(point.y, 0.0f, grid.height)});
}

TableCell* VQXRowLineTableView::cellIn(const Node& row) const {
    for (const auto& child : row.children()) {
        if (auto* cell = dynamic_cast<TableCell*>(child.get())) return cell;
    }
    return nullptr;
}

// The row gives back the cell that it held, for the data source to fill again.
void VQXRowLineTableView::fill(Node& row, int index) {
    if (TableCell* held = cellIn(row)) {
        // The spare list takes its reference before the row lets go of its children, which could
        // otherwise destroy the cell.
        m_spareCells.emplace_back(held);
        setIndexOf(*held, kNoCell);
    }
    row.removeAllChildren();
    if (!m_gridSource) return;
    // The data source may call `dequeueCell` in here, and the cell put aside just above is then
    // the first that it gets.
    TableCell* cell = m_gridSource->tableCellAtIndex(*this, index);
    if (!cell) return;
    // A data source may return a cell that it kept itself rather than dequeued. Left in the spare
    // list, that cell would be handed out a second time while on show.
    std::erase_if(m_spareCells, [cell](const RefPtr<TableCell>& spare) { return spare.get() == cell; });
    setIndexOf(*cell, index);
    // As in a table of the engine's, the cell's lower left corner is at its place's.
    row.setSize(m_gridSource->cellSizeForTable(*this));
    holdInRow(row, cell);
}

void VQXRowLineTableView::tapped(int index) {
    const Node* row = rowAt(index);
    TableCell* cell = row ? cellIn(*row) : nullptr;
    if (cell && m_gridDelegate) m_gridDelegate->tableCellTouched(*this, *cell);
}

}  // namespace qan
