/*
 * Converts between UTF-8 bytes and code points through one table of sequence forms, which the
 * reader and the writer share. The reader takes one character at a time off the front and turns a
 * byte that it cannot use into a code of its own. Counting and cutting go by the same steps, so
 * they agree with decoding on where a character ends.
 */
#include "text/Utf8.h"

#include <array>

namespace qan::utf8 {
namespace {

constexpr char32_t kStrayBase = 0xDC00;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTrailPayload = 0x3F;
constexpr unsigned kTrailBits = 6;

/// One of the four lengths that a sequence can have.
struct Form {
    std::size_t length;
    unsigned leadMark;
    unsigned leadPayload;
    char32_t smallest;
};
// Longest first, because append takes the first form whose smallest code is not above the
// character. The last one starts at 0, so a form is always found.
constexpr std::array<Form, 4> kForms{{
    {4, 0xF0, 0x07, 0x10000},
    {3, 0xE0, 0x0F, 0x800},
    {2, 0xC0, 0x1F, 0x80},
    {1, 0x00, 0x7F, 0},
}};

struct Character {
    char32_t code;
    std::size_t length;
};

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// Needs at least one byte. E2 80 A2 matches the three-byte form: 2, then 2 << 6 | 0 = 0x80, then
// 0x80 << 6 | 0x22 = U+2022.
Character readFirst(std::string_view bytes) {
    const unsigned lead = static_cast<unsigned char>(bytes.front());
    const Character stray{kStrayBase + lead, 1};
    for (const Form& form : kForms) {
        // A lead byte fits one form at most, so a sequence cut off by the end of the text falls
        // through to the stray return.
        if ((lead & ~form.leadPayload) != form.leadMark || bytes.size() < form.length) continue;
        char32_t code = lead & form.leadPayload;
        for (const unsigned char trail : bytes.substr(1, form.length - 1)) {
            if ((trail & ~kTrailPayload) != kTrailMark) return stray;
            code = code << kTrailBits | (trail & kTrailPayload);
        }
        // Surrogates are refused to keep the round trip exact: ED B2 80 would otherwise give
        // U+DC80, which encodes as the single byte 80.
        const bool valid = code >= form.smallest && code <= kLastCode && !isSurrogate(code);
        return valid ? Character{code, form.length} : stray;
    }
    return stray;
}

void append(std::string& bytes, char32_t code) {
    if (isStrayByte(code)) {
        bytes += static_cast<char>(code - kStrayBase);
        return;
    }
    for (const Form& form : kForms) {
        if (code < form.smallest) continue;
        std::size_t shift = (form.length - 1) * kTrailBits;
        bytes += static_cast<char>(form.leadMark | code >> shift);
        while (shift > 0) {
            shift -= kTrailBits;
            bytes += static_cast<char>(kTrailMark | (code >> shift & kTrailPayload));
        }
        return;
    }
}

}  // namespace

std::u32string decode(std::string_view bytes) {
    std::u32string codes;
    codes.reserve(bytes.size());
    while (!bytes.empty()) {
        const Character character = readFirst(bytes);
        codes += character.code;
        bytes.remove_prefix(character.length);
    }
    return codes;
}

std::string encode(std::u32string_view codes) {
    std::string bytes;
    bytes.reserve(codes.size());
    for (const char32_t code : codes) append(bytes, code);
    return bytes;
}

bool isStrayByte(char32_t code) {
    return code >= kStrayBase + 0x80 && code <= kStrayBase + 0xFF;
}

std::size_t length(std::string_view bytes) {
    return decode(bytes).size();
}

std::string_view firstCharacters(std::string_view bytes, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < bytes.size(); --count) end += readFirst(bytes.substr(end)).length;
    return bytes.substr(0, end);
}

std::string shortened(std::string_view bytes, std::size_t count) {
    const std::string_view kept = firstCharacters(bytes, count);
    // The ellipsis comes on top of the count: "Hello" cut to 3 gives "Hel…", four characters.
    return kept.size() == bytes.size() ? std::string(bytes) : std::string(kept) + "…";
}

}  // namespace qan::utf8
