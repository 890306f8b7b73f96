/*
 * Fits the window into the surface and converts points between the two. Both conversions go
 * through pixelArea, which is worked out anew at each call, so they follow a resize at once.
 */
#include "scene/Viewport.h"

#include <algorithm>

namespace qan {

void Viewport::setSurfaceSize(Size pixels) {
    // At least one pixel each way, as sizes are divided by these.
    m_surface = {std::max(pixels.width, 1.0f), std::max(pixels.height, 1.0f)};
}

void Viewport::setDesignSize(Size design, ScalePolicy policy) {
    m_window = design;
    if (policy == ScalePolicy::FixedHeight)
        m_window.width = std::ceil(m_surface.width * design.height / m_surface.height);
}

float Viewport::pixelScale() const {
    return pixelArea().size.height / m_window.height;
}

Rect Viewport::pixelArea() const {
    // Rounding the window's width up must not cost a row of pixels.
    const float scale = std::min(m_surface.width / (m_window.width - 1), m_surface.height / m_window.height);
    const Size size{std::clamp(std::round(m_window.width * scale), 1.0f, m_surface.width),
                    std::clamp(std::round(m_window.height * scale), 1.0f, m_surface.height)};
    return {{std::floor((m_surface.width - size.width) / 2), std::floor((m_surface.height - size.height) / 2)}, size};
}

Vec2 Viewport::toWindow(Vec2 pixel) const {
    const Rect area = pixelArea();
    // Turns y to run up, then measures from the corner of the area, so a pixel on a border gives a
    // point outside the window.
    const Vec2 inArea = Vec2{pixel.x, m_surface.height - pixel.y} - area.origin;
    return {inArea.x * m_window.width / area.size.width, inArea.y * m_window.height / area.size.height};
}

Vec2 Viewport::toSurface(Vec2 point) const {
    const Rect area = pixelArea();
    const Vec2 pixel = area.origin + area.size.at({point.x / m_window.width, point.y / m_window.height});
    return {pixel.x, m_surface.height - pixel.y};
}

Size windowSize() {
    return Viewport::sharedInstance().windowSize();
}

}  // namespace qan
