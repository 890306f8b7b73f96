/*
 * Keeps a page's link to its controller and loads its content once, until it is marked for
 * reloading.
 */
#include "Widgets/VQXTabView.h"

#include "Widgets/VQXTabController.h"

namespace qan {

VQXTabController* VQXTabView::getTabCtrl() const {
    return m_tabCtrl;
}

void VQXTabView::setTabCtrl(VQXTabController* controller) {
    m_tabCtrl = controller;
}

void VQXTabView::loadIfNeeded() {
    // The flag is set before loading, so a nested call from `loadResource` does not load again.
    if (!std::exchange(m_loaded, true)) loadResource();
}

}  // namespace qan
