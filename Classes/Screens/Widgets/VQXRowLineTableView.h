#pragma once

#include "Widgets/VQXTableView.h"

namespace qan {

/// Counts cells, not rows, and gives their one size in `cellSizeForTable`.
class VQXRowLineTableViewDataSource : public TableDataSource {
public:
    virtual int numberOfColumnsInRow(TableView& table) = 0;
};

/// A grid that scrolls vertically, filled from the top left. A tap beside or below it counts for the nearest place.
class VQXRowLineTableView : public VQXTableView {
public:
    VQXRowLineTableView(VQXRowLineTableViewDataSource* dataSource, Size viewSize)
        : VQXTableView(dataSource, viewSize), m_gridSource(dataSource) {}

protected:
    Arrangement measureCells() override;
    int indexAt(Vec2 point) const override;

private:
    VQXRowLineTableViewDataSource* m_gridSource;
};

}  // namespace qan
