#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBLevel.pb.h"

/// The replies and pushes that keep the campaign's progress current.
namespace qan {

/// Keeps the level list. Gives a `QNAck`.
class QNLevelListService : public QNTranslatingService<protocol::MsgLevelListResponse> {
    RefPtr<Ref> translate(const protocol::MsgLevelListResponse& list) override;
};

/// Marks the entered instance as in progress.
class QNProgressService : public QNApplyingService<protocol::MsgEnterInstResponse> {
    void apply(const protocol::MsgEnterInstResponse& reply) override;
};

/// Writes a pass into the instance being played. Gives a `QNInstPassData`.
class QNInstPassService : public QNTranslatingService<protocol::InstPassed> {
    RefPtr<Ref> translate(const protocol::InstPassed& pass) override;
};

/// Opens a level or an instance. Gives a `QNLevelOpenData`, or null while there is no level list.
class QNLevelOpenService : public QNTranslatingService<protocol::LevelOpen> {
    RefPtr<Ref> translate(const protocol::LevelOpen& opening) override;
};

/// Replaces a level's star prizes.
class QNEvaluateUpdateService : public QNPushService<protocol::LevelPrizeData> {
    void apply(const protocol::LevelPrizeData& prizes) override;
};

}  // namespace qan
