#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace qan {

class Texture;

/// The letters of a text-format ".fnt" file. Lengths are pixels of its pictures. Get one from `Fonts`.
struct BitmapFont {
    struct Glyph {
        RefPtr<Texture> page;
        Rect source;
        /// From the top left corner of the character's place, y down.
        Vec2 offset;
        float advance = 0;
    };

    /// Null when the text describes no font, or a picture is missing from `folder`.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text, const std::string& folder);

    /// Null when the font lacks the character.
    const Glyph* find(char32_t code) const;

    float size = 0;
    float lineHeight = 0;
    /// From the top of a line down to its baseline.
    float base = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace qan
