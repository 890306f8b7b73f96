/*
 * Makes sure that developer tools are compiled into the check preset's build and switched off in
 * the release preset, which the play script builds. The running build is asked directly, while the
 * presets and the script are read as text from the source directory.
 */
#include "Settings/DeveloperTools.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "support/Paths.h"

namespace qan {
namespace {

// A file that can't be opened gives an empty text, which then fails the expectations.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The value that a preset's block sets, or "" when it sets none.
std::string presetValue(const std::string& presets, const std::string& preset, const std::string& variable) {
    const auto start = presets.find("\"name\": \"" + preset + "\"");
    if (start == std::string::npos) return "";
    // The block ends at the next name key, or at the end of the text for the last preset.
    // Searching from start + 1 skips the block's own name.
    const auto end = presets.find("\"name\":", start + 1);
    const std::string block = presets.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::smatch value;
    // Only values made of letters are found, such as ON or Release. The variable goes into the
    // pattern as it is.
    if (!std::regex_search(block, value, std::regex("\"" + variable + "\": \"([A-Za-z]+)\""))) return "";
    return value[1];
}

TEST(DeveloperTools, OnlyTheTestsBuildsHaveThem) {
    EXPECT_TRUE(hasDeveloperTools()) << "the tests run on the check preset's build";
    const std::string presets = read(test::sourceDir() / "CMakePresets.json");
    EXPECT_EQ(presetValue(presets, "release", "QAN_DEVELOPER_TOOLS"), "OFF") << "what ./play builds";
    EXPECT_EQ(presetValue(presets, "release", "CMAKE_BUILD_TYPE"), "Release");
    EXPECT_EQ(presetValue(presets, "check", "QAN_DEVELOPER_TOOLS"), "ON");
    EXPECT_THAT(read(test::sourceDir() / "play"), testing::HasSubstr("build_preset release build"));
}

}  // namespace
}  // namespace qan
