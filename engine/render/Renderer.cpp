/*
 * Records shapes as textured vertices with premultiplied colours, and hands the recording to GL on
 * request. Each drawing call goes over its corners twice: the first pass gathers bounds and
 * colours in an outline, from which the shape is culled or given room in a batch, and the second
 * writes the vertices into that room. `begin` comes before a frame's shapes and `submit` after
 * them. The clip is shared state that `ClipScope` narrows and puts back.
 */
#include "render/Renderer.h"

#include <utility>

#include "render/GlDevice.h"
#include "render/Texture.h"

namespace qan {
namespace {

/// With premultiplied colours, light of no alpha is simply added: additive shapes need no state of their own.
inline Color vertexColor(Color color, BlendMode blend) {
    // Adding 127 before the division rounds to the nearest step: 255 at alpha 128 gives 32767 /
    // 255, which is 128, and full alpha leaves a channel as it was.
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b),
            blend == BlendMode::Additive ? std::uint8_t{0} : color.a};
}

/// The size of a texture's pixel in texture coordinates.
inline Vec2 texelOf(const Texture* texture) {
    if (!texture) return {};
    return {1 / texture->size().width, 1 / texture->size().height};
}

// Replace needs every pixel to be opaque. A custom shader may put out any alpha, which rules it
// out, and so does an additive colour, whose vertex alpha is 0 and therefore never solid.
DrawState::Blend blendOf(const Material& material, bool solid) {
    if (material.blend == BlendMode::Erase) return DrawState::Blend::Erase;
    // A software renderer fills a backdrop much faster when it need not read what is behind.
    const bool opaque = solid && !material.shader && material.texture && material.texture->isOpaque();
    return opaque ? DrawState::Blend::Replace : DrawState::Blend::Over;
}

/// Writes the corners of a quad whose positions are known, and returns where the next goes.
inline Vertex* writeQuad(Vertex* vertex, const Vec2* positions, const Rect& source, Vec2 texel, Color color,
                         float slot) {
    // Positions start at the lower left while source rows count from the top, so the first corner
    // takes the bottom edge. A negative side needs no case of its own: in a texture 64 wide, x 16
    // with width -16 gives left 0.25 and right 0, a mirrored picture.
    const float left = source.origin.x * texel.x;
    const float top = source.origin.y * texel.y;
    const float right = left + source.size.width * texel.x;
    const float bottom = top + source.size.height * texel.y;
    vertex[0] = {positions[0], {left, bottom}, color, slot};
    vertex[1] = {positions[1], {right, bottom}, color, slot};
    vertex[2] = {positions[2], {right, top}, color, slot};
    vertex[3] = {positions[3], {left, top}, color, slot};
    return vertex + DrawList::kVerticesPerQuad;
}

}  // namespace

/// What the corners of a shape come to before they are written: where they lie and what their colours ask for.
struct Renderer::Outline {
    Bounds bounds;
    bool tinted = false;
    bool solid = true;  ///< Every corner is opaque.

    void include(Vec2 at) {
        bounds.left = std::min(bounds.left, at.x);
        bounds.bottom = std::min(bounds.bottom, at.y);
        bounds.right = std::max(bounds.right, at.x);
        bounds.top = std::max(bounds.top, at.y);
    }
    void paint(Color vertexColor) {
        // Judged after premultiplying, so white at half alpha counts as tinted too.
        tinted = tinted || vertexColor != kWhite;
        solid = solid && vertexColor.a == 255;
    }
};

Renderer::Renderer() : m_list(std::make_unique<DrawList>()) {}
Renderer::~Renderer() = default;

void Renderer::begin(const Canvas& canvas) {
    m_list->reset(canvas);
    m_culledShapes = 0;
}

// Where the corners fall decides the batch, so each shape is measured first and then written straight into the
// batch that takes it.

void Renderer::drawPlaced(const Material& material, const Vec2* corners, const Rect& source, Color straightColor) {
    Outline outline;
    for (std::size_t corner = 0; corner < DrawList::kVerticesPerQuad; ++corner) outline.include(corners[corner]);
    const Color color = vertexColor(straightColor, material.blend);
    outline.paint(color);
    if (const std::optional<DrawList::Room> room = place(material, DrawList::kVerticesPerQuad, outline)) {
        writeQuad(room->vertices, corners, source, texelOf(material.texture), color, room->slot);
    }
}

