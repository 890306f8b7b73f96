#include "Widgets/VQXRowLineTableView.h"

#include <algorithm>

namespace qan {

TableView::Arrangement VQXRowLineTableView::measureCells() {
    if (!m_gridSource) return {};
    return arrangeGrid(m_gridSource->numberOfCellsInTableView(*this), m_gridSource->numberOfColumnsInRow(*this),
                       m_gridSource->cellSizeForTable(*this));
}

int VQXRowLineTableView::indexAt(Vec2 point) const {
    const Size grid = container()->size();
    return TableView::indexAt({std::clamp(point.x, 0.0f, grid.width), std::clamp(point.y, 0.0f, grid.height)});
}

}  // namespace qan
