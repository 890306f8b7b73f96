#pragma once

#include <string>

#include "Battle/Model/QNBattleUnitModelListener.h"
#include "PBBattle.pb.h"
#include "core/Ref.h"

namespace qan {

class QNAttack;
class QNBattleFieldModel;

inline constexpr int kNoSkill = -1;
inline constexpr int kNoNature = -1;

/// One fighter of a replay, pet or hero: its hit points, and the course of its attack. Its view shows every step, and
/// calls back when the step is over. The view keeps this model alive, and may outlive the field model.
class QNBattleUnitModel : public Ref {
public:
    /// Whether it stands for the player's own role, or for a pet. Neither, unless a kind of unit says so.
    virtual bool isRole() const { return false; }
    virtual bool isPet() const { return false; }

    void setListener(QNBattleUnitModelListener* listener) { m_listener = listener; }
    /// For the destructor of a view. Does nothing when another view has taken over.
    void removeListener(const QNBattleUnitModelListener* listener);
    bool hasView() const { return m_listener != nullptr; }

    int getHP() const { return m_hp; }
    int getSumHP() const { return m_info.hpmax(); }
    /// From 0 to 100, rounded down; 0 for a unit that has no maximum.
    int getHPPercent() const;
    bool isDead() const { return m_hp <= 0; }
    bool isBoss() const { return m_info.isboss(); }
    bool isAttackerSide() const { return m_attackerSide; }
    /// A pet's figure, or for a hero -(posture * 4 + gender).
    int getUnitID() const { return m_info.iconid(); }
    bool isHero() const { return getUnitID() <= 0; }
    int getGender() const;
    int getPosture() const;
    /// The slot.
    int getPosition() const { return m_info.slotpos(); }
    /// The element.
    int getNature() const { return m_info.energysource(); }
    int getLevel() const { return m_info.level(); }
    const std::string& getName() const { return m_info.name(); }
    int getQuality() const { return m_info.quality(); }
    int getAttackType() const { return m_info.atktype(); }
    /// How many talent beans it has.
    int getTalentCd() const { return m_info.talentcd(); }
    std::string getAtkBulletName() const;
    Size getUnitSize() const;

    // Called by the field model.

    /// Starts the frame's attack. False, with nothing started, when it cannot be shown.
    bool attackTargets(const protocol::MsgBattleFrame& frame);
    /// False, with nothing started, for a unit without a view.
    bool addRage(int rage, int nature);
    void setTalentBean(int filled);
    void removeStatus(int status);
    void removeBuff(int originId);
    void updateUnitID(int unitId);
    void resetStatus();

    // Called by views and attacks.

    /// Whether its own attack is still waiting for the blow, the hits or the way back.
    bool isAttacking() const { return m_awaitedSteps > 0; }
    void emitAttackNotify();
    /// Takes `scale` times the hit's damage. `skill` is null for a plain attack.
    void beAttacked(const protocol::MsgBattleAtkInfo& hit, const QNSkillData* skill, float scale);
    void attackTargetFinished();
    void buffFinished();
    void endAttackAction();
    void rageActionFinished();

protected:
    QNBattleUnitModel(QNBattleFieldModel& field, protocol::MsgBattleArmyInfo info, bool attackerSide);

private:
    QNBattleUnitModel* unitAt(int slot) const;
    const QNBattleUnitModel* leadingTarget() const;
    Vec2 placeBefore(const QNBattleUnitModel& target) const;
    bool isMoving() const { return m_attack.atkposition() != kMoveNone; }
    void launch(QNAttack* attack);
    void showBuffs();
    /// The `index`th buff of the attacker's blow reaches this unit.
    void showBuffEffect(const protocol::MsgBattleBuffInfo& buff, QNBattleUnitModel& attacker, int index);

    WeakPtr<QNBattleFieldModel> m_field;
    protocol::MsgBattleArmyInfo m_info;
    QNBattleUnitModelListener* m_listener = nullptr;
    bool m_attackerSide;
    int m_hp;

    protocol::MsgBattleFrame m_attack;
    bool m_awaitsBlow = false;
    int m_awaitedSteps = 0;
    int m_awaitedBuffs = 0;
    int m_rageNature = kNoNature;
};

}  // namespace qan
