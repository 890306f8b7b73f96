#pragma once

#include <vector>

#include "scene/Node.h"

namespace qan {

/// Moves each of its layers by a fraction of its own movement, which gives depth to a scrolling scene.
///
///     parallax->addLayer(sky, 0, {0.5f, 0});
///     parallax->addLayer(ground, 1, {1, 0});
///     parallax->setPosition({-200, 0});  // the ground is now at -200 and the sky at -100
class Parallax : public Node {
public:
    /// Adds a child that appears at `offset` plus this node's position times `ratio`. Null is ignored.
    void addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset = {});

    void setPosition(Vec2 position) override;
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override;

private:
    struct Depth {
        Node* layer;
        Vec2 ratio;
        Vec2 offset;
    };

    void place(const Depth& depth) const;

    std::vector<Depth> m_depths;
};

}  // namespace qan
