/*
 * Shades the layer by giving its four corners their own colours, which are blended across the box.
 */
#include "scene/GradientLayer.h"

#include <array>

#include "render/Renderer.h"

namespace qan {

void GradientLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    const auto cornerAt = [&](Vec2 fraction) {
        const Vec2 offset = fraction - kAnchorCenter;
        // Dividing by `reach` keeps `along` within half of zero: for direction (0, -1) the corners
        // at height 1 get -0.5, the pure start colour.
        const float along = reach > 0 ? (offset.x * m_direction.x + offset.y * m_direction.y) / reach : 0;
        return Corner{size().at(fraction), {}, mix(m_start, m_end, 0.5f + along) * displayedColor()};
    };
    const std::array corners{cornerAt({0, 0}), cornerAt({1, 0}), cornerAt({1, 1}), cornerAt({0, 1})};
    renderer.drawCorners(material(), toWorld, corners);
}

}  // namespace qan
