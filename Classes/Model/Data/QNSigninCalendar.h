#pragma once

#include <memory>

#include "PBForward.h"

namespace qan {

/// How a day of the month stands on the calendar.
enum class QNSigninDay { Future = 0, Missed = 1, Signed = 2, Today = 3 };

/// The month's sign-in calendar, as the server told it last: by its push at login and each new day, and in the replies
/// of signing, filling in and opening a box. Each change raises the event of `QNSlice::Signin`.
///
///     if (const auto calendar = dataManager().signin().calendar()) board->setData(*calendar);
class QNSigninCalendar {
public:
    /// Null until the server has told it. A copy that a screen keeps stays whole and unchanged.
    std::shared_ptr<const protocol::PBSigninPush> calendar() const { return m_calendar; }
    void apply(const protocol::PBSigninPush& calendar);

    /// Whether today is still to be signed.
    bool isTodayDue() const;

private:
    std::shared_ptr<const protocol::PBSigninPush> m_calendar;
};

/// Counted from 1. Every day lies in the future without a calendar.
QNSigninDay getDayStat(const protocol::PBSigninPush* calendar, int day);

/// How full the progress bar is, in percent: 5 a day up to 10 days, 2.5 a day up to 20, and the rest of the way to 100
/// over the days that are left of the month.
int signinProgress(const protocol::PBSigninPush& calendar);

}  // namespace qan
