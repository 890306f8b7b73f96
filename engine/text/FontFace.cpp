#include "text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace qan {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

void grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{
        static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < copy.height; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

/// Spreads every pixel over a square that reaches `radius` to each side.
GlyphBitmap blurred(const GlyphBitmap& sharp, int radius) {
    const int reach = 2 * radius;
    GlyphBitmap soft{sharp.width + reach, sharp.height + reach, sharp.left - radius, sharp.top + radius, {}};
    for (int y = 0; y < soft.height; ++y) {
        for (int x = 0; x < soft.width; ++x) {
            int sum = 0;
            for (int row = std::max(0, y - reach); row <= std::min(y, sharp.height - 1); ++row) {
                for (int column = std::max(0, x - reach); column <= std::min(x, sharp.width - 1); ++column) {
                    sum += sharp.coverage[row * sharp.width + column];
                }
            }
            soft.coverage.push_back(static_cast<std::uint8_t>(sum / ((reach + 1) * (reach + 1))));
        }
    }
    return soft;
}

}  // namespace

struct FontFace::Handles {
    /// FreeType reads from these bytes for as long as the face is open; empty for a face opened from its file.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    float toEm(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }
};

std::shared_ptr<FontFace> FontFace::load(std::string bytes) {
    auto font = std::make_shared<FontFace>();
    Handles& handles = *font->m_handles;
    handles.bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(handles.bytes.data());
    if (FT_Init_FreeType(&handles.library) != 0) return nullptr;
    if (FT_New_Memory_Face(handles.library, data, std::ssize(handles.bytes), 0, &handles.face) != 0) return nullptr;
    return FT_IS_SCALABLE(handles.face) ? font : nullptr;
}

std::shared_ptr<FontFace> FontFace::open(const std::string& path) {
    auto font = std::make_shared<FontFace>();
    Handles& handles = *font->m_handles;
    if (FT_Init_FreeType(&handles.library) != 0) return nullptr;
    // FreeType maps the file, so its pages are the system's to share and to drop, and only those read stay.
    if (FT_New_Face(handles.library, path.c_str(), 0, &handles.face) != 0) return nullptr;
    return FT_IS_SCALABLE(handles.face) ? font : nullptr;
}

FontFace::FontFace() : m_handles(std::make_unique<Handles>()) {}

FontFace::~FontFace() {
    FT_Done_FreeType(m_handles->library);  // Closes the face too.
}

std::optional<float> FontFace::advance(char32_t code) const {
    const FT_UInt index = FT_Get_Char_Index(m_handles->face, code);
    FT_Fixed units = 0;
    if (index == 0 || FT_Get_Advance(m_handles->face, index, FT_LOAD_NO_SCALE, &units) != 0) return std::nullopt;
    return m_handles->toEm(units);
}

std::optional<std::pair<float, float>> FontFace::sideBearings(char32_t code) const {
    const FT_Face face = m_handles->face;
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0 || FT_Get_Char_Index(face, code) == 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    return std::pair{m_handles->toEm(metrics.horiBearingX),
                     m_handles->toEm(metrics.horiAdvance - metrics.horiBearingX - metrics.width)};
}

float FontFace::ascent() const {
    return m_handles->toEm(m_handles->face->ascender);
}

float FontFace::lineHeight() const {
    return m_handles->toEm(m_handles->face->ascender - m_handles->face->descender);
}

float FontFace::maxAdvance() const {
    return m_handles->toEm(m_handles->face->max_advance_width);
}

GlyphBitmap FontFace::rasterise(char32_t code, const GlyphStyle& style) const {
    const FT_Face face = m_handles->face;
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, toFixed(style.size), 0, 0) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.outline > 0) grow(m_handles->library, glyph, style.outline);
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return style.blur > 0 && !bitmap.coverage.empty() ? blurred(bitmap, style.blur) : bitmap;
}

}  // namespace qan
