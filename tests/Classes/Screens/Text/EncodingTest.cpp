/*
 * Checks the conversions between UTF-8, 16-bit and 32-bit text and GBK, together with the counting
 * of characters. The functions write into buffers of the caller's and answer with a status: 0 for
 * success with room to spare, kFilled when the text fits but leaves no room for a terminator, and
 * other codes for failures. Much of what is tested here is therefore exact sizes and text that is
 * cut short.
 */
#include "Text/Encoding.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

namespace qan::Encoding {
namespace {

using namespace std::literals;

// The codes lie on the borders between lengths from one to six bytes, beyond what Unicode itself
// uses. The last 1 in the sum is the terminator.
TEST(Encoding, CodesOfEveryLengthComeBackAsTheyWere) {
    const std::u32string codes{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x1FFFFF, 0x200000, 0x4000000, 0x7FFFFFFF};
    size_t size = 0;
    ASSERT_EQ(get_min_size_of_utf8_buffer_from_unicode(codes, size), 0);
    EXPECT_EQ(size, 1 + 2 + 2 + 3 + 3 + 4 + 4 + 5 + 6 + 6 + 1);

    std::string bytes(size, 'x');
    ASSERT_EQ(unicode_to_utf8(codes, bytes), 0);
    std::u32string decoded(codes.size(), U'x');
    EXPECT_EQ(utf8_to_unicode(bytes, decoded), kFilled);
    EXPECT_EQ(decoded, codes);

    std::array<char, 3> exact{};
    EXPECT_EQ(unicode_to_utf8(u"中", exact), kFilled);
    EXPECT_EQ(std::string_view(exact.data(), exact.size()), "中");
    // Without enough room the status is -100 less the character's length in bytes, here 3.
    EXPECT_EQ(unicode_to_utf8(u"中", std::span(exact).first(2)), -103);
    EXPECT_EQ(unicode_to_utf8(std::u32string{0x80000000}, exact), kNotUcs4);
}

TEST(Encoding, ReportsBadTextWithoutReadingPastItsEnd) {
    const struct {
        // The buffers below hold four characters, so "abc" leaves room for a terminator, "abcd"
        // fills them and "abcde" fails. A character cut by the end of the text gives -100 less the
        // length that its first byte promises: C3 promises two, so -102. Counting accepts such a
        // cut and objects only to a bad first byte. What takes more than three bytes can't become
        // 16-bit text.
        std::string_view text;
        int counted, ucs4, ucs2;
    } cases[] = {
        {"abc", 0, 0, 0},
        {"abcd", 0, kFilled, kFilled},
        {"abcde", 0, -101, -101},
        {"a\xC3", 0, -102, -102},
        {"\xE4\xB8", 0, -103, -103},
        {"\xE4\0\xAD"sv, 0, -103, -103},
        {"\xFC\x80", 0, -106, kNotUcs2},
        {"😀", 0, 0, kNotUcs2},
        {"\x80", kBadLead, kNotUcs4, kNotUcs2},
        {"\xFF", kBadLead, kNotUcs4, kNotUcs2},
    };
    for (const auto& [text, counted, ucs4, ucs2] : cases) {
        SCOPED_TRACE(format_to_hexdig_hexdig(text));
        // On the heap and with no terminator, so that the sanitizer sees a read past the end.
        const std::vector<char> block(text.begin(), text.end());
        const std::string_view bare(block.data(), block.size());
        Utf8StrInfor info;
        std::array<char32_t, 4> wide{};
        std::array<char16_t, 4> narrow{};
        EXPECT_EQ(get_utf8_str_infor(bare, info), counted);
        EXPECT_EQ(utf8_to_unicode(bare, wide), ucs4);
        EXPECT_EQ(utf8_to_unicode(bare, narrow), ucs2);
    }
}

TEST(Encoding, CountsCharactersAndSpendsABudget) {
    Utf8StrInfor info;
    ASSERT_EQ(get_utf8_str_infor("a\n中😀", info), 0);
    EXPECT_EQ(info.characters, 4);
    EXPECT_EQ(info.oneByteCharacters, 2);
    // The line feed counts as a character but not as a visible one.
    EXPECT_EQ(info.visibleCharacters, 3);
    EXPECT_FALSE(info.fits16Bits);

    const auto lastThatFits = [](std::string_view text, size_t budget) {
        size_t first = 0, last = 0;
        const int status = get_real_word_index_in_utf8_str(text, budget, 2, first, last);
        return status == 0 ? std::string(text.substr(first, last - first + 1)) : std::to_string(status);
    };
    // One-byte characters cost 1, the others 2 and the line feed nothing. A wide character also
    // needs something left over: with 5, the 文 would use up the budget exactly and is refused,
    // while with 6 the final b may take the last unit.
    EXPECT_EQ(lastThatFits("a\n中文b", 5), "中");
    EXPECT_EQ(lastThatFits("a\n中文b", 6), "b");
    EXPECT_EQ(lastThatFits("中", 2), "-20");
    EXPECT_EQ(lastThatFits("a\xE4\xB8", 9), "a");
}

TEST(Encoding, ConvertsFromGbkAndSpellsBytes) {
    std::array<char, 8> output{};
    ASSERT_EQ(iconv_encoding_gbk_to_utf8("\xD6\xD0\xCE\xC4", output), 0);
    EXPECT_STREQ(output.data(), "中文");
    EXPECT_EQ(iconv_encoding_gbk_to_utf8("\xD6", output), -11);
    EXPECT_EQ(iconv_encoding("no such set", "UTF-8", "a", output), -10);
    // Digits are not padded, so a line feed is %A and not %0A.
    EXPECT_EQ(format_to_hexdig_hexdig("\n\xE4"), "%A%E4");
}

}  // namespace
}  // namespace qan::Encoding
