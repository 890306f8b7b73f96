#pragma once

#include <memory>
#include <span>
#include <vector>

#include "render/DrawList.h"
#include "render/Material.h"

namespace qan {

class GlDevice;
class Image;

/// A rectangle of the GL surface, in pixels from its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What the last recorded frame holds.
struct RenderStatistics {
    int drawCalls = 0;
    int quads = 0;
    int culledShapes = 0;
    /// Different textures read, plain colour counting as one.
    int textures = 0;
};

/// Draws in two steps. Nodes first record shapes, which needs no GL context; `submit` then hands the batches to GL.
/// The director owns the one that draws the screen.
///
///     void Badge::draw(Renderer& renderer, const Transform& toWorld) {
///         renderer.draw({m_frame->texture(), shader()}, toWorld, Quad{area, m_frame->rect(), displayedColor()});
///     }
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Starts a new recording.
    void begin(const Canvas& canvas);
    /// Device pixels per point.
    float pixelScale() const { return m_list->canvas().pixelScale; }

    /// The quads of one call are culled and batched as one shape, so pass a whole label at once.
    void draw(const Material& material, const Transform& toWorld, std::span<const Quad> quads);
    /// Inline, so that a sprite's corners go from its transform to the batch without a trip through memory.
    void draw(const Material& material, const Transform& toWorld, const Quad& quad) {
        if (quad.color.a == 0) {
            ++m_culledShapes;
            return;
        }
        Vec2 corners[DrawList::kVerticesPerQuad];
        placeCorners(toWorld, quad.area, corners);
        drawPlaced(material, corners, quad.source, quad.color);
    }
    /// Four corners to a convex quadrilateral, going round it. A triangle repeats its last corner.
    void drawCorners(const Material& material, const Transform& toWorld, std::span<const Corner> corners);

    RenderStatistics statistics() const;
    /// What the textures that GL holds for this renderer take, as their pixels would.
    std::size_t residentTextureBytes() const;
    /// Gives the recording away, for a texture to show.
    std::unique_ptr<DrawList> takeRecording();

    /// Draws the recording into `viewport` of the current context's surface, and fills the rest with the background.
    void submit(const PixelRect& viewport);
    /// Reads back what was submitted, once GL has finished it.
    static Image readPixels(const PixelRect& area);
    /// Forgets every GL object without deleting it. The next `submit` makes again what it needs.
    void contextLost();

private:
    friend class ClipScope;

    struct Outline;

    /// Where a quad's corners fall, going round it from its lower left.
    static void placeCorners(const Transform& toWorld, const Rect& area, Vec2* corners) {
        const Vec2 low = area.origin;
        const Vec2 high{low.x + area.size.width, low.y + area.size.height};
        corners[0] = toWorld.apply(low);
        corners[1] = toWorld.apply({high.x, low.y});
        corners[2] = toWorld.apply(high);
        corners[3] = toWorld.apply({low.x, high.y});
    }
    /// Draws one quad whose corners are placed.
    void drawPlaced(const Material& material, const Vec2* corners, const Rect& source, Color color);
    /// Culls a shape of `count` vertices or makes room for them in its batch.
    std::optional<DrawList::Room> place(const Material& material, std::size_t count, const Outline& outline);
    /// Room for the positions of a shape's corners.
    std::span<Vec2> scratch(std::size_t count);

    std::unique_ptr<DrawList> m_list;
    std::unique_ptr<GlDevice> m_device;
    std::optional<Bounds> m_clip;
    std::vector<Vec2> m_scratch;
    int m_culledShapes = 0;
};

/// While it lives, drawing is confined to a rectangle in world space, inside that of any enclosing scope.
///
///     ClipScope clip(renderer, worldRect);
///     Node::visit(renderer, parentToWorld);
class ClipScope {
public:
    ClipScope(Renderer& renderer, const Rect& worldRect);
    ~ClipScope() { m_renderer.m_clip = m_outer; }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Renderer& m_renderer;
    std::optional<Bounds> m_outer;
};

}  // namespace qan
