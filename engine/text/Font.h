#pragma once

#include <memory>
#include <string>

#include "core/Color.h"
#include "core/Geometry.h"

namespace qan {

class FontFace;
class GlyphMesh;

/// One coat of a glyph: the letter itself, its outline or its shadow. Lengths are in points.
struct GlyphPaint {
    float size = 0;
    Color color;
    float outline = 0;
    float blur = 0;
};

/// A scalable font that can show any character: what its own face lacks comes from the fall-back face, and what both
/// lack shows as a question mark. A cheap value; measures are in units of the font size.
///
///     const float width = Font("fonts/text.ttf").advance(U'宠') * 24;
class Font {
public:
    /// An empty name, or one that cannot be loaded, gives the default face.
    explicit Font(const std::string& name = {});

    float advance(char32_t code) const;
    /// What to add to the advance of `left` when `right` follows it. Figures are drawn with a gap of their own each,
    /// so that a number would read as two; here they all stand as far apart as two zeros.
    float kerning(char32_t left, char32_t right) const;
    float ascent() const;
    float lineHeight() const;

    /// Adds a character whose baseline starts at `pen`, lined up with the screen's pixels.
    void addGlyph(GlyphMesh& mesh, char32_t code, Vec2 pen, const GlyphPaint& paint, float pixelScale) const;

private:
    struct Source {
        std::shared_ptr<FontFace> face;
        char32_t code = 0;
        float advance = 0;
    };

    Source sourceOf(char32_t code) const;

    std::shared_ptr<FontFace> m_face;
};

}  // namespace qan
