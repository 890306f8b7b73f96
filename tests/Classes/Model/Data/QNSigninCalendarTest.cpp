/*
 * Checks the state given to each day of a month and the percentage of the sign-in bar. Small
 * builders fill the calendar message that both functions read.
 */
#include "Data/QNSigninCalendar.h"

#include <gmock/gmock.h>

#include "PBPrize.pb.h"

namespace qan {
namespace {

using protocol::PBSigninPush;

PBSigninPush month(int days, int today, std::initializer_list<int> signedDays) {
    PBSigninPush calendar;
    calendar.set_days(days);
    calendar.set_today(today);
    for (const int day : signedDays) calendar.add_signeddays(day);
    return calendar;
}

// Signs days 1 to `count` with today on the last day. `count` may exceed `days`, which the 31 of
// 30 case needs.
PBSigninPush signedFor(int count, int days) {
    PBSigninPush calendar = month(days, days, {});
    for (int day = 1; day <= count; ++day) calendar.add_signeddays(day);
    return calendar;
}

TEST(SigninCalendar, DaysStandAsSignedMissedTodayOrAhead) {
    const PBSigninPush calendar = month(30, 12, {1, 2, 5});
    std::vector<QNSigninDay> states;
    for (int day = 1; day <= 14; ++day) states.push_back(getDayStat(&calendar, day));
    using enum QNSigninDay;
    EXPECT_THAT(states, testing::ElementsAre(Signed, Signed, Missed, Missed, Signed, Missed, Missed, Missed, Missed,
                                             Missed, Missed, Today, Future, Future));

    // With -12 day 12 is still the current one: 11 is already Missed, and 12 is Signed because it
    // is listed.
    const PBSigninPush signedToday = month(30, -12, {12});
    EXPECT_EQ(getDayStat(&signedToday, 12), Signed);
    EXPECT_EQ(getDayStat(&signedToday, 11), Missed);
    EXPECT_EQ(getDayStat(nullptr, 1), Future);
}

TEST(SigninCalendar, TheBarFillsFastFirstAndReachesTheEndWithTheMonth) {
    // The first ten days give 5 percent each, the rest share the other half, rounded down: 15 of
    // 30 is 50 + 5 * 50 / 20 = 62. More signed days than the month has gives 0.
    const std::tuple<int, int, int> cases[] = {
        {0, 30, 0},   {7, 30, 35},   {10, 30, 50},  {15, 30, 62},  {20, 30, 75},
        {25, 30, 87}, {30, 30, 100}, {31, 31, 100}, {28, 28, 100}, {31, 30, 0},
    };
    for (const auto& [count, days, percent] : cases) {
        EXPECT_EQ(signinProgress(signedFor(count, days)), percent) << count << " of " << days;
    }
}

}  // namespace
}  // namespace qan
