#pragma once

#include <memory>

#include "text/Font.h"
#include "text/Label.h"

namespace qan {

struct BitmapFont;

/// Text in a font of painted letters (a ".fnt" file). Characters that it lacks, as in a Chinese name, are drawn in
/// the default font with a dark outline. `create` gives null when the font cannot be read.
///
///     auto* title = addChild(create<BitmapLabel>("Paused", "fonts/Font_UI.fnt"));
class BitmapLabel : public Label {
public:
    BitmapLabel(std::string text, const std::string& fontFile);

    bool init() override;
    float lineHeight() const override;

protected:
    float advanceOf(char32_t code) const override;
    void addGlyphs(GlyphMesh& mesh, std::span<const PlacedCharacter> characters, float pixelScale) const override;

private:
    std::shared_ptr<const BitmapFont> m_font;
    Font m_standIn;
};

}  // namespace qan
