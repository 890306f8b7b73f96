// A reward for each of the first seven days on which a role plays. They need not be days in a row.

#include <algorithm>
#include <array>

#include "PBCampaign.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kLoginDaysEvent = 8;

/// The numbers are those of `PBCampaignAwardData::operate`.
enum class DayState { Ahead = -1, Due = 0, Overdue = 1, Claimed = 2 };

using Reward = std::array<Prize, 3>;

/// The pet of the second, fourth and sixth days, whose cards share one picture; the first prize of the second day is
/// also the one that the board's big picture and the town's signpost promise.
constexpr int kWeekPet = 22;

/// The first prize of each day is the one that the board's picture shows.
constexpr std::array kRewards = {
    Reward{Prize::diamonds(50), Prize::money(2000), Prize::item(1, 2)},
    Reward{Prize::pet(kWeekPet, QUALITY_BLUE), Prize::money(3000), Prize::power(30)},
    Reward{Prize::money(10000), Prize::item(2, 2), Prize::credit(100)},
    Reward{Prize::pet(kWeekPet, QUALITY_BLUE), Prize::money(5000), Prize::fate(505)},
    Reward{Prize::diamonds(150), Prize::item(207), Prize::power(60)},
    Reward{Prize::pet(kWeekPet, QUALITY_PURPLE), Prize::money(8000), Prize::fate(507)},
    Reward{Prize::pet(8, QUALITY_YELLOW), Prize::diamonds(300), Prize::item(307)},
};
constexpr int kDays = kRewards.size();

void countDay(Call& call) {
    Player player = call.player();
    if (call.today() <= player.view().login_days().last_day()) return;
    LoginDaysState& state = *player.role().mutable_login_days();
    state.set_last_day(call.today());
    state.set_days(state.days() + 1);
}

DayState stateOf(const LoginDaysState& state, int day) {
    if (std::ranges::count(state.claimed(), day) > 0) return DayState::Claimed;
    if (day > state.days()) return DayState::Ahead;
    return day == state.days() ? DayState::Due : DayState::Overdue;
}

MsgCampaignOpenResponse board(const LoginDaysState& state) {
    MsgCampaignOpenResponse board;
    board.set_id(kLoginDaysEvent);
    for (int day = 1; day <= kDays; ++day) {
        PBCampaignAwardData& award = *board.add_awards();
        award.set_index(day);
        award.set_operate(static_cast<int>(stateOf(state, day)));
        for (const Prize& prize : kRewards[day - 1]) *award.add_prizes() = prize.message();
    }
    return board;
}

Reply<MsgCampaignOpenResponse> openBoard(Call& call, const MsgCampaignOpenRequest& request) {
    if (request.id() != kLoginDaysEvent) return std::nullopt;
    return board(call.player().role().login_days());
}

Reply<MsgCampaignAwardResponse> claim(Call& call, const MsgCampaignAwardRequest& request) {
    const int day = request.index();
    if (request.campaignid() != kLoginDaysEvent || day < 1 || day > kDays) return std::nullopt;
    Player player = call.player();
    LoginDaysState& state = *player.role().mutable_login_days();
    if (stateOf(state, day) == DayState::Claimed) return call.refuse("You have already taken this reward.");
    if (stateOf(state, day) == DayState::Ahead) return call.refuse("Come back on that day for this reward.");

    state.add_claimed(day);
    for (const Prize& prize : kRewards[day - 1]) player.grant(prize);
    MsgCampaignAwardResponse reply;
    *reply.mutable_campaignopendata() = board(state);
    return reply;
}

}  // namespace

void addLoginDaysRules(RuleTable& rules) {
    rules.add(kCampaignOpen, openBoard);
    rules.add(kCampaignAward, claim);
    rules.on(Moment::TimePassed, countDay);
}

}  // namespace qan::server
