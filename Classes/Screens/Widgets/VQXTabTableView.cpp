/*
 * Shows one page's share of a delegate's cells in a grid of its own. The grid counts places from 0
 * on this page, while the delegate counts across all pages, so `firstIndex` is added on the way
 * out to the delegate and subtracted when a cell is looked up. The grid is created on the first
 * load and refilled on later ones.
 */
#include "Widgets/VQXTabTableView.h"

#include <algorithm>

#include "Widgets/VQXTabController.h"
#include "core/Log.h"

namespace qan {

/// The page's grid, which takes a touch only while its page is the one shown, or is shown alone.
class VQXTabTableView::PageGrid : public QNTable {
public:
    PageGrid(VQXTabTableView& page, Size size, const QNRows<>& rows) : QNTable(size, rows), m_page(page) {}

    bool onTouchBegan(const Touch& touch) override {
        const VQXTabController* controller = m_page.getTabCtrl();
        // The controller's index is compared with the one stored in the page, so the two must
        // agree for the page to take touches.
        const bool current = controller && controller->currentIndex() == m_page.getPageIndex();
        return (m_page.m_single || current) && QNTable::onTouchBegan(touch);
    }

private:
    VQXTabTableView& m_page;
};

VQXTabTableView::VQXTabTableView(int rows, int columns, VQXTabTableControllerDelegate* delegate)
    : m_delegate(delegate) {
    setRow(rows);
    setColumn(columns);
}

void VQXTabTableView::setRow(int rows) {
    m_rows = std::max(rows, 1);
}

void VQXTabTableView::setColumn(int columns) {
    m_columns = std::max(columns, 1);
}

Node* VQXTabTableView::getCellAtIdx(int index) const {
    // On page 1 of a grid of 3 rows and 4 columns, `firstIndex` is 12, so index 14 is looked up at
    // place 2.
    const Node* row = m_grid ? m_grid->rowAt(index - firstIndex()) : nullptr;
    return row && !row->children().empty() ? row->children().front().get() : nullptr;
}

void VQXTabTableView::loadResource() {
    if (!m_delegate) return log::error("VQXTabTableView: delegate is NULL.");
    // A reload only refills the rows. Rows, columns and cell size go into the grid when it is
    // created, so they should be set before the first load.
    if (m_grid) return m_grid->reloadData();
    // The lambdas run after this method has returned and read `m_delegate` each time, so it must
    // stay set as long as the grid is in use.
    const QNRows<> cells{
        .cellSize = m_delegate->cellSizeForTab(),
        .pages = QNPages{.indicator = nullptr, .rows = m_rows, .columns = m_columns},
        .count = [this] { return placeCount(); },
        .fill =
            [this](Node& row, int place) {
                const int index = firstIndex() + place;
                Node* cell = nullptr;
                // Past the delegate's count, the fixed type asks for a substitute cell, while the
                // fitted type leaves the place empty.
                if (index < m_delegate->numberOfCells()) {
                    cell = holdInRow(row, m_delegate->cellAtIndex(index));
                } else if (m_type == VQXTabTableControllerType::Fixed) {
                    cell = holdInRow(row, m_delegate->outOfCountCellAtIndex(index));
                }
                // Each cell is tagged with its place on the page.
                if (cell) cell->setTag(place);
            },
        .onTap =
            [this](int place) {
                // An empty place has no cell, so a tap there is not reported.
                Node* cell = getCellAtIdx(firstIndex() + place);
                if (cell) m_delegate->onTabelCellClick(*cell, firstIndex() + place);
            },
    };
    m_grid = addChild(create<PageGrid>(*this, size(), cells));
}

}  // namespace qan