void Renderer::draw(const Material& material, const Transform& toWorld, std::span<const Quad> quads) {
    const std::span<Vec2> positions = scratch(quads.size() * DrawList::kVerticesPerQuad);
    Outline outline;
    std::size_t count = 0;
    for (const Quad& quad : quads) {
        if (quad.color.a == 0) continue;
        placeCorners(toWorld, quad.area, &positions[count]);
        for (std::size_t corner = 0; corner < DrawList::kVerticesPerQuad; ++corner) {
            outline.include(positions[count++]);
        }
        outline.paint(vertexColor(quad.color, material.blend));
    }
    // One outline stands for the whole call, so a quad off the canvas is still written when the
    // box round them all is partly visible.
    const std::optional<DrawList::Room> room = place(material, count, outline);
    if (!room) return;

    const Vec2 texel = texelOf(material.texture);
    Vertex* vertex = room->vertices;
    const Vec2* position = positions.data();
    for (const auto& [area, source, straightColor] : quads) {
        // Has to skip the same quads as the first pass, since there is room for `count` vertices
        // only: of three quads with the middle one transparent, eight vertices are reserved and
        // eight written.
        if (straightColor.a == 0) continue;
        vertex = writeQuad(vertex, position, source, texel, vertexColor(straightColor, material.blend), room->slot);
        position += DrawList::kVerticesPerQuad;
    }
}

void Renderer::drawCorners(const Material& material, const Transform& toWorld, std::span<const Corner> corners) {
    // Corners that do not complete a group of four are dropped: ten corners give eight.
    const std::span<Vec2> positions = scratch(corners.size() - corners.size() % DrawList::kVerticesPerQuad);
    Outline outline;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        outline.include(positions[index] = toWorld.apply(corners[index].position));
        outline.paint(vertexColor(corners[index].color, material.blend));
    }
    const std::optional<DrawList::Room> room = place(material, positions.size(), outline);
    if (!room) return;

    const Vec2 texel = texelOf(material.texture);
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const auto& [position, source, color] = corners[index];
        room->vertices[index] = {
            positions[index], {source.x * texel.x, source.y * texel.y}, vertexColor(color, material.blend), room->slot};
    }
}

std::span<Vec2> Renderer::scratch(std::size_t count) {
    // Only grows, so later shapes reuse the memory. The span holds old positions until they are
    // overwritten, and the next call may move the storage, so one shape at a time can use it.
    if (m_scratch.size() < count) m_scratch.resize(count);
    return {m_scratch.data(), count};
}

std::optional<DrawList::Room> Renderer::place(const Material& material, std::size_t count, const Outline& outline) {
    const Size canvas = m_list->canvas().size;
    Bounds visible = outline.bounds.within({0, 0, canvas.width, canvas.height});
    if (m_clip) visible = visible.within(*m_clip);
    if (visible.empty()) {
        ++m_culledShapes;
        return std::nullopt;
    }
    // Nothing here cuts the vertices to the clip, so it goes along in the state.
    const DrawState state{material.texture, material.shader, blendOf(material, outline.solid), m_clip};
    return m_list->add(state, count, visible, outline.tinted);
}

RenderStatistics Renderer::statistics() const {
    RenderStatistics statistics{.culledShapes = m_culledShapes};
    std::vector<const Texture*> textures;
    for (const DrawList::Batch& batch : m_list->batches()) {
        for (const Texture* texture : batch.textures) {
            if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
        }
        const std::size_t quads = batch.vertices.size() / DrawList::kVerticesPerQuad;
        statistics.quads += static_cast<int>(quads);
        // Rounds up, so a batch one quad over the limit of a call counts as two.
        statistics.drawCalls += static_cast<int>((quads + GlDevice::kQuadsPerCall - 1) / GlDevice::kQuadsPerCall);
    }
    statistics.textures = static_cast<int>(textures.size());
    return statistics;
}

std::size_t Renderer::residentTextureBytes() const {
    return m_device ? m_device->residentBytes() : 0;
}

std::unique_ptr<DrawList> Renderer::takeRecording() {
    // Leaves a fresh list behind, since other methods use `m_list` without a check. That list has
    // not been given a canvas, so `begin` comes before further drawing.
    return std::exchange(m_list, std::make_unique<DrawList>());
}

void Renderer::submit(const PixelRect& viewport) {
    if (!m_device) m_device = std::make_unique<GlDevice>();
    m_device->submit(*m_list, viewport);
}

Image Renderer::readPixels(const PixelRect& area) {
    return GlDevice::readPixels(area);
}

void Renderer::contextLost() {
    if (m_device) m_device->abandon();
    m_device.reset();
}

ClipScope::ClipScope(Renderer& renderer, const Rect& worldRect) : m_renderer(renderer), m_outer(renderer.m_clip) {
    // A negative side is put in order first: x 10 with width -4 runs from 6 to 10. The enclosing
    // clip is saved before the change and put back by the destructor, so nested scopes have to end
    // in reverse order.
    const auto [left, right] = std::minmax({worldRect.origin.x, worldRect.origin.x + worldRect.size.width});
    const auto [bottom, top] = std::minmax({worldRect.origin.y, worldRect.origin.y + worldRect.size.height});
    const Bounds clip{left, bottom, right, top};
    renderer.m_clip = m_outer ? clip.within(*m_outer) : clip;
}

}  // namespace qan
