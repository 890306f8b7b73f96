/*
 * Walks chat text as UTF-8, reads link tokens and breaks text into rows, keeping no state between
 * calls. The walks step by charLength, which treats a damaged byte as a character of its own, so
 * broken input still gets through. NewCompose joins the parts: findToken tells it which stretches
 * must stay whole, and Metrics gives the estimated widths that it adds up.
 */
#include "Chat/ChatText.h"

#include <charconv>

namespace qan::chat {
namespace {

constexpr std::size_t kMostTokenFields = 5;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes 0x80 to 0xC1 and those above 0xF4 cannot begin a UTF-8 character, so they count as one
// byte.
std::size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

}  // namespace

// Needs `at` inside the text. The result is at least 1, so a loop that adds it always moves on,
// even over a character cut off by the end.
std::size_t charLength(std::string_view text, std::size_t at) {
    const std::size_t length = announcedLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) return 1;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if (!isContinuation(static_cast<unsigned char>(text[next]))) return 1;
    }
    return length;
}

std::string drawable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = charLength(text, at);
        if (length == 1 && (static_cast<unsigned char>(text[at]) >= 0x80 || text[at] == '\0')) {
            shown += '?';
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

std::string_view cutToBytes(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + charLength(text, end);
        // Stops before a character that would not fit whole: 7 bytes of three-byte characters give
        // 6.
        if (next > bytes) break;
        end = next;
    }
    return text.substr(0, end);
}

std::optional<TokenSpan> findToken(std::string_view text, std::size_t from) {
    const std::size_t opening = text.find("<#", from);
    if (opening == std::string_view::npos) return std::nullopt;
    const std::size_t closing = text.find('>', opening + 2);
    if (closing == std::string_view::npos) return std::nullopt;
    // "<#1,2 <#-1,3>" holds one token, the last.
    const std::size_t begin = text.rfind("<#", closing);
    return TokenSpan{begin, closing + 1};
}

std::optional<std::vector<int>> tokenFields(std::string_view token) {
    // The length check also keeps the subtraction below from wrapping round.
    if (token.size() < 3 || !token.starts_with("<#") || !token.ends_with(">")) return std::nullopt;
    std::string_view inside = token.substr(2, token.size() - 3);
    std::vector<int> fields;
    while (true) {
        const std::size_t comma = inside.find(',');
        const std::string_view piece = inside.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // A field must be an integer from end to end: an empty field, a stray letter or a number
        // too large for int rejects the whole token.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        fields.push_back(value);
        if (fields.size() > kMostTokenFields) return std::nullopt;
        if (comma == std::string_view::npos) return fields;
        inside.remove_prefix(comma + 1);
    }
}

float getLabelWidth(std::string_view text, const Metrics& metrics) {
    float width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = charLength(text, at);
        width += length <= 2 ? metrics.ascii : metrics.wide;
        at += length;
    }
    return width;
}

std::vector<std::string> NewCompose(std::string_view text, float headerWidth, float width, const Metrics& metrics) {
    std::vector<std::string> rows;
    std::string row;
    float used = 0;
    const auto endRow = [&] {
        rows.push_back(std::move(row));
        // A moved-from string has no promised content, so it is cleared before reuse.
        row.clear();
        used = 0;
    };
    std::optional<TokenSpan> token = findToken(text);
    for (std::size_t at = 0; at < text.size();) {
        // Each break character ends a row, so "\r\n" also leaves an empty row.
        if (text[at] == '\n' || text[at] == '\r') {
            endRow();
            ++at;
            continue;
        }
        if (token && token->end <= at) token = findToken(text, at);
        std::size_t length = charLength(text, at);
        float pieceWidth = length <= 2 ? metrics.ascii : metrics.wide;
        // A token is one piece, so it is never split between rows.
        if (token && token->begin == at) {
            length = token->end - token->begin;
            pieceWidth = static_cast<float>(length) * metrics.token;
        }
        const float room = rows.empty() ? width - headerWidth : width;
        // A piece wider than the room still goes on an empty row, instead of ending rows without
        // end. With width 100, header 40 and letters of 10, the first row takes 6 letters and
        // later ones 10.
        if (!row.empty() && used + pieceWidth > room) endRow();
        row.append(text.substr(at, length));
        used += pieceWidth;
        at += length;
    }
    // Added even when empty, so the result has at least one row.
    rows.push_back(std::move(row));
    return rows;
}

}  // namespace qan::chat
