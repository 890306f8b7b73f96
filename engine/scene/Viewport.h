#pragma once

#include "core/Geometry.h"
#include "core/Singleton.h"

namespace qan {

enum class ScalePolicy {
    FixedHeight,  ///< the design height fills the surface, and the window is as wide as that allows
    ShowAll,      ///< the window is the design size, with borders where the surface has another shape
};

/// Maps the game's window, in design points, onto the shell's surface, in pixels.
///
/// The window's size is settled by `setDesignSize`, since screens are laid out for it. When the surface is resized
/// later, the same window is scaled to fit.
class Viewport : public Singleton<Viewport, SingletonRank::Service> {
public:
    Size surfaceSize() const { return m_surface; }
    void setSurfaceSize(Size pixels);
    void setDesignSize(Size design, ScalePolicy policy);

    Size windowSize() const { return m_window; }
    /// Pixels per point.
    float pixelScale() const;
    /// The part of the surface that shows the window, in whole pixels.
    Rect pixelArea() const;

    /// From a surface pixel, whose y runs down from the top, to a point of the window; and back.
    Vec2 toWindow(Vec2 pixel) const;
    Vec2 toSurface(Vec2 point) const;

private:
    Size m_surface{960, 640};
    Size m_window{960, 640};
};

/// The size of the game's window, in design points.
Size windowSize();

}  // namespace qan
