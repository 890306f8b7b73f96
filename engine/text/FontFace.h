#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qan {

/// How a glyph is rasterised, in device pixels.
struct GlyphStyle {
    float size = 0;
    /// When above 0 the shape is grown by this much, to be drawn behind the plain glyph.
    float outline = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A rasterised glyph: one byte of coverage a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen, on the baseline, to the top left corner (y up).
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One scalable font file. Measures are unhinted and in units of the font size, so that a text breaks at the same
/// places in a window of any size. Get faces from `Fonts`, which shares them.
///
///     const float width = face->advance(U'A').value_or(0) * fontSize;
class FontFace {
public:
    /// Null when the bytes are not a scalable font.
    static std::shared_ptr<FontFace> load(std::string bytes);
    /// The font file at that path, read as its glyphs are needed, so that of a large font only the parts in use stay
    /// in memory. Null when it cannot be opened or is not a scalable font.
    static std::shared_ptr<FontFace> open(const std::string& path);

    FontFace();
    ~FontFace();

    /// Nothing when the face lacks the character.
    std::optional<float> advance(char32_t code) const;
    /// The room between the pen and the ink on the left, and between the ink and the next pen on the right.
    std::optional<std::pair<float, float>> sideBearings(char32_t code) const;
    float ascent() const;
    float lineHeight() const;
    float maxAdvance() const;

    /// Empty for a blank character.
    GlyphBitmap rasterise(char32_t code, const GlyphStyle& style) const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

}  // namespace qan
