#include "render/TextureCache.h"

#include "core/Log.h"

namespace qan {

Texture* TextureCache::texture(const std::string& path) {
    if (const auto known = m_textures.find(path); known != m_textures.end()) return known->second.get();

    std::optional<Image> image = Image::load(path);
    if (!image) {
        log::error("Cannot read the picture {}", path);
        return nullptr;
    }
    auto* texture = create<Texture>(std::move(*image), path);
    m_textures.emplace(path, texture);
    return texture;
}

}  // namespace qan
