/*
 * Types a name with a correction and Chinese characters, checks the greeting, then checks that a
 * relaunch asks for the name again.
 */
#include "support/Journey.h"

namespace qan::test {
namespace {

class Showcase : public Journey {};
AT_EVERY_SIZE(Showcase);

TEST_P(Showcase, GreetsThePlayerByName) {
    launch();
    tap("Tap to type");
    type("Annx\b 小明\n");
    tap("Say hello");
    EXPECT_TRUE(sees("Hello, Ann 小明!"));
    screenshot("showcase");

    relaunch();
    EXPECT_EQ(textOf(named("m_greeting")), "What is your name?");
}

}  // namespace
}  // namespace qan::test
