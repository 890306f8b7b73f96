#pragma once

#include "PBForward.h"
#include "core/Geometry.h"

namespace qan {

class Node;
class QNBattleUnitModel;
struct QNSkillData;

/// How an attacker gets to its target.
enum MoveType { kMoveNone, kMoveRun, kMoveLeap, kMoveDive };

/// The view of one fighter. The replay waits for the calls back that are named here, so each must always come, and
/// never from within the call that asks for it. Messages last only for the call.
class QNBattleUnitModelListener {
public:
    /// Calls `emitAttackNotify` at the blow, and `attackTargetFinished` once it is back in its place.
    virtual void performAttackAction(Vec2 destination, int moveType, int skill) = 0;
    /// Attacks in place, and calls `emitAttackNotify` at the blow.
    virtual void performAttackAction(int moveType, int skill) = 0;
    /// Calls the attacker's `buffFinished` when the buff begins to show.
    virtual void performBuffEffect(const protocol::MsgBattleBuffInfo& buff, QNBattleUnitModel& attacker, int index) = 0;
    /// The attack and its buffs are done: calls `endAttackAction`.
    virtual void battleActionFinishNotify() = 0;
    /// Calls `rageActionFinished` once the rage has reached the bar.
    virtual void performRageChange(int rage, bool attackerSide, int nature) = 0;

    virtual void performNormalAction() = 0;
    /// `skill` is null for a plain attack; `scale` is the share of the hit's damage that has just been dealt.
    virtual void performHurtAction(const protocol::MsgBattleAtkInfo& hit, const QNSkillData* skill, float scale) = 0;
    virtual void performDeadAction() = 0;
    virtual void resetStatusNotify() = 0;
    virtual void updateUnitID(int /*unitId*/) {}
    virtual void updateTalentBean(int filled) = 0;
    virtual void removeStatus(int status) = 0;
    virtual void removeBuff(int originId) = 0;

    virtual Size getUnitSize() const = 0;
    /// The field view, on which this unit's blows and bullets are shown.
    virtual Node* getField() = 0;

protected:
    ~QNBattleUnitModelListener() = default;
};

}  // namespace qan
