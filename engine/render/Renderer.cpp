#include "render/Renderer.h"

#include <utility>

#include "render/GlDevice.h"
#include "render/Texture.h"

namespace qan {
namespace {

/// With premultiplied colours, light of no alpha is simply added: additive shapes need no state of their own.
Color vertexColor(Color color, BlendMode blend) {
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b),
            blend == BlendMode::Additive ? std::uint8_t{0} : color.a};
}

/// The size of a texture's pixel in texture coordinates.
Vec2 texelOf(const Texture* texture) {
    if (!texture) return {};
    return {1 / texture->size().width, 1 / texture->size().height};
}

void include(Bounds& bounds, Vec2 at) {
    bounds.left = std::min(bounds.left, at.x);
    bounds.bottom = std::min(bounds.bottom, at.y);
    bounds.right = std::max(bounds.right, at.x);
    bounds.top = std::max(bounds.top, at.y);
}

DrawState::Blend blendOf(const Material& material, std::span<const Vertex> vertices) {
    if (material.blend == BlendMode::Erase) return DrawState::Blend::Erase;
    // A software renderer fills a backdrop much faster when it need not read what is behind.
    const bool opaque = !material.shader && material.texture && material.texture->isOpaque() &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    return opaque ? DrawState::Blend::Replace : DrawState::Blend::Over;
}

}  // namespace

Renderer::Renderer() : m_list(std::make_unique<DrawList>()) {}
Renderer::~Renderer() = default;

void Renderer::begin(const Canvas& canvas) {
    m_list->reset(canvas);
    m_culledShapes = 0;
}

void Renderer::draw(const Material& material, const Transform& toWorld, std::span<const Quad> quads) {
    const Vec2 texel = texelOf(material.texture);
    const std::span<Vertex> vertices = scratch(quads.size() * DrawList::kVerticesPerQuad);
    std::size_t count = 0;
    Bounds bounds;
    for (const auto& [area, source, straightColor] : quads) {
        if (straightColor.a == 0) continue;
        const Color color = vertexColor(straightColor, material.blend);
        const Vec2 low = area.origin;
        const Vec2 high{low.x + area.size.width, low.y + area.size.height};
        const float left = source.origin.x * texel.x;
        const float top = source.origin.y * texel.y;
        const float right = left + source.size.width * texel.x;
        const float bottom = top + source.size.height * texel.y;
        const Vec2 corners[] = {toWorld.apply(low), toWorld.apply(Vec2{high.x, low.y}), toWorld.apply(high),
                                toWorld.apply(Vec2{low.x, high.y})};
        for (const Vec2 corner : corners) include(bounds, corner);
        vertices[count++] = {corners[0], {left, bottom}, color};
        vertices[count++] = {corners[1], {right, bottom}, color};
        vertices[count++] = {corners[2], {right, top}, color};
        vertices[count++] = {corners[3], {left, top}, color};
    }
    addShape(material, vertices.first(count), bounds);
}

void Renderer::drawCorners(const Material& material, const Transform& toWorld, std::span<const Corner> corners) {
    const Vec2 texel = texelOf(material.texture);
    const std::span<Vertex> vertices = scratch(corners.size() - corners.size() % DrawList::kVerticesPerQuad);
    Bounds bounds;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const auto& [position, source, color] = corners[index];
        vertices[index] = {
            toWorld.apply(position), {source.x * texel.x, source.y * texel.y}, vertexColor(color, material.blend)};
        include(bounds, vertices[index].position);
    }
    addShape(material, vertices, bounds);
}

std::span<Vertex> Renderer::scratch(std::size_t count) {
    if (m_scratch.size() < count) m_scratch.resize(count);
    return {m_scratch.data(), count};
}

void Renderer::addShape(const Material& material, std::span<const Vertex> vertices, const Bounds& bounds) {
    const Size canvas = m_list->canvas().size;
    Bounds visible = bounds.within({0, 0, canvas.width, canvas.height});
    if (m_clip) visible = visible.within(*m_clip);
    if (visible.empty()) {
        ++m_culledShapes;
        return;
    }
    m_list->add({material.texture, material.shader, blendOf(material, vertices), m_clip}, vertices, visible);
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
        statistics.drawCalls += static_cast<int>((quads + GlDevice::kQuadsPerCall - 1) / GlDevice::kQuadsPerCall);
    }
    statistics.textures = static_cast<int>(textures.size());
    return statistics;
}

std::size_t Renderer::residentTextureBytes() const {
    return m_device ? m_device->residentBytes() : 0;
}

std::unique_ptr<DrawList> Renderer::takeRecording() {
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
    const auto [left, right] = std::minmax({worldRect.origin.x, worldRect.origin.x + worldRect.size.width});
    const auto [bottom, top] = std::minmax({worldRect.origin.y, worldRect.origin.y + worldRect.size.height});
    const Bounds clip{left, bottom, right, top};
    renderer.m_clip = m_outer ? clip.within(*m_outer) : clip;
}

}  // namespace qan
