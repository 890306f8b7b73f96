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
/// is full it starts afresh on a new one; the old one lives for as long as a label shows it.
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

    Glyph store(const GlyphBitmap& bitmap);
    Shelf* shelfFor(int width, int height);
    void startPage();

    std::map<std::tuple<std::shared_ptr<FontFace>, char32_t, GlyphStyle>, Glyph> m_glyphs;
    RefPtr<Texture> m_page;
    std::vector<Shelf> m_shelves;
};

}  // namespace qan
