/*
 * Reads the text of a font line by line into glyphs keyed by character code. Record picks the
 * values out of one line by searching for their keys, and parse decides by the line's first word
 * what to do with them. Pages have to be listed before the characters that use them, since a
 * character looks its page up at once.
 */
#include "text/BitmapFont.h"

#include <charconv>
#include <map>
#include <sstream>

#include "render/TextureCache.h"

namespace qan {
namespace {

/// A line of the form `kind key=1 other="two words"`.
class Record {
public:
    // Keeps only a view, so the line must outlive the record.
    explicit Record(std::string_view line) : m_line(line) {}

    std::string_view kind() const { return m_line.substr(0, m_line.find(' ')); }

    // Gives 0 when the key is missing or no number follows it; reading stops at the first
    // character that is no digit, after a leading minus.
    int number(const std::string& key) const {
        // The space in front keeps a short key from matching the end of a longer one.
        const std::string_view rest = after(' ' + key + '=');
        int value = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), value);
        return value;
    }

    std::string quoted(const std::string& key) const {
        const std::string_view rest = after(' ' + key + "=\"");
        return std::string(rest.substr(0, rest.find('"')));
    }

private:
    std::string_view after(const std::string& marker) const {
        const std::size_t found = m_line.find(marker);
        return m_line.substr(found == std::string_view::npos ? m_line.size() : found + marker.size());
    }

    std::string_view m_line;
};

BitmapFont::Glyph readGlyph(const Record& record, Texture* page) {
    return {page,
            {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
            {record.number("xoffset"), record.number("yoffset")},
            static_cast<float>(record.number("xadvance"))};
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text, const std::string& folder) {
    const auto font = std::make_shared<BitmapFont>();
    std::map<int, Texture*> pages;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.kind() == "info") {
            // The size may be written as negative; -32 counts as 32.
            font->size = std::abs(static_cast<float>(record.number("size")));
        } else if (record.kind() == "common") {
            font->lineHeight = static_cast<float>(record.number("lineHeight"));
            font->base = static_cast<float>(record.number("base"));
        } else if (record.kind() == "page") {
            pages[record.number("id")] = TextureCache::sharedInstance().texture(folder + record.quoted("file"));
        } else if (record.kind() == "char") {
            // An unlisted page gives null here, just as one whose picture is missing does. A
            // missing picture that no character uses does no harm.
            Texture* page = pages[record.number("page")];
            if (!page) return nullptr;
            font->glyphs[record.number("id")] = readGlyph(record, page);
        }
    }
    return font->lineHeight > 0 && !font->glyphs.empty() ? font : nullptr;
}

// The pointer leads into the font's own map, so it must not be kept longer than the font.
const BitmapFont::Glyph* BitmapFont::find(char32_t code) const {
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace qan
