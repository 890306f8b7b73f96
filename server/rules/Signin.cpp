// The month's calendar: a prize for each day signed, a few missed days that may be filled in for diamonds, and five
// boxes for the number of days signed. A new month starts it all over.

#include <algorithm>
#include <array>
#include <chrono>

#include "PBPrize.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kFillsPerMonth = 3;
constexpr int kFillsPerDay = 1;
// The refusal in fillIn spells this price out as 20, so the two must change together.
constexpr int kFillPrice = 20;

/// The prize of a day goes round this week of prizes.
constexpr std::array kDayPrizes = {
    Prize::money(2000), Prize::power(20), Prize::item(1),   Prize::diamonds(20),
    Prize::money(5000), Prize::item(3),   Prize::fate(505),
};

// The number of days is both the threshold and the box's identity: the client asks for a box by it
// and boxes_taken stores it. No two boxes may share one.
struct Box {
    int days;
    std::array<Prize, 2> prizes;
};

// The highest threshold is 28, the length of the shortest month, so a full calendar reaches it in
// any month.
constexpr std::array kBoxes = {
    Box{3, {Prize::money(5000), Prize::item(1, 2)}},    Box{7, {Prize::diamonds(50), Prize::item(2)}},
    Box{14, {Prize::money(20000), Prize::fate(507)}},   Box{21, {Prize::diamonds(100), Prize::item(4)}},
    Box{28, {Prize::diamonds(200), Prize::item(5, 2)}},
};

struct Date {
    // One number for year and month, so that the same month of another year differs: March 2025 is
    // 2025 * 12 + 3 - 1 = 24302.
    int month;  ///< Year * 12 + month - 1.
    int day;    ///< Counted from 1.
    int daysInMonth;
};

// Day 0 is 1 January 1970, which gives month 23640, day 1 and 31 days in the month. The length
// comes from the calendar, so leap years are right.
Date dateOf(int daysSinceEpoch) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{daysSinceEpoch}}};
    const year_month_day_last last{date.year(), month_day_last{date.month()}};
    return {static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1,
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(static_cast<unsigned>(last.day()))};
}

/// The role's calendar, started over when the month or the day of its fill-ins has passed.
SigninState& calendarOf(Call& call, Player& player) {
    SigninState& state = *player.role().mutable_signin();
    const Date today = dateOf(call.today());
    // The month goes first. Clearing sets fill_day to 0, which is no day of a month, so the next
    // test then always sets up the day's fill-ins. It also lets that test compare the day alone,
    // as the 5th of another month has been cleared by then. A new role, with month 0, is set up
    // the same way.
    if (state.month() != today.month) {
        state.Clear();
        state.set_month(today.month);
    }
    if (state.fill_day() != today.day) {
        state.set_fill_day(today.day);
        state.set_fills_that_day(0);
    }
    return state;
}

bool isSigned(const SigninState& state, int day) {
    return std::ranges::count(state.signed_days(), day) > 0;
}

/// The first day of the month that was not signed, before today; 0 when there is none.
int firstMissedDay(const SigninState& state, const Date& today) {
    // Today is left out, as it can still be signed normally. With 1, 2 and 4 signed on the 6th the
    // answer is 3; on the 1st it is 0.
    for (int day = 1; day < today.day; ++day) {
        if (!isSigned(state, day)) return day;
    }
    return 0;
}

// Days count from 1 and must not be lower. Days 1, 8 and 15 share the first prize, and day 31 gets
// the third, since 30 % 7 is 2.
const Prize& prizeOfDay(int day) {
    return kDayPrizes[(day - 1) % kDayPrizes.size()];
}

PBSigninPush calendar(const SigninState& state, const Date& today) {
    PBSigninPush push;
    push.set_days(today.daysInMonth);
    // The sign tells whether today is signed: on the 12th this is 12 before signing and -12 after.
    push.set_today(isSigned(state, today.day) ? -today.day : today.day);
    push.set_signednum(state.signed_days_size());
    for (const int day : state.signed_days()) push.add_signeddays(day);
    const int fillsLeft = std::max(0, kFillsPerMonth - state.fills());
    const int fillsLeftToday = std::max(0, kFillsPerDay - state.fills_that_day());
    push.set_canfillnum(fillsLeft);
    push.set_canfilldnum(fillsLeftToday);
    // Diamonds are not considered here; a player short of them learns it from fillIn.
    push.set_canfill(fillsLeft > 0 && fillsLeftToday > 0 && firstMissedDay(state, today) > 0);
    push.set_fillviptip("You have filled in all the days that this month allows.");
    for (const Box& box : kBoxes) {
        PBSigninPrize& prize = *push.add_prizes();
        prize.set_needsigndaynum(box.days);
        const bool taken = std::ranges::count(state.boxes_taken(), box.days) > 0;
        // Taken is tested first, because a taken box has its days reached too and would otherwise
        // show as ready again.
        prize.set_status(taken                                  ? SIGNIN_PRIZE_TAKEN
                         : state.signed_days_size() >= box.days ? SIGNIN_PRIZE_READY
                                                                : SIGNIN_PRIZE_UNREACHED);
        for (const Prize& each : box.prizes) *prize.add_prizes() = each.message();
    }
    return push;
}

