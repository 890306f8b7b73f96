#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "render/Texture.h"

namespace qan {

/// Decodes each picture file once, and lets go of it once nothing shows it. Removing an entry does not disturb the
/// nodes that still show it.
///
///     TextureCache::sharedInstance().prefetch(kSheetsOfTheNextScreen);  // while the player reads the title
///     Texture* backdrop = TextureCache::sharedInstance().texture("images/cover_bg.jpg");
class TextureCache : public Singleton<TextureCache> {
public:
    ~TextureCache();

    /// Whether `texture` may give a picture that is still being decoded.
    enum class Wait { ForPixels, UntilDrawn };

    /// Null, with an error in the log, when the file is missing or is no picture. Waiting until drawn, a prefetched
    /// file comes at once, and only the first frame that shows it, or the first look at its size, waits for its
    /// decoding; if it is no picture, it shows nothing and the log says so then.
    Texture* texture(const std::string& path, Wait wait = Wait::ForPixels);
    /// Reads these files now and decodes them one after another on a thread of their own, so that the frame which
    /// first shows one finds it decoded, or waits only for the rest of its decoding. A file that is missing is left
    /// for `texture` to report.
    void prefetch(std::span<const char* const> paths);
    /// Prefetches these files and gives their textures at once, as if waiting until drawn, for the caller to hold while
    /// it may show them, so that no sweep lets go of them meanwhile. A file that is missing is left out.
    std::vector<RefPtr<Texture>> hold(const std::vector<std::string>& paths);
    /// True while a prefetched file is still being decoded.
    bool isDecoding() const;
    /// These files stay once loaded, even while nothing shows them: most screens need them.
    void keep(std::span<const char* const> paths);
    bool isKept(const std::string& path) const { return m_kept.contains(path); }
    /// Lets go of the textures that only the caches hold, except the kept ones and, up to this many bytes of pixels,
    /// those used last, which a screen opened again soon finds decoded; the frame cache goes first, so that its sheets
    /// let go of theirs.
    void removeUnused(std::size_t spareBytes);
    void remove(const std::string& path);
    void clear();

    /// Whether the picture of this file is here, decoded or being decoded.
    bool isLoaded(const std::string& path) const { return m_textures.contains(path); }
    /// A mark of the moment, for `usedSince`.
    std::uint64_t uses() const { return m_uses; }
    /// The files, not kept ones, of the pictures here that were asked for after `uses()` gave `mark`: what a passing
    /// scene showed, for it to `hold` before it comes again.
    std::vector<std::string> usedSince(std::uint64_t mark) const;

    /// What the pictures here take once decoded: all of them, and those that nothing but this cache holds.
    struct Holdings {
        std::size_t bytes = 0;
        std::size_t spareBytes = 0;
    };
    Holdings holdings() const;

private:
    struct Decoding;

    struct Entry {
        RefPtr<Texture> texture;
        /// When it was last asked for.
        std::uint64_t lastUse = 0;
    };

    std::unordered_set<std::string> m_kept;
    std::unordered_map<std::string, Entry> m_textures;
    std::uint64_t m_uses = 0;
    std::unordered_map<std::string, std::future<std::optional<Image>>> m_decoded;
    std::vector<std::shared_ptr<Decoding>> m_decodings;
};

}  // namespace qan
