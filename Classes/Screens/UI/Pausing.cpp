/*
 * Walks a subtree to suspend or resume touches on its layers, or actions and timers on all its
 * nodes.
 */
#include "UI/Pausing.h"

#include "input/TouchDispatcher.h"
#include "scene/Layer.h"

namespace qan {
namespace {

void forEachLayer(Node* root, void (Layer::*operation)()) {
    if (!root) return;
    root->forEachInTree([operation](Node& node) {
        auto* layer = dynamic_cast<Layer*>(&node);
        // Layers with touches disabled at the time of the call are skipped, in pausing as in
        // resuming.
        if (layer && layer->isTouchEnabled()) (layer->*operation)();
    });
}

}  // namespace

void pauseTouchEvent(Node* root) {
    forEachLayer(root, &Layer::suspendTouches);
}

void resumeTouchEvent(Node* root) {
    forEachLayer(root, &Layer::resumeTouches);
}

void RevursivelyPauseAllChildren(Node* root) {
    if (root) root->forEachInTree(&Node::pause);
}

void RevursivelyResumeAllChildren(Node* root) {
    if (root) root->forEachInTree(&Node::resume);
}

Subscription lockInput() {
    return TouchDispatcher::sharedInstance().lock();
}

}  // namespace qan
