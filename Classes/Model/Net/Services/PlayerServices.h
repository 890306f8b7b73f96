#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFormation.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPosture.pb.h"

/// The replies and pushes about what the player owns: numbers, bag, equipment, pets, formation and postures.
namespace qan {

/// Applies a state change to the player.
class QNSyncChangeService : public QNApplyingService<protocol::PBSyncChange> {
    void apply(const protocol::PBSyncChange& change) override;
};

/// Rewrites a piece that was strengthened, wherever it is.
class QNEquipUpgradeService : public QNApplyingService<protocol::PBEquipUpgradeResponse> {
    void apply(const protocol::PBEquipUpgradeResponse& reply) override;
};

/// Raises the hero's talent that the reply names to the level that it gives.
class QNTalentLevelService : public QNApplyingService<protocol::MsgTalentLvlUpResponse> {
    void apply(const protocol::MsgTalentLvlUpResponse& reply) override;
};

/// Replaces the piece in one slot of a unit.
class QNUpdateEquipService : public QNPushService<protocol::UpdateEquipOnBodyPush> {
    void apply(const protocol::UpdateEquipOnBodyPush& push) override;
};

/// Takes the bag's new size.
class QNExpandBagService : public QNApplyingService<protocol::MsgExpandItemBagResponse> {
    void apply(const protocol::MsgExpandItemBagResponse& reply) override;
};

/// Moves units in and out of the fighting formation. Gives a `QNAck`.
class QNFormationService : public QNTranslatingService<protocol::MsgFormationResponse> {
    RefPtr<Ref> translate(const protocol::MsgFormationResponse& reply) override;
};

/// Notes that the hero's figure may have changed. Gives a `bool`: whether the posture was taken.
class QNPostureService : public QNTranslatingService<protocol::MsgPostureSetResponse> {
    RefPtr<Ref> translate(const protocol::MsgPostureSetResponse& reply) override;
};

/// Opens a posture with its first super talent, and announces it.
class QNPostureOpenService : public QNPushService<protocol::MsgPostureOpenPush> {
    void apply(const protocol::MsgPostureOpenPush& push) override;
};

/// Keeps the bonds that are active in the formations.
class QNFetterPushService : public QNPushService<protocol::PBFormationFetterPush> {
    void apply(const protocol::PBFormationFetterPush& push) override;
};

/// Appends the pets that a summon paid for, before its screen hears of them: the summon's own change tells only what it
/// cost, so pets shown by an effect that never ends are not lost.
class QNPetSummonService : public QNApplyingService<protocol::MsgPetSummonResponse> {
    void apply(const protocol::MsgPetSummonResponse& reply) override;
};

/// Replaces the prizes that wait in the mail.
class QNSyncPrizeService : public QNPushService<protocol::SyncPrizeListPush> {
    void apply(const protocol::SyncPrizeListPush& push) override;
};

// What these change comes in a state-change push of its own.
using QNEquipItemService = QNAckService;
using QNUnEquipItemService = QNAckService;
using QNPetBornResponseService = QNAckService;
using QNPetBornConfigService = QNAckService;
using QNEquipUpgradeInfoService = QNSimpleService<protocol::PBEquipUpgradeInfoResponse>;
using QNEquipSyntheticInfoService = QNSimpleService<protocol::PBSyntheticInfoResponse>;
using QNEquipSyntheticService = QNSimpleService<protocol::PBSyntheticResponse>;
using QNPetSwallowResponseService = QNSimpleService<protocol::PBPetSwallowResponse>;
using QNPetEvolveResponseService = QNSimpleService<protocol::PBPetEvolutionResponse>;

}  // namespace qan
