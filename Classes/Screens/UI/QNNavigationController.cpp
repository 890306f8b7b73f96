/*
 * Keeps the pages in `m_layers`, the last on top, and has just that one in the tree. `dropTopPage`
 * puts no other page in place of the one it removes, so its callers then add the page to show.
 */
#include "UI/QNNavigationController.h"

namespace qan {

QNNavigationController::QNNavigationController(QNSceneLayer* root) : m_root(root) {}

bool QNNavigationController::init() {
    if (!QNSceneLayer::init()) return false;
    pushLayer(m_root);
    return true;
}

// A covered page waits outside the tree, so that it does not come back when the controller does.
void QNNavigationController::pushLayer(QNSceneLayer* page) {
    if (!page) return;
    removeChild(topLayer(), Cleanup::No);
    page->m_navigationController = this;
    m_layers.emplace_back(page);
    addChild(page, 0);
}

void QNNavigationController::replaceTopLayer(QNSceneLayer* page) {
    if (!page) return;
    // Holds the new page through the drop, in case the old top had the last reference to it.
    const RefPtr<QNSceneLayer> kept(page);
    if (!m_layers.empty()) dropTopPage();
    pushLayer(page);
}

void QNNavigationController::popLayer() {
    if (m_layers.size() > 1) {
        dropTopPage();
        addChild(topLayer(), 0);
    } else if (!m_layers.empty()) {
        topLayer()->popInRootLayerNotify();
    }
}

void QNNavigationController::popToRootLayer() {
    if (m_layers.size() < 2) return;
    while (m_layers.size() > 1) dropTopPage();
    addChild(topLayer(), 0)->popInRootLayerNotify();
}

void QNNavigationController::dropTopPage() {
    QNSceneLayer* page = topLayer();
    // Keeps the page alive for `removeChild`, since the erase before it may drop the last
    // reference.
    autorelease(page);
    page->popLayerNotify();
    std::erase(m_layers, page);
    removeChild(page);
}

}  // namespace qan
