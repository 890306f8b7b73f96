/*
 * Carries a played test from its screen size to its final check. The constructor picks the size
 * for the driver, and TearDown compares the logged errors with the expected ones, takes a picture
 * after a failure and ends the game.
 */
#include "support/Journey.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/Log.h"
#include "support/OffscreenSurface.h"
#include "support/RawText.h"

namespace qan::test {
namespace {

const testing::TestInfo& currentTest() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

}  // namespace

// A TEST_F has no parameter, and GetParam may not be called there, so it gets the default size.
Journey::Journey() : GameDriver(currentTest().value_param() ? GetParam() : ScreenSize()) {
    log::setPrintLevel(log::Level::Warn);
}

std::vector<ScreenSize> Journey::sizes() {
    std::vector<ScreenSize> sizes{{960, 640}, {1136, 640}};
    const char* more = std::getenv("QAN_SIZES");
    std::istringstream list(more ? more : "");
    ScreenSize size;
    // "1024x768,1920x1080" reads 1024, 'x', 768; then ignore drops the comma. The first entry that
    // does not parse ends the list.
    for (char times = 0; list >> size.width >> times >> size.height; list.ignore()) sizes.push_back(size);
    return sizes;
}

std::string Journey::nameOf(const testing::TestParamInfo<ScreenSize>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

void Journey::screenshot(const std::string& name) {
    draw().saveScreenshot(name);
    for (const std::string& text : shownTexts()) {
        if (looksRaw(text)) ADD_FAILURE() << "The screen " << name << " shows \"" << text << '"';
    }
}

void Journey::TearDown() {
    // Comes first, so that an unexpected error also gets a picture, which needs the game still
    // running.
    checkErrors();
    if (HasFailure() && isRunning()) reportFailure();
    quit();
    for (const std::string& error : takeErrors()) ADD_FAILURE() << "Logged while quitting: " << error;
}

void Journey::checkErrors() {
    const std::vector<std::string> errors = takeErrors();
    std::vector<std::string> unexpected = errors;
    for (const std::string& words : m_expectedErrors) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(words)));
        // Erases from the copy only, so two expectations may be met by the same error.
        std::erase_if(unexpected, testing::Matches(testing::HasSubstr(words)));
    }
    for (const std::string& error : unexpected) ADD_FAILURE() << "Logged: " << error;
}

void Journey::reportFailure() {
    const std::string_view name = currentTest().name();
    // "GivesTodaysPresent/1136x640" is cut to "GivesTodaysPresent"; without a slash the whole name
    // stays.
    const std::string file =
        fmt::format("failed/{}.{}", currentTest().test_suite_name(), name.substr(0, name.find('/')));
    std::cout << report() << "\nPicture: " << draw().saveScreenshot(file).string() << std::endl;
}

}  // namespace qan::test
