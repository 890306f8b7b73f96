#pragma once

#include "text/Label.h"

namespace qan {

class SpriteFrame;

/// Digits cut from a picture of equal cells, which stand for consecutive characters, row by row. A character outside
/// the picture leaves a gap. The anchor starts at the lower left; `create` gives null when the picture is missing.
///
///     auto* stars = addChild(create<CharMapLabel>("5", "fonts/star_num_big.png", Size(69, 72), '0', -20));
class CharMapLabel : public Label {
public:
    /// `spacing` is added between neighbours; a negative one makes them overlap.
    CharMapLabel(std::string text, const std::string& picture, Size cell, char32_t firstCharacter, float spacing = 0);

    bool init() override;
    float lineHeight() const override { return m_cell.height; }

protected:
    float advanceOf(char32_t /*code*/) const override { return m_cell.width + m_spacing; }
    float letterSpacing() const override { return m_spacing; }
    void addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const override;

private:
    RefPtr<SpriteFrame> m_picture;
    Size m_cell;
    char32_t m_firstCharacter;
    float m_spacing;
};

}  // namespace qan
