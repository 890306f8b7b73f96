/*
 * Opens pop-ups on the running screen, and closes them by climbing from the node to the screen
 * that holds its pop layer.
 */
#include "UI/Popup.h"

#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"

namespace qan {

void showPopup(Node* node, PopIn popIn) {
    QNSceneLayer* screen = runningScreen();
    if (!node || !screen) return;
    centerInWindow(*node);
    screen->showBlackPopLayer(node, popIn == PopIn::Yes);
}

void closePopup(Node& node) {
    // Begins at the node itself, which may be the pop layer, and asks each screen above about the
    // child just climbed from.
    for (Node* layer = &node; layer->parent(); layer = layer->parent()) {
        auto* screen = dynamic_cast<QNSceneLayer*>(layer->parent());
        if (screen && screen->hasPopLayer(layer)) return screen->removePopLayer(layer);
    }
    node.removeFromParent();
}

}  // namespace qan
