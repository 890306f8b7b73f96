#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "render/GlPrograms.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace qan {

/// Owns the objects of one GL context and plays draw lists on it. Private to the renderer, which makes it on the first
/// submit; the context must be current whenever it is used or destroyed, unless it has been abandoned.
class GlDevice {
public:
    /// As many as 16-bit indices reach.
    static constexpr std::size_t kQuadsPerCall = 65536 / DrawList::kVerticesPerQuad;

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void submit(const DrawList& list, const PixelRect& viewport);
    static Image readPixels(const PixelRect& area);
    /// The context is gone, and the objects with it.
    void abandon() { m_abandoned = true; }
    /// What the textures held take, as their pixels would.
    std::size_t residentBytes() const;

private:
    /// The copy that GL holds of a texture.
    struct Resident {
        WeakPtr<Texture> owner;
        unsigned name = 0;
        std::size_t bytes = 0;
    };
    /// A texture's first row is its top, the screen's its bottom.
    enum class FirstRow { Bottom, Top };

    void deleteOrphans();
    void prepareTextures(const DrawList& list);
    void prepare(Texture& texture);
    unsigned renderToTexture(const DrawList& drawing);
    void play(const DrawList& list, const PixelRect& viewport, FirstRow firstRow);
    void drawQuads(std::span<const Vertex> vertices);

    GlPrograms m_programs;
    std::unordered_map<const Texture*, Resident> m_textures;
    unsigned m_white = 0;
    unsigned m_indexBuffer = 0;
    bool m_abandoned = false;
};

}  // namespace qan
