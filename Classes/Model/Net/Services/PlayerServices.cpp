/*
 * Passes formation, posture, bond and prize messages to the player's record. The replies give
 * their caller a result, while the pushes end here.
 */
#include "Net/Services/PlayerServices.h"

#include "Data/QNDataEvents.h"
#include "QNScreenHooks.h"
#include "core/NotificationCenter.h"

namespace qan {

using namespace protocol;

RefPtr<Ref> QNFormationService::translate(const MsgFormationResponse& reply) {
    playerData().applyFormation(reply);
    return makeResult(QNAck{});
}

RefPtr<Ref> QNPostureService::translate(const MsgPostureSetResponse& reply) {
    playerData().applyPostureChoice(reply);
    // Raised whether or not the posture was taken. The caller learns that from the result.
    playerData().setUpdatePosture(true);
    return makeResult(reply.result());
}

void QNPostureOpenService::apply(const MsgPostureOpenPush& push) {
    // The record changes first, so the posture is applied before its news rolls by.
    playerData().applyPostureOpen(push);
    screenHooks().addRollMessage(push.msg());
}

void QNFetterPushService::apply(const PBFormationFetterPush& push) {
    playerData().setFetters(push);
}

void QNSyncPrizeService::apply(const SyncPrizeListPush& push) {
    playerData().setPrizes(push.prizelist());
}

}  // namespace qan
