// What the level screens ask for: the list of levels, their star chests, and sweeps.

#include <fmt/core.h>

#include <ranges>

#include "campaign/Loot.h"
#include "campaign/Progress.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr int kSweepsPerDay = 10;

Reply<MsgLevelListResponse> listLevels(Call& call, const MsgLevelListRequest&) {
    return Progress(call.player()).describeLevels();
}

/// A client that logs in again after a lost link does not ask, and may have missed the opening of a stage.
void pushLevels(Call& call) {
    call.push(kLevelList.reply, Progress(call.player()).describeLevels());
}

/// A veteran has a chest of each state, stages to sweep, stars left to earn, and the last boss still ahead.
void furnishVeteran(Call& call) {
    if (!call.player().isVeteran()) return;
    Progress progress(call.player());
    progress.skipThrough(instanceNumber(1, 5), kMostStars);
    progress.skipThrough(instanceNumber(2, 2), 2);
    progress.skipThrough(instanceNumber(2, 4), 1);
}

Reply<MsgLevelAcceptPrizeResponse> openChest(Call& call, const MsgLevelAcceptPrizeRequest& request) {
    const Level* level = call.data().campaign().level(request.levelid());
    if (!level) return std::nullopt;
    Progress progress(call.player());
    const LevelPrizeStatus status = progress.chestStatus(*level, request.prizelvl());

    MsgLevelAcceptPrizeResponse reply;
    reply.set_result(status == LEVEL_PRIZE_READY);
    if (!reply.result()) {
        reply.set_msg(status == LEVEL_PRIZE_TAKEN ? "This chest is already empty." : "This chest needs more stars.");
        return reply;
    }
    progress.takeChest(*level, request.prizelvl());
    for (const Prize& prize : level->chests.at(request.prizelvl()).prizes) call.player().grant(prize);
    return reply;
}

void renewSweeps(Call& call) {
    Player player = call.player();
    if (player.view().campaign().sweep_day() >= call.today()) return;
    player.role().mutable_campaign()->set_sweep_day(call.today());
    if (player.snapshot().instswipetime() < kSweepsPerDay) player.set(Standing::Sweeps, kSweepsPerDay);
}

/// Yields what a whole visit would, at once.
Reply<MsgLevelSwipeResponse> sweep(Call& call, const MsgLevelSwipeRequest& request) {
    Player player = call.player();
    Progress progress(player);
    const Stage* stage = call.data().campaign().stage(request.levelid(), request.instid());
    if (!stage || progress.levelOf(*stage).isSuper) return std::nullopt;
    if (progress.stars(*stage) < kMostStars) return call.refuse("Earn all three stars here to sweep this stage.");
    if (player.snapshot().instswipetime() <= 0) return call.refuse("No sweeps are left today.");
    if (!player.spend(Purse::Power, stage->power)) {
        return call.refuse(fmt::format("You need {} power to sweep this stage.", stage->power));
    }
    player.set(Standing::Sweeps, player.snapshot().instswipetime() - 1);

    Loot loot;
    for (const Event& event : stage->events | std::views::values) loot.gather(call, *stage, event);
    give(call, *stage, loot, Listed::Nothing);

    MsgLevelSwipeResponse reply;
    *reply.add_prize() = Prize::money(loot.coins).message();
    *reply.add_prize() = Prize::experience(loot.experience).message();
    for (const Prize& thing : loot.things) *reply.add_prize() = thing.message();
    return reply;
}

}  // namespace

void addCampaignLevelRules(RuleTable& rules) {
    rules.add(kLevelList, listLevels);
    rules.add(kLevelAcceptPrize, openChest);
    rules.add(kLevelSwipe, sweep);
    rules.on(Moment::RoleCreated, furnishVeteran);
    rules.on(Moment::TimePassed, renewSweeps);
    rules.on(Moment::LoggedIn, pushLevels);
}

}  // namespace qan::server
