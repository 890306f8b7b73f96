#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "core/Singleton.h"
#include "text/FontFace.h"

namespace qan {

class Texture;

/// Keeps the rasterised glyphs of every face and size in one texture, so that all text draws in one batch. When that
/// is full it starts afresh on a new one; the old one lives for as long as a label shows it. No page is kept in main
/// memory: each glyph goes to GL as it comes, and a page rasterises its glyphs again after a lost context.
///
///     const auto glyph = GlyphAtlas::sharedInstance().glyph(face, U'A', {.size = 24});
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    struct Glyph {
        /// Null for a blank character.
        RefPtr<Texture> page;
        Rect source;
        /// From the pen to the lower left corner, in pixels, y up.
        Vec2 offset;
    };

    Glyph glyph(const std::shared_ptr<FontFace>& face, char32_t code, const GlyphStyle& style);

private:
    /// A strip across the page that fills from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    using Key = std::tuple<std::shared_ptr<FontFace>, char32_t, GlyphStyle>;
    /// A glyph on a page, with the top left corner of its place.
    struct Placed {
        Key key;
        int left = 0;
        int top = 0;
    };

    Glyph store(const Key& key);
    Shelf* shelfFor(int width, int height);
    void startPage();

    std::map<Key, Glyph> m_glyphs;
    RefPtr<Texture> m_page;
    /// The glyphs on the page, which it shares.
    std::shared_ptr<std::vector<Placed>> m_placed;
    std::vector<Shelf> m_shelves;
};

}  // namespace qan
