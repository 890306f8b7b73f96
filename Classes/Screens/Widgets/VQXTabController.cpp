/*
 * Holds all pages but keeps only the current one as a child. Switching records the new index,
 * tells the listener, removes the old page, then loads and adds the new one.
 */
#include "Widgets/VQXTabController.h"

#include <algorithm>

namespace qan {

VQXTabController::VQXTabController(Size size) {
    setSize(size);
}

void VQXTabController::addTabView(VQXTabView* page) {
    if (!page) return;
    page->setSize(size());
    page->setTabCtrl(this);
    m_pages.emplace_back(page);
}

void VQXTabController::addTabViews(const std::vector<VQXTabView*>& pages) {
    for (VQXTabView* page : pages) {
        if (!page) return;
        addTabView(page);
    }
}

void VQXTabController::setCurrentView(int index, bool /*animate*/) {
    VQXTabView* page = getTabView(index);
    if (!page || index == m_currentIndex) return;
    // The index changes before the listener is told, so a nested call from it starts from the new
    // state. If page 0 is shown and the listener answers a change to 1 by choosing 2, the inner
    // call shows page 2; the outer one removes page 0 and stops before adding page 1.
    const int oldIndex = std::exchange(m_currentIndex, index);
    if (m_listener) m_listener->onTabIndexChanged(index, oldIndex);
    // The listener may have chosen yet another page, which is then shown already.
    if (oldIndex != m_currentIndex) removeChild(getTabView(oldIndex));
    if (index != m_currentIndex) return;
    page->loadIfNeeded();
    addChild(page);
}

void VQXTabController::reloadPages() {
    for (const auto& page : m_pages) page->markForReload();
    if (VQXTabView* current = getTabView(m_currentIndex)) current->loadIfNeeded();
}

void VQXTabController::onEnter() {
    Layer::onEnter();
    if (!std::exchange(m_started, true)) laterInit();
}

void VQXTabController::laterInit() {
    // With nothing chosen, -1 becomes 0. A page chosen earlier is already current, so the call
    // then does nothing.
    setCurrentView(std::max(m_currentIndex, 0));
}

}  // namespace qan
