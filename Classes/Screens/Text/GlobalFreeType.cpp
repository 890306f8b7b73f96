/*
 * Opens the shared face and empties the glyph cache at each replacement, because the cache's keys
 * hold character, size and stroke but not the face.
 */
#include "Text/GlobalFreeType.h"

#include "io/Files.h"
#include "text/FontFace.h"
#include "text/Fonts.h"

namespace qan {
namespace {

constexpr const char* kSystemFonts[] = {"/system/fonts/DroidSansFallback.ttf", "/system/fonts/DroidSansFallback.TTF"};

}  // namespace

int GlobalFreeType::InitFreeTypeHelper() {
    // The first path that opens wins. A failed try leaves no face, and the package's font is then
    // the last resort.
    for (const char* path : kSystemFonts) {
        if (Init_Global_Font_FromFile(path) == 0) return 0;
    }
    m_face = Fonts::sharedInstance().face(kFallbackFontFile);
    m_glyphs.clear();
    return m_face ? 0 : -1;
}

int GlobalFreeType::Init_Global_Font_FromFile(const std::string& path) {
    const auto file = Files::sharedInstance().resolve(path);
    m_face = file ? FontFace::open(*file) : nullptr;
    m_glyphs.clear();
    return m_face ? 0 : -3;
}

int GlobalFreeType::Init_Global_Font_FromMemory(std::string bytes) {
    m_face = FontFace::load(std::move(bytes));
    m_glyphs.clear();
    return m_face ? 0 : -3;
}

}  // namespace qan
