#pragma once

namespace qan {

/// What the field tells the battle's screen.
class QNBattleFieldViewListener {
public:
    virtual void shakeScreenNotify(int level) = 0;
    virtual void battleOpeningFinish() = 0;

protected:
    ~QNBattleFieldViewListener() = default;
};

}  // namespace qan
