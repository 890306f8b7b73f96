/*
 * Compiles one extended regular expression and searches the whole text with it for keys, file
 * names and placeholders.
 */
#include "support/RawText.h"

#include <regex.h>

#include <stdexcept>

namespace qan::test {
namespace {

// After a file extension a non-letter or the end must follow: "a.png2" counts as a file name,
// "a.pngs" does not.
constexpr char kRawPattern[] =
    "[A-Z][A-Za-z]{2,}\\.[A-Z][A-Za-z]"                      // Shop.Title
    "|\\.(png|jpg|plist|ccbi|fnt|ttf|mp3|tmx)([^A-Za-z]|$)"  // ui_star.png
    "|\\{[0-9]*\\}|\\$\\{"                                   // {0}, ${picture}
    "|%[0-9.]*l{0,2}[dsuf]|%player";                         // %02d

}  // namespace

bool looksRaw(const std::string& text) {
    regex_t pattern;
    if (regcomp(&pattern, kRawPattern, REG_EXTENDED | REG_NOSUB) != 0) throw std::logic_error("a bad pattern");
    const bool found = regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&pattern);
    return found;
}

}  // namespace qan::test
