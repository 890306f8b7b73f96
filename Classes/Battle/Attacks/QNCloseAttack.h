#pragma once

#include "Battle/Attacks/QNAttack.h"

namespace qan {

/// One hit that lands at once, where its target stands.
class QNCloseAttack : public QNAttack {
public:
    QNCloseAttack(QNBattleUnitModel& attacker, const QNSkillData* skill, const Hit& hit)
        : QNAttack(attacker, skill, {hit}) {}

private:
    void shoot() override;
};

}  // namespace qan
