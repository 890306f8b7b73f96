/*
 * Checks the two ways a number of seconds is written, as named parts and as a clock.
 */
#include "Localize/TimeText.h"

#include <gmock/gmock.h>

#include "io/Files.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

TEST(TimeText, NamesOnlyThePartsThatCount) {
    Files::sharedInstance().setPackageRoot(packageDir());
    // Zero minutes are named only when seconds follow: 3605 gives "1h0m5s", but 3600 gives "1h".
    // Hours do not roll over into days, so 90,000 is 25h.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "0s"},   {0, "0s"},        {59, "0m59s"},  {60, "1m"},       {61, "1m1s"},
        {3600, "1h"}, {3605, "1h0m5s"}, {3660, "1h1m"}, {3661, "1h1m1s"}, {90'000, "25h"},
    };
    for (const auto& [seconds, words] : cases) EXPECT_EQ(convertTimeStr(seconds), words) << seconds;
}

TEST(TimeText, ReadsLikeAClock) {
    EXPECT_EQ(convertSecondToHour(3725), "1:02:05");
    EXPECT_EQ(convertSecondToHour(0), "0:00:00");
    EXPECT_EQ(convertSecondToMinute(3725), "62:05") << "the minutes run on past the hour";
    EXPECT_EQ(convertSecondToMinute(5), "00:05");
}

}  // namespace
}  // namespace qan::test
