/*
 * Supplies a label's measures from a scalable font, scaled by the font size, and draws its
 * characters in up to three coats. The setters call layOut(), which measures again and marks the
 * mesh stale.
 */
#include "text/TextLabel.h"

#include <cmath>

namespace qan {

// m_font is built from the member, as the parameter has been moved from, so m_fontName must be
// declared first.
TextLabel::TextLabel(std::string text, float fontSize, std::string fontName)
    : Label(std::move(text)), m_fontName(std::move(fontName)), m_font(m_fontName), m_fontSize(fontSize) {}

void TextLabel::setFontName(std::string name) {
    m_fontName = std::move(name);
    m_font = Font(m_fontName);
    layOut();
}

void TextLabel::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void TextLabel::setOutline(std::optional<TextOutline> outline) {
    m_outline = outline;
    layOut();
}

void TextLabel::setShadow(std::optional<TextShadow> shadow) {
    m_shadow = shadow;
    layOut();
}

float TextLabel::lineHeight() const {
    return std::round(m_font.lineHeight() * m_fontSize);
}

float TextLabel::advanceOf(char32_t code) const {
    return m_font.advance(code) * m_fontSize;
}

float TextLabel::kerningOf(char32_t left, char32_t right) const {
    return m_font.kerning(left, right) * m_fontSize;
}

void TextLabel::addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const {
    const float size = m_fontSize * fitScale();
    // Characters arrive by their top left corner but glyphs are set on the baseline: an ascent of
    // 0.8 at size 20 moves them down 16.
    const Vec2 toBaseline{0, -m_font.ascent() * size};
    // Each coat covers the whole text before the next, or an outline would cut into the letter before it.
    const auto addCoat = [&](const GlyphPaint& paint, Vec2 shift) {
        for (const PlacedCharacter& character : characters) {
            m_font.addGlyph(mesh, character.code, character.topLeft + toBaseline + shift, paint, pixelScale);
        }
    };
    const Color fade = kWhite.withAlpha(displayedOpacity());
    const float outline = m_outline ? m_outline->width : 0;
    // The shadow is grown by the outline's width too, so it matches the outlined shape. The plain
    // glyphs come last, to lie on top.
    if (m_shadow) addCoat({size, m_shadow->color * fade, outline, m_shadow->blur}, m_shadow->offset);
    if (m_outline) addCoat({size, m_outline->color * fade, outline}, {});
    addCoat({size, displayedColor()}, {});
}

}  // namespace qan
