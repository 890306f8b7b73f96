/*
 * Turns polygons into four-cornered pieces as they are added, and draws the stored list each
 * frame.
 */
#include "scene/DrawNode.h"

#include "render/Renderer.h"

namespace qan {
namespace {

// A unit vector at right angles to the edge; two equal points give zero rather than a division by
// zero.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return edge == Vec2{} ? edge : Vec2{edge.y, -edge.x} / edge.length();
}

/// The step from a corner to the point that lies one unit from both of its edges.
Vec2 mitreAt(const std::vector<Vec2>& points, std::size_t index) {
    constexpr float kSharpest = 0.1f;  // keeps the tip of a needle from shooting off
    const std::size_t count = points.size();
    const Vec2 before = normalOf(points[(index + count - 1) % count], points[index]);
    const Vec2 after = normalOf(points[index], points[(index + 1) % count]);
    // For a right angle with normals (1, 0) and (0, 1) this is (1, 1) / 1, which is one unit from
    // both edges.
    return (before + after) / std::max(1 + before.x * after.x + before.y * after.y, kSharpest);
}

}  // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color fill, float borderWidth, Color border) {
    for (std::size_t index = 2; index < points.size(); ++index) {
        // A fan of triangles from the first point, each a quad with its last corner doubled.
        addQuad({points[0], points[index - 1], points[index], points[index]}, fill);
    }
    if (borderWidth <= 0) return;
    for (std::size_t from = 0; from < points.size(); ++from) {
        const std::size_t to = (from + 1) % points.size();
        const Vec2 start = mitreAt(points, from) * borderWidth;
        const Vec2 end = mitreAt(points, to) * borderWidth;
        addQuad({points[from] - start, points[from] + start, points[to] + end, points[to] - end}, border);
    }
}

void DrawNode::addQuad(std::initializer_list<Vec2> points, Color color) {
    if (color.a == 0) return;
    for (const Vec2 point : points) m_corners.push_back({point, {}, color});
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    // Tinted in a copy, or the node's colour would be multiplied in again at every frame.
    std::vector<Corner> tinted = m_corners;
    for (Corner& corner : tinted) corner.color = corner.color * displayedColor();
    renderer.drawCorners({nullptr, shader()}, toWorld, tinted);
}

}  // namespace qan
