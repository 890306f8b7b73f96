/*
 * Finds a face for each character and adds its picture from the glyph atlas to a mesh. Measuring
 * and drawing both go through sourceOf, so a replaced character takes the room of the glyph that
 * is shown for it.
 */
#include "text/Font.h"

#include <cmath>

#include "render/Texture.h"
#include "text/FontFace.h"
#include "text/Fonts.h"
#include "text/GlyphAtlas.h"
#include "text/GlyphMesh.h"
#include "text/Utf8.h"

namespace qan {
namespace {

constexpr char32_t kUnknownCharacter = U'?';

/// To half a pixel: few enough sizes for labels to share glyphs, and too fine a step to see.
float roundedSize(float pixels) {
    // For example, 23.3 becomes 46.6, then 47, then 23.5.
    return std::round(pixels * 2) / 2;
}

}  // namespace

Font::Font(const std::string& name) {
    Fonts& fonts = Fonts::sharedInstance();
    if (!name.empty()) m_face = fonts.face(name);
    // Even this may give null, so the methods below check m_face.
    if (!m_face) m_face = fonts.face(kDefaultFontFile);
}

float Font::advance(char32_t code) const {
    return sourceOf(code).advance;
}

float Font::kerning(char32_t left, char32_t right) const {
    const auto isFigure = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    if (!m_face || !isFigure(left) || !isFigure(right)) return 0;
    const auto zero = m_face->sideBearings(U'0');
    const auto before = m_face->sideBearings(left);
    const auto after = m_face->sideBearings(right);
    if (!zero || !before || !after) return 0;
    // The gap between two figures is the right bearing of one plus the left bearing of the next.
    // If two zeros leave 0.10 and this pair 0.27, the result is -0.17, which closes the gap to
    // 0.10.
    return zero->first + zero->second - before->second - after->first;
}

float Font::ascent() const {
    return m_face ? m_face->ascent() : 1;
}

float Font::lineHeight() const {
    return m_face ? m_face->lineHeight() : 1;
}

Font::Source Font::sourceOf(char32_t code) const {
    if (utf8::isStrayByte(code)) code = kUnknownCharacter;
    if (const auto width = m_face ? m_face->advance(code) : std::nullopt) return {m_face, code, *width};
    // The fall-back face is large, and is read only once a text needs it.
    const auto fallback = Fonts::sharedInstance().face(kFallbackFontFile);
    if (const auto width = fallback ? fallback->advance(code) : std::nullopt) return {fallback, code, *width};
    // Asks once more for the question mark. If that too is lacking, the empty source, with no face
    // and no advance, ends the recursion.
    return code == kUnknownCharacter ? Source{} : sourceOf(kUnknownCharacter);
}

void Font::addGlyph(GlyphMesh& mesh, char32_t code, Vec2 pen, const GlyphPaint& paint, float pixelScale) const {
    const Source source = sourceOf(code);
    if (!source.face) return;
    // The style is in pixels, so glyphs are made at the size at which they show.
    const GlyphStyle style{roundedSize(paint.size * pixelScale), roundedSize(paint.outline * pixelScale),
                           static_cast<int>(std::lround(paint.blur * pixelScale / 2))};
    const GlyphAtlas::Glyph glyph = GlyphAtlas::sharedInstance().glyph(source.face, source.code, style);
    if (!glyph.page) return;
    // Rounding the pen in pixels, before the glyph's own offset is added, puts the baseline on a
    // whole pixel; the next line goes back to points.
    const Vec2 corner = Vec2(std::round(pen.x * pixelScale), std::round(pen.y * pixelScale)) + glyph.offset;
    mesh.add(glyph.page, {{corner / pixelScale, glyph.source.size * (1 / pixelScale)}, glyph.source, paint.color});
}

}  // namespace qan
