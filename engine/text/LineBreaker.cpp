#include "text/LineBreaker.h"

#include <algorithm>
#include <numeric>

namespace qan {
namespace {

constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)]%，。！？：；、）】》」』”’…";
constexpr std::u32string_view kNeverEndsLine = U"([（【《「『“‘";
constexpr char32_t kFirstIdeographic = 0x2E80;
/// Lets a text fit a box that was sized from its own measured width.
constexpr float kTolerance = 0.01F;

bool isOneOf(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

bool mayBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    if (isOneOf(after, kNeverStartsLine) || isOneOf(before, kNeverEndsLine)) return false;
    // A dash after a space is a minus sign, which stays with its number.
    const bool hyphen = before == U'-' && index >= 2 && text[index - 2] != U' ';
    return before == U' ' || hyphen || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// The longest line that starts at `begin`, with the spaces after it.
TextLine takeLine(std::u32string_view text, std::span<const float> advances, std::size_t begin, float maxWidth) {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t index = begin; index < text.size(); ++index) {
        width += advances[index];
        if (index == begin) continue;
        if (mayBreakBefore(text, index)) lastBreak = index;
        if (maxWidth <= 0 || width <= maxWidth + kTolerance || text[index] == U' ') continue;
        const bool splitsWord = lastBreak == begin;
        return {begin, splitsWord ? index : lastBreak, 0, splitsWord};
    }
    return {begin, text.size()};
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    // Found once for each paragraph rather than for each line, which would cost the square of a long paragraph.
    std::size_t paragraphEnd = std::min(text.find(U'\n'), text.size());
    for (std::size_t begin = 0; begin <= text.size();) {
        if (begin > paragraphEnd) paragraphEnd = std::min(text.find(U'\n', begin), text.size());
        TextLine line = takeLine(text.substr(0, paragraphEnd), advances, begin, maxWidth);
        const bool wrapped = line.end < paragraphEnd;
        begin = wrapped ? line.end : paragraphEnd + 1;
        while (wrapped && line.end > line.begin && text[line.end - 1] == U' ') --line.end;
        const auto widths = advances.subspan(line.begin, line.end - line.begin);
        line.width = std::accumulate(widths.begin(), widths.end(), 0.0F);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace qan
