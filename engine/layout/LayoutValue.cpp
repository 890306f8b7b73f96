/*
 * Turns the text of layout attributes into numbers, flags, colours, points and scales. Numbers and
 * colour digits go through parseWhole, which insists that the whole text is used up; points and
 * scales rest on parseNumber and so share its limits. A failure travels up as an empty optional.
 */
#include "layout/LayoutValue.h"

#include <array>
#include <charconv>

namespace qan::layout {
namespace {

template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A share and an offset may stand in one word: with `whole` 320, "100%-40" gives 320 * 100 / 100 -
// 40 = 280.
std::optional<float> parseLength(std::string_view text, float whole) {
    const size_t percentSign = text.find('%');
    if (percentSign == std::string_view::npos) return parseNumber(text);
    const std::string_view rest = text.substr(percentSign + 1);
    const auto percent = parseNumber(text.substr(0, percentSign));
    const auto offset = rest.empty() ? 0.0f : parseNumber(rest);
    if (!percent || !offset) return std::nullopt;
    return whole * *percent / 100 + *offset;
}

template <class Visit>
void forEachPiece(std::string_view text, std::string_view separators, Visit visit) {
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // For the last piece `end` may be npos: substr then stops at the end of the text, and the
        // next search finds nothing and ends the loop.
        const size_t end = text.find_first_of(separators, start);
        visit(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    forEachPiece(text, separators, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::size_t split(std::string_view text, std::span<std::string_view> pieces, std::string_view separators) {
    std::size_t count = 0;
    forEachPiece(text, separators, [&](std::string_view piece) {
        // Surplus pieces are counted but not stored, which lets parsePoint refuse "1 2 3": the
        // count is 3, not 2.
        if (count < pieces.size()) pieces[count] = piece;
        ++count;
    });
    return count;
}

std::optional<float> parseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus, which an offset such as "50%+10" has.
    if (text.starts_with('+')) text.remove_prefix(1);
    constexpr float kLargest = 1e9f;
    const auto number = parseWhole<float>(text);
    // Infinity and NaN fail this comparison too.
    return number && std::abs(*number) <= kLargest ? number : std::nullopt;
}

std::optional<bool> parseFlag(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = parseWhole<uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so both forms are unpacked
    // alike below.
    const uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xff : *digits;
    const auto byteAt = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color{byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

std::optional<Vec2> parsePoint(std::string_view text, Size parent) {
    std::array<std::string_view, 2> words;
    if (split(text, words) != words.size()) return std::nullopt;
    const auto x = parseLength(words[0], parent.width);
    const auto y = parseLength(words[1], parent.height);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

std::optional<Vec2> parseScale(std::string_view text) {
    if (const auto both = parseNumber(text)) return Vec2(*both, *both);
    // With a parent of 1 by 1 a percentage becomes a factor: "50% 2" gives (0.5, 2).
    return parsePoint(text, {1, 1});
}

}  // namespace qan::layout
