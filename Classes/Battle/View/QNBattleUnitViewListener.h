#pragma once

#include "core/Geometry.h"

namespace qan {

class Node;
class QNBattleUnitModel;

/// What a fighter's view asks of the field that it stands on. Points are in the window.
class QNBattleUnitViewListener {
public:
    virtual void shakeScreenNotify(int level) = 0;
    virtual void showRageParticle(Vec2 from, Vec2 to) = 0;
    virtual void showDeadParticle(Vec2 position) = 0;
    virtual void showDropAni(Vec2 position) = 0;
    /// Darkens everything but the unit that releases a super skill, or ends that.
    virtual void showSkillBlackLayer(bool show, const QNBattleUnitModel& actor) = 0;
    virtual Node* getFieldView() = 0;

protected:
    ~QNBattleUnitViewListener() = default;
};

}  // namespace qan
