#pragma once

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

/// Swipeable pages, each a grid of cells.
class VQXTabTableController : public VQXScrollTabController {
public:
    /// The delegate, which is not owned, is also the scroll listener.
    VQXTabTableController(VQXTabTableControllerType type, Size size, VQXTabTableControllerDelegate* delegate = nullptr);

    /// Adds that many pages.
    void setTabInfo(int pages, int rows, int columns);
    /// Null for a cell that is not on the current page.
    Node* getCellAtIdx(int index) const;

    VQXTabTableControllerDelegate* m_delegate;

protected:
    void laterInit() override;

private:
    bool fitPages();

    VQXTabTableControllerType m_type;
};

}  // namespace qan
