/*
 * Measures and places text from painted glyphs, and turns to m_standIn for each character that the
 * font lacks. advanceOf and addGlyphs must make the same choice and allow the same room for the
 * outline, or letters would overlap or stand apart.
 */
#include "text/BitmapLabel.h"

#include "render/Texture.h"
#include "text/BitmapFont.h"
#include "text/Fonts.h"

namespace qan {
namespace {

// The outline of the stand-in letters; its width is a share of the font size.
constexpr Color kStandInOutlineColor{59, 36, 20};
constexpr float kStandInOutlineWidth = 0.08f;

}  // namespace

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : Label(std::move(text)), m_font(Fonts::sharedInstance().bitmapFont(fontFile)) {}

bool BitmapLabel::init() {
    // The font is checked first, as the measuring methods use it without asking.
    return m_font && Label::init();
}

float BitmapLabel::lineHeight() const {
    return m_font->lineHeight;
}

float BitmapLabel::advanceOf(char32_t code) const {
    const BitmapFont::Glyph* glyph = m_font->find(code);
    return glyph ? glyph->advance : (m_standIn.advance(code) + kStandInOutlineWidth) * m_font->size;
}

void BitmapLabel::addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const {
    const float scale = fitScale();
    const float size = m_font->size * scale;
    const GlyphPaint outline{size, kStandInOutlineColor * displayedColor(), size * kStandInOutlineWidth};
    for (const auto& [code, topLeft] : characters) {
        if (const BitmapFont::Glyph* glyph = m_font->find(code)) {
            // The glyph's offset runs down and the label's y runs up, so going down by the offset
            // and the height gives the lower left corner.
            const Vec2 corner = topLeft + Vec2(glyph->offset.x, -glyph->offset.y - glyph->source.size.height) * scale;
            mesh.add(glyph->page, {{corner, glyph->source.size * scale}, glyph->source, displayedColor()});
        } else {
            // Half of the room that advanceOf adds for the outline goes before the letter, the
            // rest after it.
            const Vec2 pen = topLeft + Vec2(outline.outline / 2, -m_font->base * scale);
            m_standIn.addGlyph(mesh, code, pen, outline, pixelScale);
            m_standIn.addGlyph(mesh, code, pen, {size, displayedColor()}, pixelScale);
        }
    }
}

}  // namespace qan
