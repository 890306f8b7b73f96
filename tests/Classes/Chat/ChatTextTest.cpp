#include "Chat/ChatText.h"

#include <gmock/gmock.h>

#include <string>

namespace qan::chat {
namespace {

using testing::ElementsAre;

constexpr Metrics kMetrics{.ascii = 10, .wide = 20, .token = 10};

TEST(ChatText, CharactersAreSteppedByTheirRealLength) {
    const std::string text = "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80";  // a, é, 你, 😀
    std::vector<std::size_t> lengths;
    for (std::size_t at = 0; at < text.size(); at += charLength(text, at)) lengths.push_back(charLength(text, at));
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 4));
    // Cut or stray sequences cost a byte each and never reach past the end.
    EXPECT_EQ(charLength("\xE4\xBD", 0), 1U);
    EXPECT_EQ(charLength("\xE4"
                         "a",
                         0),
              1U);
    EXPECT_EQ(charLength("\x80", 0), 1U);
    EXPECT_EQ(cutToBytes("ab\xE4\xBD\xA0", 4), "ab");
    EXPECT_EQ(cutToBytes("ab\xE4\xBD\xA0", 5), "ab\xE4\xBD\xA0");
    EXPECT_EQ(getLabelWidth(text, kMetrics), 10 + 10 + 20 + 20);
    EXPECT_EQ(drawable("a\xE4\xBD"
                       "b\xC3\xA9\x80"),
              "a??b\xC3\xA9?");
}

TEST(ChatText, TokensAreFoundFromTheirOwnOpening) {
    const std::pair<std::string, std::optional<std::pair<std::size_t, std::size_t>>> cases[] = {
        {"> <#-1,1>", {{2, 9}}},
        {"<#1,2 <#-1,3>", {{6, 13}}},
        {"<#-1,3", std::nullopt},
        {"no token", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto found = findToken(text);
        ASSERT_EQ(found.has_value(), expected.has_value()) << text;
        if (found) {
            EXPECT_EQ(std::pair(found->begin, found->end), *expected) << text;
        }
    }
    EXPECT_EQ(tokenFields("<#0,107,12,7>"), (std::vector<int>{0, 107, 12, 7}));
    for (const char* bad : {"<#>", "<#1,,2>", "<#a>", "<#99999999999,1>", "<#1,2,3,4,5,6>", "<#1 ,2>"}) {
        EXPECT_FALSE(tokenFields(bad)) << bad;
    }
}

TEST(ChatText, RowsWrapAtTheirWidthAndAlwaysMoveOn) {
    // 60 letters: the first row has room for (670 - 100) / 10, the others for 67.
    const auto rows = NewCompose(std::string(60 + 67, 'a'), 100, 670, kMetrics);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].size(), 57U);
    EXPECT_EQ(rows[1].size(), 67U);
    EXPECT_THAT(NewCompose("a\nb\n", 0, 670, kMetrics), ElementsAre("a", "b", ""));
    // A token moves to the next row whole; one wider than a row takes a row of its own.
    EXPECT_THAT(NewCompose("aaaa<#0,1,2,3>", 0, 100, kMetrics), ElementsAre("aaaa", "<#0,1,2,3>"));
    const std::string huge = "<#-1," + std::string(200, '1') + ">";
    EXPECT_THAT(NewCompose("a" + huge + "b", 0, 100, kMetrics), ElementsAre("a", huge, "b"));
    // Chinese text wraps between characters, never inside one.
    const auto chinese = NewCompose("你好你好你好", 0, 50, kMetrics);
    EXPECT_THAT(chinese, ElementsAre("你好", "你好", "你好"));
    // A header wider than the row still lets the first row take a character.
    EXPECT_THAT(NewCompose("ab", 500, 100, kMetrics), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace qan::chat
