// A few small prizes each day, each ready some minutes after the one before it was taken.

#include <algorithm>
#include <array>

#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kNoMoreToday = -1;
/// The client counts down in whole seconds of its own clock, and may reach zero a moment early.
constexpr int kGraceSeconds = 2;

struct Step {
    int waitSeconds;
    Prize prize;
};

constexpr std::array kSteps = {
    Step{60, Prize::money(500)},
    Step{5 * 60, Prize::power(20)},
    Step{10 * 60, Prize::money(2000)},
    Step{20 * 60, Prize::diamonds(20)},
};

const Step* nextStep(const OnlinePrizeState& state) {
    return state.taken() < std::ssize(kSteps) ? &kSteps[state.taken()] : nullptr;
}

int secondsLeft(const Call& call, const OnlinePrizeState& state, const Step& step) {
    return static_cast<int>(std::clamp<std::int64_t>(state.ready_at() - call.now(), 0, step.waitSeconds));
}

void pushState(Call& call) {
    if (!call.player().isOpen(Function::OnlinePrize)) return;
    const OnlinePrizeState& state = call.player().role().online_prize();
    const Step* step = nextStep(state);
    MsgPrizeEverydayPush push;
    push.set_cd(step ? 1000 * secondsLeft(call, state, *step) : kNoMoreToday);
    *push.mutable_prize() = (step ? *step : kSteps.front()).prize.message();
    call.push(kOnlinePrizePush, push);
}

void startWaiting(Call& call, int taken) {
    OnlinePrizeState& state = *call.player().role().mutable_online_prize();
    state.set_day(call.today());
    state.set_taken(taken);
    if (const Step* step = nextStep(state)) state.set_ready_at(call.now() + step->waitSeconds);
    pushState(call);
}

void startNewDay(Call& call) {
    Player player = call.player();
    if (player.isOpen(Function::OnlinePrize) && player.view().online_prize().day() < call.today())
        startWaiting(call, 0);
}

Reply<MsgPrizeEverydayGetResponse> takePrize(Call& call, const MsgPrizeEverydayGetRequest&) {
    Player player = call.player();
    const OnlinePrizeState& state = player.role().online_prize();
    const Step* step = nextStep(state);

    MsgPrizeEverydayGetResponse reply;
    if (!player.isOpen(Function::OnlinePrize) || !step) {
        reply.set_msg("There is no online prize to take today.");
    } else if (secondsLeft(call, state, *step) > kGraceSeconds) {
        reply.set_msg("Your next prize is not ready yet.");
        pushState(call);
    } else {
        reply.set_result(true);
        player.grant(step->prize);
        startWaiting(call, state.taken() + 1);
    }
    return reply;
}

}  // namespace

void addOnlinePrizeRules(RuleTable& rules) {
    rules.add(kOnlinePrizeGet, takePrize);
    // After the rule rather than before it, so that a prize on offer at midnight can still be taken.
    rules.on(Moment::Changed, startNewDay);
    rules.on(Moment::LoggedIn, pushState);
}

}  // namespace qan::server
