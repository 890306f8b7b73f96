#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "Text/FTH_Defines.h"
#include "text/FontFace.h"

namespace qan::FTH {

/// No text is laid out beyond this width or height, so that another player's cannot exhaust the memory.
inline constexpr int kMaxSide = 4096;

/// A glyph whose pen stands at (x, y).
struct FTH_PlacedGlyph {
    GlyphBitmap body;
    GlyphBitmap outline;  ///< The body grown by the stroke; empty without one.
    int x = 0;
    int y = 0;

    const GlyphBitmap& outermost() const { return outline.coverage.empty() ? body : outline; }
};

struct FTH_Row {
    std::vector<FTH_PlacedGlyph> glyphs;
    int baseline = 0;
    int end = 0;
};

/// A text broken into rows of rasterised glyphs.
struct FTH_Layout {
    FTH_TextTexture measures;
    std::vector<FTH_Row> rows;
};

/// The glyphs of one face as rasterised, at their sizes and outlines, for the texts laid out after them: most of what a
/// chat shows is letters that it has drawn before. Its owner empties it when the face changes.
class GlyphCache {
public:
    /// Without its place.
    FTH_PlacedGlyph glyph(const FontFace& face, char32_t code, int size, int stroke);
    void clear() { m_glyphs.clear(); }

private:
    /// About a megabyte of the glyphs of a chat's size; past it the cache starts again.
    static constexpr std::size_t kMostGlyphs = 2048;
    std::map<std::tuple<char32_t, int, int>, FTH_PlacedGlyph> m_glyphs;
};

/// Rows break between any two glyphs. Control characters, and those that the face lacks, are skipped. Nothing when no
/// character is visible, the sizes make no sense, or the width does not hold the face's widest glyph. The glyphs come
/// from the cache when one is given, which must be of this face.
std::optional<FTH_Layout> layOut(const FontFace& face, std::u32string_view codes, const FTH_TextDefine& define,
                                 GlyphCache* cache = nullptr);

}  // namespace qan::FTH
