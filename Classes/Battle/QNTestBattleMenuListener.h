#pragma once

namespace qan {

/// Told what the developer chose in the test battle's menu, as it closes.
class QNTestBattleMenuListener {
public:
    virtual void menuCloseNotify(int moveType, int skill, int pet) = 0;

protected:
    ~QNTestBattleMenuListener() = default;
};

}  // namespace qan
