#pragma once

namespace qan {

/// What the replay tells the battle scene.
class QNBattleFieldModelListener {
public:
    /// Rounds count from 1. The listener goes on with `battleActionBegin`.
    virtual void newRoundNotify(int round, int totalRound) = 0;
    /// An attack has been started.
    virtual void battleActionNotify() {}
    virtual void battleSuccessNotify(bool animated) = 0;
    virtual void battleFailedNotify(bool animated) = 0;
    /// With `continueAfter`, the listener goes on with `nextBattleAction` once the bar has been shown.
    virtual void rageChangeNotify(int teamRage, bool attackerSide, int nature, bool continueAfter) = 0;
    /// The units have been put back as they were before the first frame.
    virtual void replayNotify() = 0;

protected:
    ~QNBattleFieldModelListener() = default;
};

}  // namespace qan
