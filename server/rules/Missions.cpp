// Giving out missions, following their progress and paying for them. Other rules only `record` what the player did.

#include <algorithm>

#include "game/Call.h"
#include "rules/MissionBook.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// Every mission has just this condition.
constexpr int kConditionId = 1;

/// The role's own list is what the client has been told.
auto& listOf(Player player) {
    // Mutable access creates the snapshot if the role has none, so code that only reads goes
    // through `snapshot()` or `view()` instead.
    return *player.role().mutable_snapshot()->mutable_missions();
}

bool isHandedIn(const Player& player, int missionId) {
    return std::ranges::count(player.view().missions().handed_in(), missionId) > 0;
}

// Capped at what is needed, so that describe can test for completion by equality: 25 battles won
// for a goal of 20 give 20.
int progressOf(const Mission& mission, const Player& player) {
    return std::min(mission.goal.count(player, mission.goal.instance), mission.goal.needed);
}

void addBonus(MissionData& data, MissionBonusType type, int amount) {
    MissionBonusData& bonus = *data.add_bonus();
    bonus.set_type(type);
    bonus.set_amount(amount);
}

// Builds the whole message from the table row, so that the state, the finished flag and the count
// agree whenever an entry is added or replaced.
MissionData describe(const Mission& mission, int progress, const Conditions& conditions) {
    // Outside the tutorial each guide id falls back to the default of -1, which stands for none.
    const MissionGuides guides = conditions.tutorial ? mission.guides : MissionGuides();
    const bool done = progress == mission.goal.needed;
    MissionData data;
    data.set_id(mission.id);
    data.set_missiontype(mission.type);
    data.set_state(done ? MISSION_STATE_COMPLETE : MISSION_STATE_0);
    data.set_title(mission.title);
    data.set_desc(mission.description);
    data.set_sender(mission.sender.name);
    data.set_sendericon(mission.sender.figure);
    data.set_popup(mission.type == MISSION_MAIN);
    data.set_guidebeforeid(guides.onGiven);
    data.set_guideafterid(guides.onSettingOut);
    data.set_guidedoneid(guides.onDone);
    addBonus(data, MISSION_BONUS_EXP, mission.experience);
    addBonus(data, MISSION_BONUS_MONEY, mission.money);
    // A mission with no extra prize has the default one, which is left out of the list by its
    // count.
    if (mission.extra.count > 0) *data.add_prizes() = mission.extra.message();

    MissionConditionData& condition = *data.add_conditions();
    condition.set_id(kConditionId);
    condition.set_finished(done);
    condition.mutable_conduct()->set_type(CONDUCT_INSTANCE);
    condition.mutable_conduct()->set_param(mission.goal.instance);
    condition.mutable_targetdata()->set_title(mission.goal.title);
    condition.mutable_targetdata()->set_needcount(mission.goal.needed);
    condition.mutable_targetdata()->set_currcount(progress);
    return data;
}

// Expects a message made by describe, which adds exactly one condition. With a single condition,
// the mission is finished just when the condition is, so one flag serves for both.
void pushProgress(Call& call, const MissionData& data) {
    const MissionConditionData& condition = data.conditions(0);
    SyncMissionProgress push;
    push.set_missionid(data.id());
    push.set_conditionid(condition.id());
    push.set_conditioncurrcount(condition.targetdata().currcount());
    push.set_conditionfinished(condition.finished());
    push.set_missionfinished(condition.finished());
    call.push(kMissionProgressPush, push);
}

// Recounts every mission that is open to the role, adds those not yet listed and refreshes those
// that have moved on. New ones are gathered into one push, while each refreshed one gets its own.
void updateMissions(Call& call) {
    Player player = call.player();
    NewMissionPush given;
    for (const Mission& mission : allMissions()) {
        // Skips what is already paid for, and what still waits for an earlier mission. Mission
        // 104, for instance, stays hidden until mission 1 is handed in.
        if (isHandedIn(player, mission.id) || (mission.after != 0 && !isHandedIn(player, mission.after))) continue;
        const int progress = progressOf(mission, player);
        // Looked up as it is, so that a request that moves no mission leaves the role as it was.
        const auto& shown = player.snapshot().missions();
        const auto seen = std::ranges::find(shown, mission.id, &MissionData::id);
        // Only a rise counts. If three pets were shown and one is then eaten, the entry stays at
        // 3, and a completed mission stays complete. A mission not yet listed passes this test
        // even with a progress of 0.
        if (seen != shown.end() && progress <= seen->conditions(0).targetdata().currcount()) continue;
        auto& list = listOf(player);
        // Searched again because the first search gave a read-only iterator, and the entry is
        // about to be written.
        const auto held = std::ranges::find(list, mission.id, &MissionData::id);
        if (held == list.end()) {
            *list.Add() = *given.add_missions() = describe(mission, progress, call.realm().conditions);
        } else {
            *held = describe(mission, progress, call.realm().conditions);
            pushProgress(call, *held);
        }
    }
    if (given.missions_size() > 0) call.push(kNewMissionPush, given);
}

// A refusal is told by `msg`; on success it stays unset. The next mission is not given here but by
// updateMissions, once it finds this id among those handed in.
Reply<MissionFinishResponse> handIn(Call& call, const MissionFinishRequest& request) {
    Player player = call.player();
    auto& list = listOf(player);
    const auto held = std::ranges::find(list, request.missionid(), &MissionData::id);
    // The iterator outlives the temporary span, since it points into the static table. An entry in
    // the role's list whose id is no longer in the table is refused below, as there is nothing to
    // pay it by.
    const auto mission = std::ranges::find(allMissions(), request.missionid(), &Mission::id);

    MissionFinishResponse reply;
    reply.set_missionid(request.missionid());
    if (held == list.end() || mission == allMissions().end()) {
        reply.set_msg("You do not have this mission.");
    } else if (held->state() != MISSION_STATE_COMPLETE) {
        reply.set_msg("This mission is not finished yet.");
    } else {
        // Erasing the entry and recording the id go together: without the record, updateMissions
        // would give the mission again and it could be paid twice. `held` must not be used after
        // this, but `mission` points into the table and stays valid.
        list.erase(held);
        player.role().mutable_missions()->add_handed_in(mission->id);
        player.grant(Prize::money(mission->money));
        player.grant(Prize::experience(mission->experience));
        player.grant(mission->extra);
    }
    return reply;
}

}  // namespace

void addMissionRules(RuleTable& rules) {
    rules.add(kMissionFinish, handIn);
    rules.on(Moment::Changed, updateMissions);
}

}  // namespace qan::server
