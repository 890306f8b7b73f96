/*
 * Moves mission news from the server into the player's record, and reports by title to the
 * analytics when a mission begins or is done.
 */
#include "Net/Services/MissionServices.h"

#include "Analytics/QNTDManager.h"
#include "Commands.h"
#include "Net/NetEvents.h"
#include "core/NotificationCenter.h"

namespace qan {

using namespace protocol;

void QNNewMissionService::apply(const NewMissionPush& push) {
    // Missions that come before the snapshot are neither kept nor reported.
    if (!playerData().hasSnapshot()) return;
    playerData().addMissions(push);
    for (const MissionData& mission : push.missions()) QNTDManager::sharedInstance().missionBegin(mission.title());
}

RefPtr<Ref> QNMissionFinishService::translate(const MissionFinishResponse& reply) {
    // A refusal returns before the record changes, so the mission stays and no event is posted.
    if (std::optional<std::string> refusal = refusalIn(kMissionFinish, reply)) return makeResult(QNRefused{*refusal});
    playerData().missionFinished(reply.missionid());
    NotificationCenter::sharedInstance().post(kMissionStateChangeEvent);
    return makeResult(QNAck{});
}

void QNSyncMissionProgressService::apply(const SyncMissionProgress& progress) {
    const std::optional<MissionData> mission = playerData().applyMissionProgress(progress);
    // Progress for which the record gives back no mission is not reported.
    if (mission && progress.missionfinished()) QNTDManager::sharedInstance().missionDone(mission->title());
}

}  // namespace qan
