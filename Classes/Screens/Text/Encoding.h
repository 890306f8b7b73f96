#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

/// Conversions between fixed-width codes and UTF-8 in its unrestricted form: sequences of up to six bytes, whose
/// continuation bytes are not checked. An input ends at its first zero, and nothing beyond its end is ever read.
/// Those that return a status give 0 for success and a negative code for failure.
namespace qan::Encoding {

/// A success that leaves no room for a terminating zero.
inline constexpr int kFilled = 1;
/// Less the length of the sequence that is cut off, or for which there is no room: -101 to -106.
inline constexpr int kTooShort = -100;
inline constexpr int kBadLead = -10;
inline constexpr int kNotUcs2 = -1000;
inline constexpr int kNotUcs4 = -1001;

struct Utf8StrInfor {
    size_t characters = 0;
    size_t oneByteCharacters = 0;
    /// The printable one-byte characters, and all longer ones.
    size_t visibleCharacters = 0;
    size_t printableOneByteCharacters = 0;
    bool fits16Bits = true;
};

/// A sequence that is cut off counts as one character. Fails only with `kBadLead`.
int get_utf8_str_infor(std::string_view text, Utf8StrInfor& info);

// These fill the rest of the output with zeros.
int utf8_to_unicode(std::string_view text, std::span<char32_t> codes);
int utf8_to_unicode(std::string_view text, std::span<char16_t> codes);
int unicode_to_utf8(std::u32string_view codes, std::span<char> bytes);
int unicode_to_utf8(std::u16string_view codes, std::span<char> bytes);

/// The size includes a terminator. -2 for a code that UTF-8 cannot hold.
int get_min_size_of_utf8_buffer_from_unicode(std::u32string_view codes, size_t& size);
int get_min_size_of_utf8_buffer_from_unicode(std::u16string_view codes, size_t& size);

/// Finds the first and last byte of the last character that fits a budget. A printable one-byte character costs 1. A
/// longer one needs room for its bytes, and then costs `wideCost`. -2 for no budget, -20 when nothing fits.
int get_real_word_index_in_utf8_str(std::string_view text, size_t budget, size_t wideCost, size_t& first, size_t& last);

/// Every byte as "%" and its hexadecimal digits, with no leading zero.
std::string format_to_hexdig_hexdig(std::string_view text);

/// -10 for an unknown character set, -11 when the input is invalid or the output too small.
int iconv_encoding(const char* from, const char* to, std::string input, std::span<char> output);
int iconv_encoding_gbk_to_utf8(std::string input, std::span<char> output);

}  // namespace qan::Encoding