/// The calendar's replies carry their refusals, which the board shows in these words.
template <class Answer>
Answer refused(const std::string& why) {
    Answer reply;
    reply.set_result(false);
    reply.set_msg(why);
    return reply;
}

// Does no checking: callers make sure that the day is unsigned and, for a fill-in, paid for. The
// prize is that of the day signed, which for a fill-in is not today's.
MsgSigninResponse signDay(Player& player, SigninState& state, int day, const Date& today) {
    state.add_signed_days(day);
    // A fill-in adds an earlier day behind later ones: 1, 2, 4 and then 3.
    std::ranges::sort(*state.mutable_signed_days());
    player.grant(prizeOfDay(day));
    MsgSigninResponse reply;
    reply.set_result(true);
    *reply.mutable_prize() = prizeOfDay(day).message();
    *reply.mutable_signdata() = calendar(state, today);
    return reply;
}

void tellOfCalendar(Call& call) {
    Player player = call.player();
    if (!player.isOpen(Function::Signin)) return;
    SigninState& state = calendarOf(call, player);
    // Must come after calendarOf, which clears this mark along with the rest when a month begins.
    state.set_told_on(call.today());
    call.push(kSigninPush, calendar(state, dateOf(call.today())));
}

/// A player who stays on past midnight sees the new day's calendar.
void tellOfNewDay(Call& call) {
    // A mark of 0 means that no calendar has been sent since the state was last cleared, so there
    // is none on show to renew.
    const SigninState& state = call.player().view().signin();
    if (state.told_on() != 0 && state.told_on() != call.today()) tellOfCalendar(call);
}

Reply<MsgSigninResponse> signToday(Call& call, const MsgSigninRequest&) {
    Player player = call.player();
    SigninState& state = calendarOf(call, player);
    const Date today = dateOf(call.today());
    if (isSigned(state, today.day)) return refused<MsgSigninResponse>("You have already signed in today.");
    return signDay(player, state, today.day, today);
}

// The player does not choose the day; the earliest missed one is filled.
Reply<MsgSigninResponse> fillIn(Call& call, const MsgFillSigninRequest&) {
    Player player = call.player();
    SigninState& state = calendarOf(call, player);
    const Date today = dateOf(call.today());
    const int day = firstMissedDay(state, today);
    if (day == 0) return refused<MsgSigninResponse>("You have missed no day this month.");
    if (state.fills() >= kFillsPerMonth)
        return refused<MsgSigninResponse>("You have filled in all the days that this month allows.");
    if (state.fills_that_day() >= kFillsPerDay)
        return refused<MsgSigninResponse>("You can fill in another day tomorrow.");
    // Paying comes after the other checks because these refusals are ordinary replies, not
    // call.refuse, and would not bring the diamonds back.
    if (!player.spend(Purse::Diamonds, kFillPrice))
        return refused<MsgSigninResponse>("You need 20 diamonds to fill in a day.");
    state.set_fills(state.fills() + 1);
    state.set_fills_that_day(state.fills_that_day() + 1);
    return signDay(player, state, day, today);
}

Reply<MsgSigninPrizeResponse> openBox(Call& call, const MsgSigninPrizeRequest& request) {
    const auto* box = std::ranges::find(kBoxes, request.prizedays(), &Box::days);
    // No box has this number of days, so there is nothing to answer in the board's words.
    if (box == kBoxes.end()) return std::nullopt;
    Player player = call.player();
    SigninState& state = calendarOf(call, player);
    if (std::ranges::count(state.boxes_taken(), box->days) > 0)
        return refused<MsgSigninPrizeResponse>("You have opened this box already.");
    // Filled-in days count here like any others.
    if (state.signed_days_size() < box->days)
        return refused<MsgSigninPrizeResponse>("Sign in on more days to open this box.");
    // Marked before the calendar is built, so that the reply already shows the box as taken.
    state.add_boxes_taken(box->days);
    for (const Prize& prize : box->prizes) player.grant(prize);
    MsgSigninPrizeResponse reply;
    reply.set_result(true);
    *reply.mutable_signdata() = calendar(state, dateOf(call.today()));
    return reply;
}

}  // namespace

void addSigninRules(RuleTable& rules) {
    rules.add(kSignin, signToday);
    rules.add(kFillSignin, fillIn);
    rules.add(kSigninPrize, openBox);
    rules.on(Moment::LoggedIn, tellOfCalendar);
    rules.on(Moment::TimePassed, tellOfNewDay);
}

}  // namespace qan::server
