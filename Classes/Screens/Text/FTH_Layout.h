#pragma once

#include <optional>
#include <string_view>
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

/// Rows break between any two glyphs. Control characters, and those that the face lacks, are skipped. Nothing when no
/// character is visible, the sizes make no sense, or the width does not hold the face's widest glyph.
std::optional<FTH_Layout> layOut(const FontFace& face, std::u32string_view codes, const FTH_TextDefine& define);

}  // namespace qan::FTH
