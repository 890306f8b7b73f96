#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBFormation.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPosture.pb.h"

/// The replies and pushes about what the player owns: numbers, bag, equipment, fates, pets, formation and postures.
/// The record applies each before the asker's callback runs; see `QNPlayerData` for what each changes.
namespace qan {

/// Applies a state change to the player.
using QNSyncChangeService = QNRecordService<protocol::PBSyncChange, &QNPlayerData::applySyncChange>;
using QNEquipUpgradeService = QNRecordService<protocol::PBEquipUpgradeResponse, &QNPlayerData::applyEquipUpgrade>;
using QNUpdateEquipService = QNRecordPushService<protocol::UpdateEquipOnBodyPush, &QNPlayerData::applyEquipOnBody>;
/// Takes the bag's new size.
using QNExpandBagService = QNRecordService<protocol::MsgExpandItemBagResponse, &QNPlayerData::applyBagExpanded>;
/// Appends the pets that a summon paid for, before its screen hears of them: the summon's own change tells only what it
/// cost, so pets shown by an effect that never ends are not lost.
using QNPetSummonService = QNRecordService<protocol::MsgPetSummonResponse, &QNPlayerData::applySummon>;
/// Raises the hero's talent that the reply names to the level that it gives.
using QNTalentLevelService = QNRecordService<protocol::MsgTalentLvlUpResponse, &QNPlayerData::applyTalentLevel>;

// The fate bag's replies.
using QNBuyFateService = QNRecordService<protocol::MsgBuyFateResponse, &QNPlayerData::applyFateBought>;
using QNSellFateService = QNRecordService<protocol::MsgSellFateResponse, &QNPlayerData::applyFateSold>;
using QNDevourFateService = QNRecordService<protocol::MsgDevourFateResponse, &QNPlayerData::applyFateDevoured>;
using QNExpandFateBagService = QNRecordService<protocol::MsgExpandFateBagResponse, &QNPlayerData::applyFateBagExpanded>;

/// Moves units in and out of the fighting formation. Gives a `QNAck`.
class QNFormationService : public QNTranslatingService<protocol::MsgFormationResponse> {
    RefPtr<Ref> translate(const protocol::MsgFormationResponse& reply) override;
};

/// Applies the posture that the player chose, and notes that the hero's figure may have changed. Gives a `bool`:
/// whether the posture was taken.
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
