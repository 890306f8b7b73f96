/*
 * Announces a removal to the delegate while the cell is still there, and works out the places of a
 * grid of equal cells.
 */
#include "Widgets/VQXTableView.h"

#include <algorithm>

namespace qan {

void VQXTableView::removeCellAtIndex(int index) {
    if (index < 0 || index >= cellCount()) return;
    if (auto* told = dynamic_cast<VQXTableViewDelegate*>(delegate())) told->tableCellRemovedAtIndex(*this, index);
    TableView::removeCellAtIndex(index);
}

TableView::Arrangement VQXTableView::arrangeGrid(int count, int columns, Size cell) {
    columns = std::max(columns, 1);
    // Rounds up, so that a last row that is partly filled still counts: 5 cells in 2 columns give
    // 3 rows.
    const int rows = (std::max(count, 0) + columns - 1) / columns;
    Arrangement grid{{}, {cell.width * columns, cell.height * rows}};
    for (int index = 0; index < count; ++index) {
        // Rows are counted from the bottom here. With 5 cells in 2 columns, index 0 lands in
        // column 0 of row 2, the top one, and index 4 in column 0 of row 0.
        grid.places.emplace_back(cell.at({index % columns, rows - 1 - index / columns}), cell);
    }
    return grid;
}

}  // namespace qan
