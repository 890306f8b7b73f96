#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "render/Texture.h"

namespace qan {

/// Decodes each picture file once. Removing an entry does not disturb the nodes that still show it.
///
///     TextureCache::sharedInstance().prefetch(kSheetsOfTheNextScreen);  // while the player reads the title
///     Texture* backdrop = TextureCache::sharedInstance().texture("images/cover_bg.jpg");
class TextureCache : public Singleton<TextureCache> {
public:
    ~TextureCache();

    /// Null, with an error in the log, when the file is missing or is no picture.
    Texture* texture(const std::string& path);
    /// Reads these files now and decodes them one after another on a thread of their own, so that the frame which
    /// first shows one finds it decoded, or waits only for the rest of its decoding. A file that is missing is left
    /// for `texture` to report.
    void prefetch(std::span<const char* const> paths);
    void remove(const std::string& path);
    void clear();

private:
    struct Decoding;

    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    std::unordered_map<std::string, std::future<std::optional<Image>>> m_decoded;
    std::vector<std::shared_ptr<Decoding>> m_decodings;
};

}  // namespace qan
