/*
 * Keeps the pages in a list and shows them as a table with one row and one column per page. Pages
 * load lazily: choosing a page loads it, and so does scrolling any part of it into sight. Page
 * changes come back from the table through `turned`, which marks that a page has been shown and
 * tells the listener. Until the controller first enters the stage, added pages are only collected.
 */
#include "Widgets/VQXScrollTabController.h"

#include <cmath>

#include "Widgets/VQXRadioList.h"

namespace qan {

VQXScrollTabController::VQXScrollTabController(Size size)
    : QNTable(size, QNRows<>{.cellSize = size,
                             .pages =
                                 QNPages{
                                     .indicator =
                                         [this](int pages) {
                                             return m_scrollListener ? m_scrollListener->addTabIndicator(pages)
                                                                     : nullptr;
                                         },
                                     .rows = 1,
                                     .columns = 1,
                                     .turned = [this](int page, int before) { turned(page, before); },
                                 },
                             .count = [this] { return pageCount(); },
                             .fill = [this](Node& row, int index) { holdInRow(row, m_pages[index].get()); }}),
      m_pageSize(size) {
    setKeepsEveryCell(true);
}

void VQXScrollTabController::addTabView(VQXTabView* page) {
    if (!page) return;
    page->setSize(m_pageSize);
    // The index is the count before the page is added, so the first page gets 0.
    page->setPageIndex(pageCount());
    m_pages.emplace_back(page);
    // Off stage, the pages are laid out on entering it.
    if (m_entered) reloadData();
}

void VQXScrollTabController::setCurrentView(int index, bool animate) {
    if (!getTabView(index)) return;
    showPage(index, animate);
    // The listener may have chosen yet another page.
    getTabView(currentPage())->loadIfNeeded();
}

void VQXScrollTabController::reloadPages() {
    for (const auto& page : m_pages) page->markForReload();
    // Before a page is shown the index is -1, which gives null here, and the pages are only
    // marked.
    if (VQXTabView* current = getTabView(currentIndex())) current->loadIfNeeded();
}

void VQXScrollTabController::onEnter() {
    if (!std::exchange(m_entered, true)) {
        if (m_scrollListener) setIndicatorSpace(m_scrollListener->indicatorSpace());
        // The first page is only a default: one chosen before entering the stage has already set
        // `m_shown` and is kept.
        if (!m_shown && pageCount() > 0) setCurrentView(0);
    }
    QNTable::onEnter();
}

void VQXScrollTabController::turned(int page, int before) {
    m_shown = true;
    if (m_scrollListener) m_scrollListener->onTabIndexChanged(page, before);
}

// A page that the finger pulls into sight builds itself at once.
void VQXScrollTabController::didScroll() {
    QNTable::didScroll();
    // Without the first check, scrolling before any page is chosen would load pages early. The
    // second keeps the division below from a zero width.
    if (!m_shown || size().width <= 0) return;
    // With pages 300 wide, an offset of -450 gives 1.5, so pages 1 and 2 are loaded. At rest on
    // -300 both edges are 1, and the second call does nothing. Pulled beyond the first page, -0.5
    // gives -1, for which there is no page.
    const float at = -contentOffset().x / size().width;
    for (const float edge : {std::floor(at), std::ceil(at)}) {
        if (VQXTabView* page = getTabView(static_cast<int>(edge))) page->loadIfNeeded();
    }
}

}  // namespace qan
