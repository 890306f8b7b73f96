#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Battle/Model/QNBattleUnitModel.h"
#include "Data/QNSkillData.h"
#include "scene/Node.h"

namespace qan {

/// What an attacker's blow sends out: a short-lived node on the field that shows an effect, deals its hits at the right
/// moment, reports to the attacker, and removes itself. It never reports in the frame in which it is shot.
class QNAttack : public Node {
public:
    struct Hit {
        protocol::MsgBattleAtkInfo info;
        RefPtr<QNBattleUnitModel> target;
    };

    /// `skill` is null for a plain attack. There is at least one hit.
    QNAttack(QNBattleUnitModel& attacker, const QNSkillData* skill, std::vector<Hit> hits);

    void shootOn(Node& field);

protected:
    virtual void shoot() = 0;

    const QNBattleUnitModel& attacker() const { return *m_attacker; }
    /// That of the last hit.
    const QNBattleUnitModel& target() const { return *m_hits.back().target; }
    const QNSkillData* skill() const { return m_skill ? &*m_skill : nullptr; }

    /// Shows a layout here, facing the target. Returns how long the attack is to wait for it, or nothing when it cannot
    /// be read; `usualTime` is for a layout that has no timeline.
    std::optional<float> playEffect(const std::string& layout, float usualTime);
    /// Shows the effect of one hit, deals it in the next frame, and finishes with the effect.
    void strike();
    /// Deals a share of every hit.
    void tobody(float share);
    void hurtActionFinished();

private:
    void playAttackSound() const;

    RefPtr<QNBattleUnitModel> m_attacker;
    std::optional<QNSkillData> m_skill;
    std::vector<Hit> m_hits;
};

}  // namespace qan
