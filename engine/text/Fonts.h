#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace qan {

class FontFace;
struct BitmapFont;

inline constexpr const char* kDefaultFontFile = "fonts/text.ttf";
inline constexpr const char* kFallbackFontFile = "fonts/fallback.ttf";

/// Reads each font file once. A file that is missing or broken gives null, and one error in the log.
///
///     const auto face = Fonts::sharedInstance().face(kDefaultFontFile);
class Fonts : public Singleton<Fonts> {
public:
    std::shared_ptr<FontFace> face(const std::string& file);
    std::shared_ptr<const BitmapFont> bitmapFont(const std::string& file);

private:
    std::map<std::string, std::shared_ptr<FontFace>> m_faces;
    std::map<std::string, std::shared_ptr<const BitmapFont>> m_bitmapFonts;
};

}  // namespace qan
