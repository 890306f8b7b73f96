#pragma once

#include "widgets/TableView.h"

namespace qan {

class VQXTableViewDelegate : public TableDelegate {
public:
    /// The cell is about to go.
    virtual void tableCellRemovedAtIndex(TableView& /*table*/, int /*index*/) {}
};

/// A table that tells its delegate when a cell is removed. `QNTable` is one that needs no data source class.
class VQXTableView : public TableView {
public:
    using TableView::TableView;

    void removeCellAtIndex(int index) override;

protected:
    /// Equal cells in rows, from the top left.
    static Arrangement arrangeGrid(int count, int columns, Size cell);
};

}  // namespace qan
