/*
 * Walks up the parent chain from a node to learn whether something around it hides a given point,
 * or to pass a button's touch to a surrounding scroll view.
 */
#include "widgets/HitTest.h"

#include "input/TouchDispatcher.h"
#include "scene/ClipNode.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

bool cutsOff(const Node& node, Vec2 world) {
    if (const auto* clip = dynamic_cast<const ClipNode*>(&node)) {
        return !Rect(clip->GetOriginPosition(), clip->GetClipSize()).contains(clip->toLocal(world));
    }
    // The view's own bounds decide here, whatever its setting for clipping says.
    return dynamic_cast<const ScrollView*>(&node) && !node.containsWorldPoint(world);
}

}  // namespace

bool isShownAt(const Node& node, Vec2 world) {
    return node.isVisibleInTree() && node.containsWorldPoint(world) && !isClippedAt(node, world);
}

bool isClippedAt(const Node& node, Vec2 world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (cutsOff(*ancestor, world)) return true;
    }
    return false;
}

bool yieldToScrollView(Layer& button, const Touch& touch) {
    // The innermost view that accepts the drag gets it. A travel of (3, 12) from a button in a
    // horizontal list inside a vertical one passes the inner view, whose share is 3, and goes to
    // the outer one.
    for (Node* ancestor = button.parent(); ancestor; ancestor = ancestor->parent()) {
        auto* view = dynamic_cast<ScrollView*>(ancestor);
        if (!view || !view->isDrag(touch.location - touch.start)) continue;
        // A view that takes no touches is moved by the layer that holds it, as pages are by their controller.
        Layer* mover = view->isTouchEnabled() ? view : dynamic_cast<Layer*>(view->parent());
        if (mover && TouchDispatcher::sharedInstance().handOver(touch, button, *mover)) return true;
    }
    return false;
}

}  // namespace qan
