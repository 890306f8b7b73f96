#include "widgets/HitTest.h"

#include "scene/ClipNode.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

bool cutsOff(const Node& node, Vec2 world) {
    if (const auto* clip = dynamic_cast<const ClipNode*>(&node)) {
        return !Rect(clip->GetOriginPosition(), clip->GetClipSize()).contains(clip->toLocal(world));
    }
    return dynamic_cast<const ScrollView*>(&node) && !node.containsWorldPoint(world);
}

}  // namespace

bool isShownAt(const Node& node, Vec2 world) {
    if (!node.isVisibleInTree() || !node.containsWorldPoint(world)) return false;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (cutsOff(*ancestor, world)) return false;
    }
    return true;
}

}  // namespace qan
