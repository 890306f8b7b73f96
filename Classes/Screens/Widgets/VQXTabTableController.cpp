/*
 * Translates a delegate's cells into the table's rows and pages. The table's callbacks ask the
 * delegate for counts, cells and the indicator, and pass taps and page changes on to it. In the
 * fixed type, `setTabInfo` may reserve more places than there are cells, and these are filled by a
 * separate delegate call.
 */
#include "Widgets/VQXTabTableController.h"

#include <algorithm>

namespace qan {

VQXTabTableController::VQXTabTableController(VQXTabTableControllerType type, Size size,
                                             VQXTabTableControllerDelegate* delegate)
    : QNTable(size, rowsOf(*this, size, delegate)), m_delegate(delegate), m_type(type) {}

// Runs while the base class is being constructed, when `m_delegate` is not yet set. What is needed
// at once, the cell size and indicator space, is therefore read from the parameter, while the
// lambdas hold the grid and look up its delegate when they are called.
QNRows<> VQXTabTableController::rowsOf(VQXTabTableController& grid, Size size,
                                       VQXTabTableControllerDelegate* delegate) {
    return {
        .cellSize = delegate ? delegate->cellSizeForTab() : size,
        .pages =
            QNPages{
                .indicator =
                    [&grid](int pages) { return grid.m_delegate ? grid.m_delegate->addTabIndicator(pages) : nullptr; },
                .indicatorSpace = delegate ? delegate->indicatorSpace() : 0,
                .turned =
                    [&grid](int page, int before) {
                        if (grid.m_delegate) grid.m_delegate->onTabIndexChanged(page, before);
                    },
            },
        .count = [&grid] { return grid.cellCount(); },
        .fill = [&grid](Node& row, int index) { holdInRow(row, grid.makeCell(index)); },
        .onTap =
            [&grid](int index) {
                Node* cell = grid.getCellAtIdx(index);
                if (cell && grid.m_delegate) grid.m_delegate->onTabelCellClick(*cell, index);
            },
    };
}

void VQXTabTableController::setTabInfo(int pages, int rows, int columns) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    setPageGrid(rows, columns);
    // Uses the rows and columns after they are raised to at least 1: 2 pages of 3 rows and 4
    // columns make 24 places.
    m_places = std::max(pages, 0) * rows * columns;
    reloadData();
}

int VQXTabTableController::cellCount() const {
    const int count = m_delegate ? m_delegate->numberOfCells() : 0;
    // With 24 places and 20 cells, the fixed type counts 24, and `makeCell` asks
    // `outOfCountCellAtIndex` for indexes 20 to 23. With 30 cells it counts 30, so none is cut
    // off.
    return m_type == VQXTabTableControllerType::Fixed ? std::max(count, m_places) : count;
}

Node* VQXTabTableController::makeCell(int index) const {
    if (!m_delegate) return nullptr;
    return index < m_delegate->numberOfCells() ? m_delegate->cellAtIndex(index)
                                               : m_delegate->outOfCountCellAtIndex(index);
}

Node* VQXTabTableController::getCellAtIdx(int index) const {
    const Node* row = rowAt(index);
    // A row can exist for another page too, hence the page check; a row whose cell was null has no
    // children.
    if (!row || row->children().empty() || pageOf(index) != currentPage()) return nullptr;
    return row->children().front();
}

}  // namespace qan
