#pragma once

#include "Widgets/VQXTabTableController.h"

namespace qan {

/// One page of a grid, for a tab controller's pages: a single page of the table of a delegate's cells, whose indexes
/// start past those of the pages before it.
class VQXTabTableView : public VQXTabView {
public:
    explicit VQXTabTableView(int rows = 1, int columns = 1, VQXTabTableControllerDelegate* delegate = nullptr);

    // A grid has at least one row and one column.
    int getRow() const { return m_rows; }
    void setRow(int rows);
    int getColumn() const { return m_columns; }
    void setColumn(int columns);
    VQXTabTableControllerType getType() const { return m_type; }
    void setType(VQXTabTableControllerType type) { m_type = type; }
    /// A single page takes every touch on it, whichever page its controller has as the current one.
    bool getSingle() const { return m_single; }
    void setSingle(bool single) { m_single = single; }

    /// By its index across all pages; null when it is not on this one.
    Node* getCellAtIdx(int index) const;

    /// Fills the grid, the first time anew and later again.
    void loadResource() override;

    VQXTabTableControllerDelegate* m_delegate;

private:
    class PageGrid;

    int placeCount() const { return m_rows * m_columns; }
    int firstIndex() const { return placeCount() * getPageIndex(); }

    int m_rows = 1;
    int m_columns = 1;
    VQXTabTableControllerType m_type = VQXTabTableControllerType::Fixed;
    bool m_single = false;
    RefPtr<QNTable> m_grid;
};

}  // namespace qan
