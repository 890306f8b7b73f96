#pragma once

#include "Data/QNFunctionDef.h"
#include "Net/Services/ServiceKinds.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"

/// The replies and pushes of the boss raid that the model keeps, before they go on to the screens.
namespace qan {

/// Keeps the list of bosses, which the raid's screens watch as a slice, and hands it on.
class QNRaidListService : public QNApplyingService<protocol::MsgDemonorListResponse> {
    void apply(const protocol::MsgDemonorListResponse& list) override { dataManager().raid().apply(list); }
};

/// Takes the damage of an attack off its boss, and hands the reply on for the battle to be replayed.
class QNRaidBattleService : public QNApplyingService<protocol::MsgDemonorBattleResponse> {
    void apply(const protocol::MsgDemonorBattleResponse& attack) override { dataManager().raid().apply(attack); }
};

/// A badge of the raid says that a boss was found or shared, which the hub shows until the list is seen.
class QNBadgeService : public QNApplyingService<protocol::PBBadgePush> {
    void apply(const protocol::PBBadgePush& badge) override {
        if (badge.funcid() == kFunctionBossRaid) playerData().setNewEvil(true);
    }
};

}  // namespace qan
