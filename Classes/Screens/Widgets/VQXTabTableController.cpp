#include "Widgets/VQXTabTableController.h"

#include <algorithm>

#include "Widgets/VQXTabTableView.h"
#include "core/Log.h"

namespace qan {
namespace {

/// A cell too large for the page, or of no size, still gets one place.
int placesAlong(float pageSide, float cellSide) {
    return cellSide > 0 ? std::max(static_cast<int>(pageSide / cellSide), 1) : 1;
}

}  // namespace

VQXTabTableController::VQXTabTableController(VQXTabTableControllerType type, Size size,
                                             VQXTabTableControllerDelegate* delegate)
    : VQXScrollTabController(size), m_delegate(delegate), m_type(type) {
    m_scrollListener = delegate;
}

void VQXTabTableController::setTabInfo(int pages, int rows, int columns) {
    for (int index = 0; index < pages; ++index) {
        auto* page = create<VQXTabTableView>(rows, columns, m_delegate);
        page->setType(m_type);
        page->setPageIndex(index);
        addTabView(page);
    }
}

Node* VQXTabTableController::getCellAtIdx(int index) const {
    const auto* page = getTabView<VQXTabTableView>(m_currentIndex);
    return page ? page->getCellAtIdx(index) : nullptr;
}

void VQXTabTableController::laterInit() {
    if (m_type == VQXTabTableControllerType::Fixed || fitPages()) VQXScrollTabController::laterInit();
}

bool VQXTabTableController::fitPages() {
    if (!m_delegate) {
        log::error("VQXTabTablecontroller: the delegate is NULL.");
        return false;
    }
    const int count = m_delegate->numberOfCells();
    if (count < 1) {
        log::info("VQXTabTablecontroller: cell count is 0.");
        return false;
    }
    const Size cell = m_delegate->cellSizeForTab();
    const int rows = placesAlong(size().height, cell.height);
    const int columns = placesAlong(size().width, cell.width);
    setTabInfo((count - 1) / (rows * columns) + 1, rows, columns);
    return true;
}

}  // namespace qan
