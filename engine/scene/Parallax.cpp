/*
 * Shifts its layers whenever the node itself moves.
 */
#include "scene/Parallax.h"

namespace qan {

void Parallax::addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset) {
    if (!layer) return;
    // Comes before the new record: adding a layer already here first goes through removeChild(),
    // which erases its records.
    addChild(layer, z);
    place(m_depths.emplace_back(Depth{layer, ratio, offset}));
}

void Parallax::setPosition(Vec2 position) {
    Node::setPosition(position);
    for (const Depth& depth : m_depths) place(depth);
}

void Parallax::removeChild(Node* child, Cleanup cleanup) {
    std::erase_if(m_depths, [child](const Depth& depth) { return depth.layer == child; });
    Node::removeChild(child, cleanup);
}

void Parallax::place(const Depth& depth) const {
    const Vec2 moved = position();
    // Takes away the movement the layer inherits as a child: at -200 with ratio 0.5 it sits at 100
    // locally.
    depth.layer->setPosition(depth.offset + Vec2{moved.x * depth.ratio.x, moved.y * depth.ratio.y} - moved);
}

}  // namespace qan
