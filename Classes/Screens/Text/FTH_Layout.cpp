/*
 * Lays a text out in rows of placed glyphs and measures the result, without painting it. layOut
 * turns away unusable input and then has a Typesetter place the codes one by one. The typesetter
 * moves a pen along the current row, opens a row at a line break or when a glyph does not fit, and
 * stops early when there is no room left. Glyph shapes come from the cache if the caller gives
 * one, and otherwise straight from the face.
 */
#include "Text/FTH_Layout.h"

#include <algorithm>
#include <cmath>

namespace qan::FTH {
namespace {

/// The most that a font size, a thickness or a gap may be.
constexpr int kMaxMeasure = 512;
/// Marks that do not move the pen would otherwise never fill the picture.
constexpr size_t kMaxGlyphs = 16384;

// A space counts as visible, so a text of spaces alone is still laid out; only control codes and
// DEL are not.
bool isVisible(char32_t code) {
    return code >= U' ' && code != U'\x7F';
}

bool isLineBreak(char32_t code) {
    return code == U'\n' || code == U'\r';
}

// Disabled lines count as 0 and negative thicknesses are raised to 0, so the lower bound really
// tests the line gap, and the font size must be above 0.
bool isSensible(const FTH_TextDefine& define) {
    const auto [least, most] = std::minmax({define.fontSize, define.lineGap, define.stroke.drawnThickness(),
                                            define.underLine.drawnThickness(), define.deleteLine.drawnThickness()});
    return define.fontSize > 0 && least >= 0 && most <= kMaxMeasure;
}

FTH_PlacedGlyph rasteriseGlyph(const FontFace& face, char32_t code, int fontSize, int stroke) {
    const auto size = static_cast<float>(fontSize);
    FTH_PlacedGlyph glyph;
    glyph.body = face.rasterise(code, {.size = size});
    if (stroke > 0) glyph.outline = face.rasterise(code, {.size = size, .outline = static_cast<float>(stroke)});
    return glyph;
}

/// Fills the rows of one text from the top.
class Typesetter {
public:
    Typesetter(const FontFace& face, const FTH_TextDefine& define, GlyphCache* cache)
        : m_face(face), m_define(define), m_stroke(define.stroke.drawnThickness()), m_cache(cache) {
        FTH_TextTexture& measures = m_layout.measures;
        const auto size = static_cast<float>(define.fontSize);
        measures.ascender = static_cast<int>(std::ceil(face.ascent() * size));
        measures.descender = static_cast<int>(std::ceil((face.lineHeight() - face.ascent()) * size));
        // The stroke needs room above and below. With an ascender of 15, a descender of 10, a
        // stroke of 2 and an underline of 2, a row is 4 + 15 + 10 + 2 = 31 high.
        measures.lineHeight = 2 * m_stroke + measures.ascender + measures.descender + define.underLine.drawnThickness();
        measures.maxAdvance = toAdvance(face.maxAdvance());
    }

    std::optional<FTH_Layout> set(std::u32string_view codes) {
        // Every row must be able to take the widest glyph, or wrapping could go on without finding
        // a place for it.
        if (isLimited() && m_define.lineMaxWidth < m_layout.measures.maxAdvance) return std::nullopt;
        m_pen = m_layout.measures.indentation = indentationFor(codes);
        m_layout.rows.push_back({.glyphs = {}, .baseline = m_layout.measures.ascender});
        for (size_t i = 0; i < codes.size() && m_glyphCount < kMaxGlyphs; ++i) {
            const bool goesOn = isLineBreak(codes[i]) ? startRow() : place(codes[i], i + 1 == codes.size());
            if (!goesOn) break;
        }
        finishMeasures();
        // Moves the result out, so a typesetter can set one text only.
        return std::move(m_layout);
    }

private:
    bool isLimited() const { return m_define.lineMaxWidth > 0; }

    // The stroke widens a glyph on both sides: half an em at size 20 with a stroke of 2 advances
    // 10 + 4 = 14.
    int toAdvance(float ems) const {
        return static_cast<int>(std::lround(ems * static_cast<float>(m_define.fontSize))) + 2 * m_stroke;
    }

    std::optional<int> advanceOf(char32_t code) const {
        const std::optional<float> ems = isVisible(code) ? m_face.advance(code) : std::nullopt;
        return ems ? std::optional(toAdvance(*ems)) : std::nullopt;
    }

    /// A text that is not clearly longer than its indentation gets none.
    int indentationFor(std::u32string_view codes) const {
        // With a widest advance of 24 and an indentation of 2 glyphs, 48 is wanted, and the text
        // must be at least 72 wide to get it. Line breaks add nothing, so the width is that of all
        // rows together.
        const int widest = m_layout.measures.maxAdvance;
        const int wanted = std::clamp(m_define.indentation, 0, kMaxSide) * (m_define.indentsInPixels ? 1 : widest);
        int width = 0;
        for (const char32_t code : codes) {
            width += advanceOf(code).value_or(0);
            if (width >= widest + wanted) return wanted;
        }
        return 0;
    }

