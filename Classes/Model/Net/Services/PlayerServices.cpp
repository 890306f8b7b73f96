#include "Net/Services/PlayerServices.h"

#include "Data/QNArithmetic.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataEvents.h"
#include "QNScreenHooks.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"

namespace qan {

using namespace protocol;

void QNSyncChangeService::apply(const PBSyncChange& change) {
    playerData().syncDataChange(change.datachange());
    playerData().syncAttrChange(change.attrchange());
}

void QNEquipUpgradeService::apply(const PBEquipUpgradeResponse& reply) {
    ItemData* piece = reply.result() ? playerData().getEquip(reply.identifyid()) : nullptr;
    if (!piece) return;
    piece->set_upgradelvl(reply.level());
    piece->set_reqlevel(reply.reqlevel());
    piece->set_price(reply.newprice());
    mergeAttribute(*piece->mutable_attrs(), reply.attrs());
}

void QNTalentLevelService::apply(const MsgTalentLvlUpResponse& reply) {
    MsgPlayerLoginResponse* player = reply.result() ? playerData().mutableSnapshot() : nullptr;
    if (!player) return;
    for (PostureData& posture : *player->mutable_posturedata()) {
        for (auto* talents :
             {posture.mutable_basetalent(), posture.mutable_passivetalent(), posture.mutable_supertalent()}) {
            for (TalentData& talent : *talents) {
                if (talent.id() == reply.talentid()) talent.set_level(reply.talentlvl());
            }
        }
    }
}

void QNUpdateEquipService::apply(const UpdateEquipOnBodyPush& push) {
    if (ItemData* slot = playerData().getEquipSlot(push.ownerid(), push.slot())) *slot = push.equip();
}

void QNExpandBagService::apply(const MsgExpandItemBagResponse& reply) {
    MsgPlayerLoginResponse* player = playerData().mutableSnapshot();
    if (!player) return;
    player->set_bagopen(reply.bagsize());
    player->set_buybagcnt(reply.curraddsize());
    player->set_sellbagcnt(reply.maxaddsize());
}

void QNPetSummonService::apply(const MsgPetSummonResponse& reply) {
    if (!reply.result()) return;
    QNPlayerData& player = playerData();
    for (const PetData& pet : reply.pet()) player.addNewPet(pet);
}

RefPtr<Ref> QNFormationService::translate(const MsgFormationResponse& reply) {
    QNPlayerData& player = playerData();
    const auto slotOf = [](const PBAttribute& unit) { return addClamped(unit.id(), -1); };  // The reply counts from 1.

    // All leave before any enters, so that a pet which only changes places stays in the fight.
    for (const PBAttribute& unit : reply.unit()) {
        if (PetData* leaving = player.getPetData(player.getFormationSlot(slotOf(unit)))) leaving->set_onbattle(false);
    }
    for (const PBAttribute& unit : reply.unit()) {
        log::debug("formationchange {}, {}", unit.id(), unit.value());
        player.setFormation(slotOf(unit), unit.value());
    }
    return makeResult(QNAck{});
}

RefPtr<Ref> QNPostureService::translate(const MsgPostureSetResponse& reply) {
    playerData().setUpdatePosture(true);
    return makeResult(reply.result());
}

void QNPostureOpenService::apply(const MsgPostureOpenPush& push) {
    QNPlayerData& player = playerData();
    if (PostureData* posture = player.getPosture(push.postureid())) posture->set_open(push.open());
    if (TalentData* talent = player.getPostureSuperTalent(push.postureid(), push.talentopenid()))
        talent->set_open(true);
    screenHooks().addRollMessage(push.msg());
}

void QNFetterPushService::apply(const PBFormationFetterPush& push) {
    playerData().setFetters(push);
}

void QNSyncPrizeService::apply(const SyncPrizeListPush& push) {
    playerData().setPrizes(push.prizelist());
    NotificationCenter::sharedInstance().post(kUIMessageChanged);
}

}  // namespace qan
