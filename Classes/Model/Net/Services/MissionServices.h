#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBMission.pb.h"

/// The replies and pushes that keep the player's missions current.
namespace qan {

/// Adds missions to the player's.
class QNNewMissionService : public QNPushService<protocol::NewMissionPush> {
    void apply(const protocol::NewMissionPush& push) override;
};

/// Removes a mission that was handed in and gives a `QNAck`, or shows why it was refused and gives null.
class QNMissionFinishService : public QNTranslatingService<protocol::MissionFinishResponse> {
    RefPtr<Ref> translate(const protocol::MissionFinishResponse& reply) override;
};

/// Advances one condition of a mission, which may finish it.
class QNSyncMissionProgressService : public QNPushService<protocol::SyncMissionProgress> {
    void apply(const protocol::SyncMissionProgress& progress) override;
};

}  // namespace qan
