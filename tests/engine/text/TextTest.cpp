/*
 * Checks how UTF-8 bytes turn into code points and back, and how a run of code points is cut into
 * lines of a given width. The line tests decode their text first, because breakLines takes code
 * points with one width for each and returns ranges of positions, not strings. Those ranges are
 * cut out and encoded again so that they can be compared with readable text.
 */
#include <gmock/gmock.h>

#include "text/LineBreaker.h"
#include "text/Utf8.h"

namespace qan::test {
namespace {

TEST(Utf8, AnyBytesSurviveAndEachBadOneIsACharacter) {
    const std::vector<std::pair<std::string, std::size_t>> lengths{
        {"aé宠😀", 4},
        {"a\xE5\xAE", 3},         // cut short
        {"\xE5\xAEz", 3},         // the letter after a broken sequence is kept
        {"\xC0\xAF", 2},          // overlong
        {"\xED\xB2\x80", 3},      // a surrogate, which must not be taken for a stray byte's code
        {"\xF4\x90\x80\x80", 4},  // beyond Unicode
        {"\x80\xFF", 2},
    };
    // The round trip must give back the same bytes, so a byte that is not valid UTF-8 has to keep
    // its value through decoding. "a\xE5\xAE" counts as 3: one letter and two stray bytes.
    for (const auto& [bytes, length] : lengths) {
        EXPECT_EQ(utf8::length(bytes), length) << bytes;
        EXPECT_EQ(utf8::encode(utf8::decode(bytes)), bytes);
    }
    EXPECT_TRUE(utf8::decode("aé宠😀") == U"aé宠😀");
    EXPECT_EQ(utf8::firstCharacters("a宠物", 2), "a宠");
    EXPECT_EQ(utf8::firstCharacters("a宠物", 9), "a宠物");
    EXPECT_EQ(utf8::shortened("a宠物", 3), "a宠物");
    EXPECT_EQ(utf8::shortened("a宠物x", 3), "a宠物…");
}

TEST(LineBreaker, BreaksLatinAtWordsAndChineseAnywhere) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 means no wrapping. A width below one character still gets one character on each
    // line, as "ab" at 0.5 shows.
    const std::vector<Case> cases{
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one   two", 4, {"one", "two"}},
        {"well-fed pet", 6, {"well-", "fed", "pet"}},
        {"HP is -20", 7, {"HP is", "-20"}},
        {"unbreakable", 4, {"unbr", "eaka", "ble"}},
        {"ab", 0.5f, {"a", "b"}},
        {"a\n\n b\n", 9, {"a", "", " b", ""}},
        {"我的宠物很好", 4, {"我的宠物", "很好"}},
        {"我的宠物，好", 4, {"我的宠", "物，好"}},
        {"我的宠（好）", 4, {"我的宠", "（好）"}},
        {"宠物level", 6, {"宠物", "level"}},
        {"a verylongword b", 4, {"a", "very", "long", "word", "b"}},
        {"pets\nare\n\nkind to all", 6, {"pets", "are", "", "kind", "to all"}},
        {"我的宠物很好\n你的", 4, {"我的宠物", "很好", "你的"}},
    };
    for (const auto& [text, width, expected] : cases) {
        const std::u32string codes = utf8::decode(text);
        std::vector<std::string> lines;
        // With a width of 1 for each character, a line is as wide as its number of characters:
        // "one two" just fits 7, and the space at the break belongs to neither line.
        for (const TextLine& line : breakLines(codes, std::vector(codes.size(), 1.0f), width)) {
            lines.push_back(utf8::encode(codes.substr(line.begin, line.end - line.begin)));
            EXPECT_EQ(line.width, utf8::length(lines.back())) << text;
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST(LineBreaker, BreaksAMebibyteParagraphInOnePass) {
    // One paragraph of short words: a breaker that looks for the paragraph's end on every line takes minutes here.
    std::u32string codes;
    while (codes.size() < (1U << 20)) codes += U"a pet 我的宠物 ";
    constexpr float kWidth = 6;
    const std::vector<TextLine> lines = breakLines(codes, std::vector(codes.size(), 1.0f), kWidth);
    // The 11 characters are repeated 95326 times, which makes 1048586, so at 6 to a line more than
    // 174764 lines must come out.
    ASSERT_GT(lines.size(), codes.size() / kWidth);
    EXPECT_EQ(lines.front().begin, 0U);
    EXPECT_EQ(lines.back().end, codes.size());
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // A line may begin past the end of the one before, as spaces at a break are left out, but
        // two lines must not overlap.
        ASSERT_GE(lines[index].begin, lines[index - 1].end);
        ASSERT_LE(lines[index].width, kWidth);
    }
}

}  // namespace
}  // namespace qan::test
