#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 conversions that lose nothing: a byte that is not part of a valid sequence decodes to a code of its own
/// (U+DC80 to U+DCFF, which no valid text holds) and encodes back to the same byte.
///
///     utf8::encode(utf8::decode(bytes)) == bytes   // for any bytes
namespace qan::utf8 {

std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view codes);

/// True for a code that stands for a byte which was not valid UTF-8.
bool isStrayByte(char32_t code);

/// The number of characters; a stray byte counts as one.
std::size_t length(std::string_view bytes);

/// The first `count` characters, never cut inside one.
std::string_view firstCharacters(std::string_view bytes, std::size_t count);

/// The text as it is when it has at most `count` characters, or else its first `count` and an ellipsis.
std::string shortened(std::string_view bytes, std::size_t count);

}  // namespace qan::utf8
