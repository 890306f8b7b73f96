/*
 * Draws the children under a clip taken from the box's bounds in world space.
 */
#include "scene/ClipNode.h"

#include "render/Renderer.h"
#include "scene/Viewport.h"

namespace qan {

ClipNode::ClipNode() : m_clipSize(windowSize()) {}

void ClipNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    const Transform toWorld = parentToWorld * toParentTransform();
    // It needs a name to last until the children are visited.
    const ClipScope clip(renderer, toWorld.bounds({GetOriginPosition(), m_clipSize}));
    Node::visit(renderer, parentToWorld);
}

}  // namespace qan
