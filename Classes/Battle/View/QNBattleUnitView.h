#pragma once

#include <map>
#include <vector>

#include "Battle/Model/QNBattleUnitModel.h"
#include "Battle/View/QNBattleUnitViewListener.h"
#include "UI/Qan/QNUnitNode.h"

namespace qan {

class QNBloodBar;
class Sprite;

/// One fighter, pet or hero, standing in its slot: the figure with its bar, beans and marks. The marks in the figure's
/// timelines pace its attacks; a timeline that is missing or cut short cannot hold the replay up.
class QNBattleUnitView : public Node, public QNBattleUnitModelListener, public QNUnitNodeListener {
public:
    /// The listener is the field, which outlives its units.
    QNBattleUnitView(QNBattleUnitModel& model, QNBattleUnitViewListener& listener);
    ~QNBattleUnitView() override;

    bool init() override;

    const QNBattleUnitModel& model() const { return *m_model; }
    /// Whether it stays on the field when it has fallen.
    bool getDontDie() const { return m_dontDie; }
    void setDontDie(bool dontDie) { m_dontDie = dontDie; }
    /// The fallen stay down.
    void playAnimation(std::string_view name);
    void fadeIn();
    void fadeInvisible();
    /// Floats a sign for each property that a buff changes.
    void showBuffSigns(const protocol::MsgBattleBuffInfo& buff, bool withDamageFactor);

    void performAttackAction(Vec2 destination, int moveType, int skill) override;
    void performAttackAction(int moveType, int skill) override;
    void performBuffEffect(const protocol::MsgBattleBuffInfo& buff, QNBattleUnitModel& attacker, int index) override;
    void battleActionFinishNotify() override;
    void performRageChange(int rage, bool attackerSide, int nature) override;
    void performNormalAction() override { playAnimation(kNormalAction); }
    void performHurtAction(const protocol::MsgBattleAtkInfo& hit, const QNSkillData* skill, float scale) override;
    void performDeadAction() override;
    void resetStatusNotify() override;
    void updateUnitID(int unitId) override;
    void updateTalentBean(int filled) override;
    void removeStatus(int status) override;
    void removeBuff(int originId) override;
    Size getUnitSize() const override { return m_figureSize; }
    Node* getField() override { return m_listener.getFieldView(); }

    void onAttackToBodyNotify() override;
    void onBeginMoveNotify() override;
    void onMoveEndNotify() override {}
    void onMoveBackNotify() override;

private:
    using Marks = std::map<int, RefPtr<Node>>;
    enum ActionTag { kMoveTag = 1, kOverdueMarksTag, kDeathTag, kFadeTag };

    // The figure and its fittings.
    QNUnitNode* createUnitNode() const;
    void buildFigure();
    void buildBloodBar();
    void resetScale();
    /// -1 for the attacking side, whose figures are mirrored.
    float facing() const { return m_model->isAttackerSide() ? -1 : 1; }
    Vec2 home() const;
    Vec2 top() const { return {0, m_figureSize.height}; }
    Vec2 hitPosition() const;

    // What is done to it.
    void showHurtState(const protocol::MsgBattleAtkInfo& hit);
    void showDamageNum(const protocol::MsgBattleAtkInfo& hit, float scale);
    void showStatus(int status);
    void knockBack();
    void showUnitBuff(const protocol::MsgBattleBuffInfo& buff);
    void rageActionFinish(bool attackerSide);

    // Its own attack, in QNBattleUnitViewAttack.cpp.
    const QNSkillData* talent() const;
    const char* getActionByMovetype() const;
    float calcAttackCCBMoveDuration() const;
    void performSuperSkillAction();
    void dressCutIn();
    void beginSkillAction(bool isSuper);
    void showSkillName();
    void addAfterimage(float delay);
    void showSuperSkillFlash();
    void showSuperSkillaWake();
    void beginReleaseSuperSkill();
    void beginReleaseNormalSkill();
    void performNormalSkillAction();
    void playAttack();
    /// Back home: the figure stands, and the attack is over.
    void moveFinish();
    /// The element's picture, by the unit's nature.
    static Sprite* createEnergyIcon(int nature);
    /// Every bean empty.
    void initTalentBean();

    RefPtr<QNBattleUnitModel> m_model;
    QNBattleUnitViewListener& m_listener;
    bool m_dontDie = false;

    RefPtr<QNUnitNode> m_layout;
    RefPtr<Node> m_body;  // Never null once built.
    Size m_figureSize;
    RefPtr<QNBloodBar> m_bloodBar;
    RefPtr<Node> m_beans;
    std::vector<WeakPtr<Node>> m_numbers;
    Marks m_statusMarks;
    Marks m_buffMarks;

    int m_skill = kNoSkill;
    int m_moveType = kMoveNone;
    Vec2 m_destination;
    bool m_moving = false;
    bool m_owesBlow = false;
    RefPtr<Node> m_cutIn;
};

}  // namespace qan
