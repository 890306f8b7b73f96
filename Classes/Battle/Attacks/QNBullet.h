#pragma once

#include "Battle/Attacks/QNAttack.h"

namespace qan {

/// One hit that flies from the attacker to its target.
class QNBullet : public QNAttack {
public:
    QNBullet(QNBattleUnitModel& attacker, const QNSkillData* skill, const Hit& hit)
        : QNAttack(attacker, skill, {hit}) {}

private:
    void shoot() override;
    void showBullet(Vec2 flight);
    void finishMove();

    RefPtr<Node> m_bullet;
};

}  // namespace qan
