/*
 * Converts between UTF-8 and fixed-width codes, and measures UTF-8 text in characters and bytes.
 * The conversions to and from codes are thin fronts over the templates decode, encode and measure,
 * which walk their input one sequence or code at a time. The lead byte or the size of the code
 * first settles a sequence's length, and only then are its bits taken apart or put together. The
 * iconv functions leave the work to that library.
 */
#include "Text/Encoding.h"

#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qan::Encoding {
namespace {

constexpr int kLongestSequence = 6;
constexpr int kLongestUcs2Sequence = 3;
constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationMask = 0x3F;
constexpr unsigned kContinuationMark = 0x80;

template <class Char>
std::basic_string_view<Char> untilZero(std::basic_string_view<Char> text) {
    return text.substr(0, text.find(Char{}));
}

/// 0 for a byte that starts no sequence.
int sequenceLength(char lead) {
    // The number of leading one bits is the length: 0xE4 is 11100100, so 3. A single one marks a
    // continuation byte such as 0x80, and 0xFE and 0xFF have too many.
    const int ones = std::countl_one(static_cast<uint8_t>(lead));
    if (ones == 0) return 1;
    return ones == 1 || ones > kLongestSequence ? 0 : ones;
}

/// 0 for a code beyond 31 bits.
int encodedLength(char32_t code) {
    constexpr char32_t kLastOfLength[] = {0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF};
    for (int length = 1; length <= kLongestSequence; ++length) {
        if (code <= kLastOfLength[length - 1]) return length;
    }
    return 0;
}

// Bytes from 0x80 up fail whether char is signed or not, being either negative or above '~'.
bool isPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

// The lead byte loses its length mark and each further byte adds six bits. For E4 BD A0 the lead
// is masked with 0x0F to 4, then the code grows to 0x13D and to 0x4F60.
char32_t decodeSequence(std::string_view sequence) {
    char32_t code = static_cast<uint8_t>(sequence.front());
    if (sequence.size() > 1) code &= 0x7Fu >> sequence.size();
    for (const char byte : sequence.substr(1)) {
        code = code << kBitsPerContinuation | (static_cast<uint8_t>(byte) & kContinuationMask);
    }
    return code;
}

// Works from the last byte to the first, taking six bits each time, so the lead gets what is left.
// The span must have the length that encodedLength gives, never zero. 0x4F60 in three bytes gives
// A0, BD and then 0xE0 | 4 = E4.
void encodeSequence(char32_t code, std::span<char> sequence) {
    for (size_t i = sequence.size() - 1; i > 0; --i) {
        sequence[i] = static_cast<char>(kContinuationMark | (code & kContinuationMask));
        code >>= kBitsPerContinuation;
    }
    const unsigned leadMark = sequence.size() > 1 ? 0xFF00u >> sequence.size() : 0;
    sequence.front() = static_cast<char>(leadMark | code);
}

template <class Char>
int decode(std::string_view text, std::span<Char> codes, int longestSequence, int badLead) {
    std::ranges::fill(codes, 0);
    size_t count = 0;
    for (text = untilZero(text); !text.empty();) {
        // A full output with text left gives -101. A cut-off sequence has at least two bytes, so
        // it gives -102 to -106 below.
        if (count == codes.size()) return kTooShort - 1;
        const int length = sequenceLength(text.front());
        if (length == 0 || length > longestSequence) return badLead;
        if (length > std::ssize(text)) return kTooShort - length;
        codes[count++] = static_cast<Char>(decodeSequence(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return count == codes.size() ? kFilled : 0;
}

template <class Char>
int encode(std::basic_string_view<Char> codes, std::span<char> bytes) {
    std::ranges::fill(bytes, 0);
    for (const Char code : untilZero(codes)) {
        const int length = encodedLength(code);
        if (length == 0) return kNotUcs4;
        if (length > std::ssize(bytes)) return kTooShort - length;
        encodeSequence(code, bytes.first(length));
        // The span shrinks to the room still free, so it is empty at the end exactly when no zero
        // is left to terminate the output.
        bytes = bytes.subspan(length);
    }
    return bytes.empty() ? kFilled : 0;
}

template <class Char>
int measure(std::basic_string_view<Char> codes, size_t& size) {
    // Starts at 1 for the terminator: 0x4F60 and 'A' need 1 + 3 + 1 = 5 bytes. The size is
    // complete only when 0 is returned.
    size = 1;
    for (const Char code : untilZero(codes)) {
        const int length = encodedLength(code);
        if (length == 0) return -2;
        size += length;
    }
    return 0;
}

}  // namespace

int get_utf8_str_infor(std::string_view text, Utf8StrInfor& info) {
    info = {};
    text = untilZero(text);
    for (size_t at = 0; at < text.size();) {
        const int length = sequenceLength(text[at]);
        if (length == 0) return kBadLead;
        ++info.characters;
        if (length == 1) ++info.oneByteCharacters;
        if (isPrintable(text[at])) ++info.printableOneByteCharacters;
        if (length > 1 || isPrintable(text[at])) ++info.visibleCharacters;
        if (length > kLongestUcs2Sequence) info.fits16Bits = false;
        // May step past the end when the last sequence is cut off, which simply ends the loop.
        at += length;
    }
    return 0;
}

int utf8_to_unicode(std::string_view text, std::span<char32_t> codes) {
    return decode(text, codes, kLongestSequence, kNotUcs4);
}

int utf8_to_unicode(std::string_view text, std::span<char16_t> codes) {
    // Three bytes carry at most 16 bits, so with this limit the cast to char16_t loses nothing.
    return decode(text, codes, kLongestUcs2Sequence, kNotUcs2);
}

int unicode_to_utf8(std::u32string_view codes, std::span<char> bytes) {
    return encode(codes, bytes);
}

int unicode_to_utf8(std::u16string_view codes, std::span<char> bytes) {
    return encode(codes, bytes);
}

int get_min_size_of_utf8_buffer_from_unicode(std::u32string_view codes, size_t& size) {
    return measure(codes, size);
}

int get_min_size_of_utf8_buffer_from_unicode(std::u16string_view codes, size_t& size) {
    return measure(codes, size);
}

// With a budget of 5 and a wide cost of 2, 'A' followed by two three-byte characters spends 1,
// then 2 more as 1 + 3 fits. The third would need 3 + 3 = 6, so first is 1 and last is 3.
int get_real_word_index_in_utf8_str(std::string_view text, size_t budget, size_t wideCost, size_t& first,
                                    size_t& last) {
    if (budget == 0) return -2;
    first = last = std::string_view::npos;
    text = untilZero(text);
    size_t spent = 0;
    for (size_t at = 0, length = 0; at < text.size(); at += length) {
        length = sequenceLength(text[at]);
        if (length == 0) return kBadLead;
        // Control characters cost nothing and are never the answer, but the walk goes on past
        // them.
        if (length == 1 && !isPrintable(text[at])) continue;
        if (spent + length > budget || at + length > text.size()) break;
        spent += length == 1 ? 1 : wideCost;
        first = at;
        last = at + length - 1;
    }
    return first == std::string_view::npos ? -20 : 0;
}

std::string format_to_hexdig_hexdig(std::string_view text) {
    std::string digits;
    for (const char byte : untilZero(text)) digits += fmt::format("%{:X}", static_cast<uint8_t>(byte));
    return digits;
}

int iconv_encoding(const char* from, const char* to, std::string input, std::span<char> output) {
    std::ranges::fill(output, 0);
    // iconv_open takes the target character set first, the reverse of this function's order.
    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<intptr_t>(converter) == -1) return -10;
    char* source = input.data();
    char* target = output.data();
    size_t sourceLeft = input.size();
    size_t targetLeft = output.size();
    // An output without storage counts as too small. iconv reports failure as the largest size_t;
    // any other result, even a count of inexact conversions, is a success.
    const bool converted = target && iconv(converter, &source, &sourceLeft, &target, &targetLeft) != SIZE_MAX;
    iconv_close(converter);
    return converted ? 0 : -11;
}

int iconv_encoding_gbk_to_utf8(std::string input, std::span<char> output) {
    return iconv_encoding("GBK", "UTF-8", std::move(input), output);
}

}  // namespace qan::Encoding
