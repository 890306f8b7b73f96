/*
 * Covers filling patterns with arguments, replacing substrings, and looking texts up in plist
 * tables. The first two tests are pure tables of input and result. The last writes its own tables
 * into a sandbox and counts logged errors, because a failed lookup shows only as an empty string
 * and a log entry.
 */
#include "Localize/Text.h"

#include "Localize/ReplaceAll.h"
#include "support/LoggedErrors.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

TEST(FormatText, FillsBothStylesAndSurvivesAnyPattern) {
    const std::string name = "Pip";
    // A placeholder without an argument stays as written, and inserted text is not scanned again,
    // so "{1}%s" survives as an argument. The argument's own type wins over the letter: %d takes a
    // name. A huge width is capped, here at 64 characters.
    const std::pair<std::string, std::string> cases[] = {
        {formatText("{1} of {0}", 3, name), "Pip of 3"},
        {formatText("{0} {0} {1}", 3), "3 {0} {1}"},
        {formatText("{0} {1}", "{1}%s", 5), "{1}%s 5"},
        {formatText("+{0}%damage", 1.5f), "+1.5%damage"},
        {formatText("%s x%d, %lld%%", name, 2U, int64_t{1} << 40), "Pip x2, 1099511627776%"},
        {formatText("%02d:%03d|%-3d|%+d|%.1f|%X", 7, -4, 1, 2, 0.26, 255), "07:-04|1  |+2|0.3|FF"},
        {formatText("%s %d %s", 12, name), "12 Pip %s"},
        {formatText("%n %player 50% done %d %", 1), "%n %player 50% done 1 %"},
        {formatText("%99999999999999999999999d", 1), std::string(63, ' ') + "1"},
        {formatText("{} {x} {0", 1), "{} {x} {0"},
        {formatText("100%% %s"), "100%% %s"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ReplaceAll, ReplacesEachOccurrenceOnceFromTheLeft) {
    // Replacements are not searched again, so "aaa" ends at six letters instead of growing
    // forever.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"one\\ntwo", "\\n", "\n", "one\ntwo"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abab", "ab", "b", "bb"},
        {"text", "", "x", "text"},
        {"", "a", "b", ""},
    };
    for (const auto& [input, from, to, result] : cases) EXPECT_EQ(replaceAll(input, from, to), result) << input;
}

TEST(Texts, ComeFromTheirTableAndWhatIsMissingLogsAnError) {
    const Sandbox sandbox;
    LoggedErrors errors;
    sandbox.addToPackage("tips_zhCN.plist", R"(<plist><dict><key>Pet.Level</key><string>Level {0}</string>
        <key>Property.Names</key><dict><key>3</key><string>Speed</string></dict></dict></plist>)");
    // This table breaks off inside a string, so even its complete key must read as empty below.
    sandbox.addToPackage("update_zhCN.plist", "<plist><dict><key>Pet.Level</key><string>cut off");
    const QNLocalizeManager& texts = QNLocalizeManager::sharedInstance();

    EXPECT_EQ(text("Pet.Level", 4), "Level 4");
    EXPECT_EQ(texts.getPropName(3), "Speed");
    EXPECT_TRUE(errors.take().empty());

    // Four different misses: an absent key, a key that holds a dictionary, an absent number and an
    // absent table.
    EXPECT_EQ(text("Pet.Absent", 4) + text("Property.Names") + texts.getPropName(4) + texts.getEquipPartName(3), "");
    EXPECT_EQ(errors.take().size(), 4U);

    EXPECT_EQ(QNLocalizeManager(kUpdateFile).getTip("Pet.Level"), "");
    EXPECT_EQ(QNLocalizeManager("absent").getTip("Pet.Level"), "");
}

}  // namespace
}  // namespace qan::test
