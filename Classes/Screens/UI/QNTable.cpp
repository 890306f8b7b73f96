#include "UI/QNTable.h"

namespace qan {
namespace {

Node* rowIn(const TableCell* cell) {
    return cell && !cell->children().empty() ? cell->children().front().get() : nullptr;
}

}  // namespace

bool QNTable::init() {
    setDelegate(this);
    setDirection(m_rows.direction);
    return VQXTableView::init();
}

Node* QNTable::findRow(int index) const {
    return rowIn(cellAtIndex(index));
}

Node* QNTable::makeRow() const {
    if (m_rows.make) return m_rows.make();
    Node* row = create<Node>();
    row->setSize(m_rows.cellSize);
    return row;
}

TableView::Arrangement QNTable::measureCells() {
    if (m_rows.columns <= 1 || direction() == ScrollDirection::Horizontal) return VQXTableView::measureCells();
    return arrangeGrid(numberOfCellsInTableView(*this), m_rows.columns, m_rows.cellSize);
}

TableCell* QNTable::tableCellAtIndex(TableView&, int index) {
    auto* cell = reuseOrCreateCell<TableCell>();
    cell->setSize(m_rows.cellSize);
    Node* row = rowIn(cell) ? rowIn(cell) : cell->addChild(makeRow());
    if (!row) return nullptr;
    if (!m_rows.make) row->removeAllChildren();
    m_rows.fill(*row, index);
    return cell;
}

void QNTable::tableCellTouched(TableView&, TableCell& cell) {
    // The data may have shrunk while the finger was down.
    if (m_rows.tap && cell.index() < numberOfCellsInTableView(*this)) m_rows.tap(cell.index());
}

}  // namespace qan
