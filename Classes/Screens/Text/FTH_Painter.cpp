/*
 * Turns a laid-out text into pixels. `paint` builds one `Painter` over the layout's measures and
 * the define, hands it the rows in order, and moves the finished picture out. Within a row the
 * glyphs come first, then the strike-through, then the underline. Each write replaces the pixel
 * below instead of mixing with it, so where two overlap the later one wins.
 */
#include "Text/FTH_Painter.h"

#include <algorithm>
#include <bit>

namespace qan::FTH {
namespace {

// Stands in for a strike-through thicker than a whole row.
constexpr int kDefaultThickness = 2;

// 100 becomes 128, 128 stays as it is, and 0 becomes 1. A negative length must not come here, as
// the cast would make it too large for `bit_ceil`.
int powerOfTwoFor(int length) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(length)));
}

// The shift divides by 256, not 255, so full coverage takes 255 to 254.
uint8_t scaled(uint8_t value, int coverage) {
    return static_cast<uint8_t>(value * coverage >> 8);
}

// Works downwards too: from 200 to 100 at coverage 128 the step is -12800 >> 8 = -50, which gives
// 150.
uint8_t blended(uint8_t from, uint8_t to, int coverage) {
    return static_cast<uint8_t>(from + (coverage * (to - from) >> 8));
}

/// At a point measured from the pen, y down; 0 outside the bitmap.
int coverageAt(const GlyphBitmap& bitmap, int x, int y) {
    const int column = x - bitmap.left;
    // `top` counts upwards from the baseline while y runs down: with a `top` of 10, y = -10 is row
    // 0.
    const int row = y + bitmap.top;
    const bool inside = column >= 0 && column < bitmap.width && row >= 0 && row < bitmap.height;
    return inside ? bitmap.coverage[row * bitmap.width + column] : 0;
}

class Painter {
public:
    Painter(const FTH_TextTexture& measures, const FTH_TextDefine& define)
        : m_measures(measures),
          m_define(define),
          m_image(powerOfTwoFor(measures.drawnWidth), powerOfTwoFor(measures.contentHeight),
                  kBlack.withAlpha(isOpaque() ? 255 : 0)) {}

    void drawRow(const FTH_Row& row) {
        for (const FTH_PlacedGlyph& glyph : row.glyphs) drawGlyph(glyph);
        if (row.end <= 0) return;
        drawDeleteLine(row);
        // Clears the descenders and the outline: baseline 20, descender 5 and stroke 1 put the
        // line at 27.
        const int underLineTop = row.baseline + m_measures.descender + 2 * m_define.stroke.drawnThickness();
        drawBar(row, underLineTop, m_define.underLine.drawnThickness(), m_define.underLine.color);
    }

    Image take() { return std::move(m_image); }

private:
    bool isOpaque() const { return m_define.pixelMode == PixelMode::RGB888; }

    /// Accents and overhangs reach outside the picture, so bars are clipped here and glyphs where they are drawn.
    void put(int x, int y, Color color) {
        if (x < 0 || x >= m_measures.drawnWidth || y < 0 || y >= m_measures.contentHeight) return;
        write(m_image.row(y).data() + x * Image::kBytesPerPixel, color);
    }

    void write(std::uint8_t* at, Color color) const {
        at[0] = color.r;
        at[1] = color.g;
        at[2] = color.b;
        at[3] = isOpaque() ? 255 : color.a;
    }

    // Uncovered pixels of a glyph's box take the background as it is. An opaque picture has no
    // alpha to hold the coverage, so the ink is darkened towards black instead.
    Color coat(Color ink, int coverage) const {
        if (coverage == 0) return m_define.background;
        if (isOpaque()) return {scaled(ink.r, coverage), scaled(ink.g, coverage), scaled(ink.b, coverage)};
        return ink.withAlpha(scaled(ink.a, coverage));
    }

    Color strokedPixel(int outline, int body) const {
        const Color edge = m_define.stroke.color;
        const Color ink = m_define.color;
        if (body == 0) return coat(edge, outline);
        // `scaled` returns bytes, but they are added as ints, so 254 + 127 reaches `min` as 381
        // and ends at 255 instead of wrapping.
        const int alpha = std::min(scaled(edge.a, outline) + scaled(ink.a, body), 255);
        return {blended(edge.r, ink.r, body), blended(edge.g, ink.g, body), blended(edge.b, ink.b, body),
                static_cast<uint8_t>(alpha)};
    }

    void drawGlyph(const FTH_PlacedGlyph& glyph) {
        const GlyphBitmap& box = glyph.outermost();
        // `outermost` returns a reference to one of the glyph's own two bitmaps, so the address
        // tells which.
        const bool isStroked = &box == &glyph.outline;
        // The bounds are measured from the pen and cut to the picture, as `write` does no
        // clipping. With the pen at 2 and a `left` of -3, x starts at -2, which is column 0.
        const int xBegin = std::max(box.left, -glyph.x);
        const int xEnd = std::min(box.left + box.width, m_measures.drawnWidth - glyph.x);
        const int yBegin = std::max(-box.top, -glyph.y);
        const int yEnd = std::min(box.height - box.top, m_measures.contentHeight - glyph.y);
        if (xBegin >= xEnd) return;
        for (int y = yBegin; y < yEnd; ++y) {
            std::uint8_t* at = m_image.row(glyph.y + y).data() + (glyph.x + xBegin) * Image::kBytesPerPixel;
            for (int x = xBegin; x < xEnd; ++x, at += Image::kBytesPerPixel) {
                // Body and outline have offsets of their own, so each is looked up by pen
                // position; in the outline's margin the body yields 0.
                const int body = coverageAt(glyph.body, x, y);
                write(at, isStroked ? strokedPixel(coverageAt(box, x, y), body) : coat(m_define.color, body));
            }
        }
    }

    void drawDeleteLine(const FTH_Row& row) {
        int thickness = m_define.deleteLine.drawnThickness();
        if (thickness > m_measures.ascender + m_measures.descender) thickness = kDefaultThickness;
        const int half = thickness / 2;
        const float anchor = m_define.deleteLineAnchor;
        // The anchor is a share of the ascender above the baseline or of the descender below it.
        // With baseline 20, ascender 16 and descender 4, 0.5 centres the line at 12 and -0.5 at
        // 22.
        const auto reach = static_cast<float>(anchor > 0 ? m_measures.ascender : m_measures.descender);
        const auto centre = static_cast<int>(static_cast<float>(row.baseline) - reach * anchor);

        const int highest = row.baseline - m_measures.ascender + half;
        const int lowest = row.baseline + m_measures.descender - half;
        const int top = centre < highest ? highest : centre > lowest ? lowest : centre - half;
        drawBar(row, top, thickness, m_define.deleteLine.color);
    }

    void drawBar(const FTH_Row& row, int top, int thickness, Color color) {
        for (int y = top; y < top + thickness; ++y) {
            for (int x = 0; x <= row.end; ++x) put(x, y, color);
        }
    }

    // Declared before the picture on purpose: its initialiser calls `isOpaque`, which reads
    // `m_define`.
    const FTH_TextTexture& m_measures;
    const FTH_TextDefine& m_define;
    Image m_image;
};

}  // namespace

Image paint(const FTH_Layout& layout, const FTH_TextDefine& define) {
    Painter painter(layout.measures, define);
    for (const FTH_Row& row : layout.rows) painter.drawRow(row);
    return painter.take();
}

}  // namespace qan::FTH
