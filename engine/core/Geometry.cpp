/*
 * The rectangle and transform operations that take more than a line.
 */
#include "core/Geometry.h"

#include <algorithm>

namespace qan {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Without the clamp, rectangles that lie apart would give a negative size.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    // Each side that points left or down moves the lowest corner. A quarter turn left of a 2 by 1
    // box has sides (0, 2) and (-1, 0): the size is 1 by 2 and the shift (-1, 0).
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toLowest, size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e6f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above; it makes the old origin map to (0, 0).
    result.origin = -result.applyToDirection(origin);
    return result;
}

}  // namespace qan
