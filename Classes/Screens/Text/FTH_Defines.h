#pragma once

#include "core/Color.h"

/// The layer under `TextViewFT`, which lays a text out and paints it. All lengths are in pixels, and y counts down.
namespace qan::FTH {

enum class PixelMode {
    RGBA8888,
    RGB888,  ///< Opaque: what no glyph covers is black.
};

/// The outline, the underline or the strike-through.
struct FTH_LineDefine {
    bool enabled = false;
    int thickness = 2;
    Color color = kWhite;

    /// 0 unless it is enabled.
    int drawnThickness() const { return enabled ? std::max(thickness, 0) : 0; }
};

/// How a text is to look. Each colour carries its alpha.
struct FTH_TextDefine {
    PixelMode pixelMode = PixelMode::RGBA8888;
    int fontSize = 20;
    Color color = kWhite;
    Color background = kBlack.withAlpha(0);
    int lineGap = 2;
    int lineMaxWidth = 0;          ///< 0 is no limit.
    int lineMaxRows = 0;           ///< 0 is no limit. It counts only together with a width.
    int indentation = 0;           ///< Of the first row.
    bool indentsInPixels = false;  ///< Otherwise in advances of the widest glyph.

    FTH_LineDefine stroke;
    FTH_LineDefine underLine;
    FTH_LineDefine deleteLine;
    /// The height of the strike-through: 0 is the baseline, 1 the ascender and -1 the descender.
    float deleteLineAnchor = 0.2f;
};

/// The measures of a text that has been laid out.
struct FTH_TextTexture {
    int drawnWidth = 0;
    int contentHeight = 0;
    int rows = 0;
    int ascender = 0;
    int descender = 0;  ///< Positive.
    int lineHeight = 0;
    int maxAdvance = 0;
    int indentation = 0;
    // Where the last row ends.
    int endX = 0;
    int endBaseline = 0;
};

}  // namespace qan::FTH
