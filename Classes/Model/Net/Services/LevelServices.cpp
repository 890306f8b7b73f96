/*
 * Carries level replies and pushes into the level progress that the data manager holds. A
 * translating handler answers with a result of its own, while an applying one changes the progress
 * alone.
 */
#include "Net/Services/LevelServices.h"

#include "Data/QNInstPassData.h"
#include "Data/QNLevelOpenData.h"

namespace qan {

using namespace protocol;

RefPtr<Ref> QNLevelListService::translate(const MsgLevelListResponse& list) {
    dataManager().levels().setLevelList(list);
    return makeResult(QNAck{});
}

void QNProgressService::apply(const MsgEnterInstResponse& reply) {
    dataManager().levels().markEntered({reply.levelid(), reply.instid()});
}

RefPtr<Ref> QNInstPassService::translate(const InstPassed& pass) {
    return makeResult(QNInstPassData::create(pass));
}

RefPtr<Ref> QNLevelOpenService::translate(const LevelOpen& opening) {
    QNLevelProgress& levels = dataManager().levels();
    if (!levels.hasLevelList()) return nullptr;
    levels.open(opening);
    return makeResult(QNLevelOpenData{opening});
}

void QNEvaluateUpdateService::apply(const LevelPrizeData& prizes) {
    // When no Normal level has that id, the prizes are dropped. Otherwise the level's whole prize
    // message is overwritten, not merged.
    LevelData* level = dataManager().levels().getLevelData(QNLevelKind::Normal, prizes.levelid());
    if (level) *level->mutable_prizedata() = prizes;
}

}  // namespace qan
