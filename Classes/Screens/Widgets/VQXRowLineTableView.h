#pragma once

#include <vector>

#include "UI/QNTable.h"
#include "Widgets/VQXTableView.h"

namespace qan {

/// Counts cells, not rows, and gives their one size in `cellSizeForTable`.
class VQXRowLineTableViewDataSource : public TableDataSource {
public:
    virtual int numberOfColumnsInRow(TableView& table) = 0;
};

/// A grid that scrolls vertically, filled from the top left with the table cells that its data source hands out: a
/// face of `QNTable`, which asks the data source for its columns and its cells' size whenever it is measured. A cell
/// that leaves sight is handed out again by `dequeueCell`. A tap beside or below the grid counts for the nearest place.
class VQXRowLineTableView : public QNTable {
public:
    VQXRowLineTableView(VQXRowLineTableViewDataSource* dataSource, Size viewSize);

    /// Is told of a tap on a cell. The grid's own, as the table answers its touches itself.
    void setDelegate(VQXTableViewDelegate* delegate) { m_gridDelegate = delegate; }
    VQXTableViewDelegate* delegate() const { return m_gridDelegate; }

    TableCell* dequeueCell() override;
    /// Tells the grid's delegate first.
    void removeCellAtIndex(int index) override;

protected:
    Arrangement measureCells() override;
    int indexAt(Vec2 point) const override;

private:
    /// The data source's cell in the row at that place, or null.
    TableCell* cellIn(const Node& row) const;
    void fill(Node& row, int index);
    void tapped(int index);

    VQXRowLineTableViewDataSource* m_gridSource;
    VQXTableViewDelegate* m_gridDelegate = nullptr;
    std::vector<RefPtr<TableCell>> m_spareCells;
};

}  // namespace qan
