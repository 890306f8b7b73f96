#pragma once

#include <span>
#include <string>
#include <vector>

#include "scene/Node.h"
#include "text/GlyphMesh.h"
#include "text/LineBreaker.h"

namespace qan {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What all labels share: a UTF-8 text, broken into lines and aligned in a box. The node's size is right as soon as
/// anything is set; the anchor starts at the centre, and `setColor` colours the text.
///
///     label->setBox({260, 0});   // wraps at 260 and grows in height
///     label->setBox({220, 80});  // wraps, and shrinks the text if it still does not fit
///     label->setMaxWidth(120);   // as wide as its text, which shrinks rather than pass 120
class Label : public Node {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string text);

    /// The label's size; a side of 0 follows the text.
    void setBox(Size box);
    /// Left and top at first.
    void setAlignment(TextAlign align) { setAlignment(align, m_verticalAlign); }
    void setAlignment(TextAlign align, VerticalAlign verticalAlign);

    /// Whether a text too tall for its box is drawn smaller. On at first.
    void setShrinkToFit(bool shrinks);
    /// Limits a label whose width follows its text; 0 is no limit.
    void setMaxWidth(float width);
    /// How much the text was shrunk: 1 when it fits as it is.
    float fitScale() const { return m_fitScale; }

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    /// The width that a text would have on one line, unshrunk.
    float measure(std::string_view text) const;
    /// The height of one line, unshrunk.
    virtual float lineHeight() const = 0;

    bool init() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// A character, and the top left corner of its place in the line.
    struct PlacedCharacter {
        char32_t code;
        Vec2 topLeft;
    };

    explicit Label(std::string text);

    /// How far a character moves the pen, unshrunk.
    virtual float advanceOf(char32_t code) const = 0;
    /// What to add to the advance of `left` when `right` follows it, unshrunk.
    virtual float kerningOf(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    /// The part of each advance that is only a gap, and so does not count at the end of a line.
    virtual float letterSpacing() const { return 0; }
    /// Adds the characters' pictures, at `fitScale`, for a screen with `pixelScale` pixels to the point.
    virtual void addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const = 0;

    /// To be called when the measures or the looks of the characters have changed.
    void layOut();

private:
    Size breakAt(float scale);
    bool fitsBox(Size extent) const;
    std::vector<PlacedCharacter> placeCharacters() const;
    std::vector<float> advancesOf(const std::u32string& codes) const;

    std::string m_text;
    Size m_box;
    TextAlign m_align = TextAlign::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    bool m_shrinksToFit = true;
    float m_maxWidth = 0;

    std::u32string m_codes;
    std::vector<float> m_advances;
    std::vector<TextLine> m_lines;
    float m_fitScale = 1;

    // The mesh, and what it was built for; a pixel scale of 0 means that it is out of date.
    GlyphMesh m_mesh;
    float m_meshPixelScale = 0;
    Color m_meshColor;
};

}  // namespace qan
