/*
 * Stores each calendar whole and works out day states and progress from it. The sign of `today`
 * tells whether signing is due, its absolute value which day it is.
 */
#include "Data/QNSigninCalendar.h"

#include <algorithm>
#include <cstdlib>

#include "Data/QNSlices.h"
#include "PBPrize.pb.h"

namespace qan {

void QNSigninCalendar::apply(const protocol::PBSigninPush& calendar) {
    m_calendar = std::make_shared<const protocol::PBSigninPush>(calendar);
    announceSlices({QNSlice::Signin});
}

bool QNSigninCalendar::isTodayDue() const {
    return m_calendar && m_calendar->today() > 0;
}

QNSigninDay getDayStat(const protocol::PBSigninPush* calendar, int day) {
    if (!calendar || day > std::abs(calendar->today())) return QNSigninDay::Future;
    // Signed days are looked up first, so today, once signed, counts as signed.
    if (std::ranges::count(calendar->signeddays(), day) > 0) return QNSigninDay::Signed;
    return day == std::abs(calendar->today()) ? QNSigninDay::Today : QNSigninDay::Missed;
}

int signinProgress(const protocol::PBSigninPush& calendar) {
    const int signedDays = calendar.signeddays_size();
    const int days = calendar.days();
    if (signedDays <= 10) return 5 * signedDays;
    if (signedDays <= 20) return (25 * signedDays - 250) / 10 + 50;
    // More days signed than the month holds is a record gone wrong. Otherwise the month has more than 20 days.
    if (signedDays > days) return 0;
    // Rounds down: 25 of 30 days give 125 / 10 + 75 = 87, and all 30 give 100.
    return (25 * signedDays - 500) / (days - 20) + 75;
}

}  // namespace qan
