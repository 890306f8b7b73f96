#pragma once

#include "UI/QNTable.h"
#include "Widgets/VQXScrollTabController.h"

namespace qan {

enum class VQXTabTableControllerType {
    Fixed,   ///< the owner calls `setTabInfo`, and `outOfCountCellAtIndex` fills the places past the count
    Fitted,  ///< rows, columns and pages follow from the cell size and count; places past the count stay empty
};

/// Supplies the cells of grid pages. An index counts across all pages, row by row from the top left.
class VQXTabTableControllerDelegate : public VQXScrollTabControllerListener {
public:
    virtual Size cellSizeForTab() = 0;
    virtual int numberOfCells() = 0;
    /// Null leaves the place empty.
    virtual Node* cellAtIndex(int index) = 0;
    virtual Node* outOfCountCellAtIndex(int /*index*/) { return nullptr; }
    /// A tap on a cell that either of those two gave.
    virtual void onTabelCellClick(Node& cell, int index) = 0;

protected:
    ~VQXTabTableControllerDelegate() = default;
};

/// Swipeable pages, each a grid of cells that a delegate makes: the face of `QNTable` for a delegate's cells. The
/// delegate, which is not owned, is also told when the page changes and gives the indicator.
class VQXTabTableController : public QNTable {
public:
    VQXTabTableController(VQXTabTableControllerType type, Size size, VQXTabTableControllerDelegate* delegate = nullptr);

    /// The pages' number and grid.
    void setTabInfo(int pages, int rows, int columns);
    /// Null for a cell that is not on the current page.
    Node* getCellAtIdx(int index) const;
    /// Marks every page for reloading, and reloads the page on screen.
    void reloadPages() { reloadData(); }

    VQXTabTableControllerDelegate* m_delegate;

private:
    static QNRows<> rowsOf(VQXTabTableController& grid, Size size, VQXTabTableControllerDelegate* delegate);
    int cellCount() const;
    Node* makeCell(int index) const;

    VQXTabTableControllerType m_type;
    /// The places that `setTabInfo` asked for.
    int m_places = 0;
};

}  // namespace qan
