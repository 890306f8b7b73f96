#pragma once

#include <optional>

#include "text/Font.h"
#include "text/Label.h"

namespace qan {

struct TextOutline {
    float width = 1;
    Color color = kBlack;
};

struct TextShadow {
    Vec2 offset{1.5f, -1.5f};
    Color color = kBlack;
    float blur = 0;
};

/// Text in a scalable font, sharp at any window size. An empty font name means the default face.
///
///     auto* caption = addChild(create<TextLabel>("Loading", 24));
///     caption->setColor(kYellow);
///     caption->setOutline(TextOutline{2, kBlack});
class TextLabel : public Label {
public:
    static constexpr float kDefaultFontSize = 24;

    explicit TextLabel(std::string text = {}, float fontSize = kDefaultFontSize, std::string fontName = {});

    void setFontName(std::string name);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);

    /// These two keep their own colours, fade with the label, and do not change its size.
    void setOutline(std::optional<TextOutline> outline);
    const std::optional<TextOutline>& outline() const { return m_outline; }
    void setShadow(std::optional<TextShadow> shadow);

    float lineHeight() const override;

protected:
    float advanceOf(char32_t code) const override;
    float kerningOf(char32_t left, char32_t right) const override;
    void addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const override;

private:
    std::string m_fontName;
    Font m_font;
    float m_fontSize;
    std::optional<TextOutline> m_outline;
    std::optional<TextShadow> m_shadow;
};

}  // namespace qan