    /// False when no row is left.
    bool startRow() {
        const FTH_TextTexture& measures = m_layout.measures;
        const int baseline = m_layout.rows.back().baseline + m_define.lineGap + measures.lineHeight;
        // There is always at least one row, so a limit of 0 never matches and means no limit.
        if (isLimited() && std::ssize(m_layout.rows) == m_define.lineMaxRows) return false;
        // Tests the bottom edge of the new row before adding it, so a refusal leaves the rows and
        // the pen as they were.
        if (baseline - measures.ascender + measures.lineHeight > kMaxSide) return false;
        m_layout.rows.push_back({.glyphs = {}, .baseline = baseline});
        m_pen = 0;
        return true;
    }

    /// False when the text ends here for want of room.
    bool place(char32_t code, bool isLast) {
        const std::optional<int> advance = advanceOf(code);
        // A code that is invisible, or for which the face has no advance, is skipped and the text
        // goes on.
        if (!advance) return true;
        FTH_PlacedGlyph glyph = rasterise(code);

        const int limit = isLimited() ? std::min(m_define.lineMaxWidth, kMaxSide) : kMaxSide;
        // A glyph that is too wide for an empty row would be too wide for the next one as well.
        if (m_pen > 0 && m_pen + glyph.body.left + *advance > limit) {
            // The last code of a one-row text may cross the width limit: at pen 90 an advance of
            // 15 is still placed in a width of 100. Any earlier glyph that does not fit ends such
            // a text.
            const bool mayOverhang = isLast && m_define.lineMaxRows == 1;
            if (!isLimited() || (!mayOverhang && !startRow())) return false;
        }

        FTH_Row& row = m_layout.rows.back();
        // The stroke's width is left free before the glyph, since the outline reaches beyond the
        // body.
        glyph.x = m_pen + m_stroke;
        glyph.y = row.baseline + m_stroke;
        m_pen += *advance;
        const GlyphBitmap& shape = glyph.outermost();
        // A glyph with ink ends at its right edge; one without, such as a space, ends at the pen
        // less the room for the stroke.
        row.end = shape.width > 0 ? glyph.x + shape.left + shape.width : m_pen - 2 * m_stroke;
        m_layout.measures.drawnWidth = std::max(m_layout.measures.drawnWidth, std::min(row.end, kMaxSide));
        row.glyphs.push_back(std::move(glyph));
        ++m_glyphCount;
        return true;
    }

    FTH_PlacedGlyph rasterise(char32_t code) const {
        if (m_cache) return m_cache->glyph(m_face, code, m_define.fontSize, m_stroke);
        return rasteriseGlyph(m_face, code, m_define.fontSize, m_stroke);
    }

    void finishMeasures() {
        FTH_TextTexture& measures = m_layout.measures;
        const FTH_Row& last = m_layout.rows.back();
        measures.rows = static_cast<int>(m_layout.rows.size());
        measures.endX = last.end;
        measures.endBaseline = last.baseline;
        measures.contentHeight = last.baseline - measures.ascender + measures.lineHeight;
    }

    const FontFace& m_face;
    const FTH_TextDefine& m_define;
    const int m_stroke;
    GlyphCache* m_cache;
    FTH_Layout m_layout;
    int m_pen = 0;
    size_t m_glyphCount = 0;
};

}  // namespace

// The face is not part of the key, so one cache must serve one face only. The result is returned
// by value, and the position that the typesetter sets on it does not reach the cached entry.
FTH_PlacedGlyph GlyphCache::glyph(const FontFace& face, char32_t code, int size, int stroke) {
    const auto key = std::tuple(code, size, stroke);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    // A full cache is emptied as a whole before the new glyph goes in, which keeps it within
    // kMostGlyphs.
    if (m_glyphs.size() >= kMostGlyphs) m_glyphs.clear();
    return m_glyphs.emplace(key, rasteriseGlyph(face, code, size, stroke)).first->second;
}

std::optional<FTH_Layout> layOut(const FontFace& face, std::u32string_view codes, const FTH_TextDefine& define,
                                 GlyphCache* cache) {
    // The text ends at its first zero, and the check for visible codes sees only what comes before
    // it.
    codes = codes.substr(0, codes.find(U'\0'));
    if (!isSensible(define) || std::ranges::none_of(codes, isVisible)) return std::nullopt;
    return Typesetter(face, define, cache).set(codes);
}

}  // namespace qan::FTH
