#pragma once

#include "PBForward.h"

namespace qan {

/// What a map tells the screen around it.
class QNMapLayerListener {
public:
    /// A battle begins, or has been won. Nothing is told of a lost one.
    virtual void QNMapLayer_toBattle(bool inBattle) = 0;
    virtual void QNMapLayer_UIVisibleNotify(bool visible) = 0;

    // Gains to list.
    virtual void QNMapLayer_DataChangePrize(const protocol::SyncDataChange& change) = 0;
    virtual void QNMapLayer_Prize(int dropType, int count) = 0;
    virtual void QNMapLayer_PlayerPrize(const protocol::PBPlayerPrize& prize) = 0;

    /// The hero has come upon something hidden.
    virtual void QNshowQuestionEffect() = 0;

protected:
    ~QNMapLayerListener() = default;
};

}  // namespace qan
