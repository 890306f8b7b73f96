#pragma once

namespace qan {

/// Whoever shows a battle. One of the two is called once, just after the battle scene has removed itself.
class QNBattleSceneListener {
public:
    virtual void battleSuccessNotify() = 0;
    virtual void battleFailedNotify() = 0;

protected:
    ~QNBattleSceneListener() = default;
};

}  // namespace qan
