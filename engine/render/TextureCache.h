#pragma once

#include <string>
#include <unordered_map>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "render/Texture.h"

namespace qan {

/// Decodes each picture file once. Removing an entry does not disturb the nodes that still show it.
///
///     Texture* backdrop = TextureCache::sharedInstance().texture("images/cover_bg.jpg");
class TextureCache : public Singleton<TextureCache> {
public:
    /// Null, with an error in the log, when the file is missing or is no picture.
    Texture* texture(const std::string& path);
    void remove(const std::string& path) { m_textures.erase(path); }
    void clear() { m_textures.clear(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
};

}  // namespace qan
