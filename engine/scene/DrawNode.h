#pragma once

#include <vector>

#include "render/Material.h"
#include "scene/Node.h"

namespace qan {

/// Shows plain polygons, which it keeps until it is cleared.
///
///     outline->drawPolygon({{0, 0}, {90, 0}, {90, 60}, {0, 60}}, kBlack.withAlpha(0), 1, kGreen);
class DrawNode : public Node {
public:
    /// The polygon must be convex. Its border reaches `borderWidth` to either side of its edges.
    void drawPolygon(const std::vector<Vec2>& points, Color fill, float borderWidth = 0, Color border = kBlack);
    void clear() { m_corners.clear(); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void addQuad(std::initializer_list<Vec2> points, Color color);

    std::vector<Corner> m_corners;
};

}  // namespace qan
