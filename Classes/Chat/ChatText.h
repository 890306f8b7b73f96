#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qan::chat {

/// The bytes of the character that starts at `at`: the length that its first byte announces when the bytes after it
/// follow on, and otherwise 1, so that a cut or stray sequence costs one byte and never reaches past the end.
std::size_t charLength(std::string_view text, std::size_t at);

/// The text with each byte that starts no whole character replaced by "?", so that it can be drawn.
std::string drawable(std::string_view text);

/// The longest start of the text of at most `bytes` bytes that ends on a character's boundary.
std::string_view cutToBytes(std::string_view text, std::size_t bytes);

/// A link token, "<#kind,...>", by where it begins and where it ends, past its ">".
struct TokenSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The first token that ends at or after `from`: the first ">" after a "<#", from the last "<#" before it. None when
/// no ">" follows a "<#".
std::optional<TokenSpan> findToken(std::string_view text, std::size_t from = 0);

/// The numbers between "<#" and ">", or nothing when one of them is not a decimal that fits an int, or there are more
/// than a token can hold.
std::optional<std::vector<int>> tokenFields(std::string_view token);

/// The widths that the chat reckons with in place of measuring every piece of text.
struct Metrics {
    float ascii = 10;  ///< A character of one or two bytes.
    float wide = 20;   ///< A character of three or four bytes, such as a Chinese one.
    float token = 10;  ///< Each byte of a link token, which the row will show as an icon, a name or a face.
};

float getLabelWidth(std::string_view text, const Metrics& metrics);

/// Splits the text into rows that fit `width`, the first of them beside a header `headerWidth` wide. A line break
/// ends a row, a token is never split, and a row always takes at least one character or token, however wide.
std::vector<std::string> NewCompose(std::string_view text, float headerWidth, float width, const Metrics& metrics);

}  // namespace qan::chat
