#pragma once

#include <vector>

#include "Battle/View/QNBattleUnitViewListener.h"
#include "PBForward.h"
#include "scene/Layer.h"

namespace qan {

class DropBox;
class QNBattleFieldModel;
class QNBattleFieldViewListener;
class QNBattleUnitView;
class QNRageBar;

/// The layer on which a battle is fought: the fighters, their entrance, the rage bars and the drops.
class QNBattleFieldView : public Layer, public QNBattleUnitViewListener {
public:
    /// When the defenders are another player's team, they get a rage bar and drop nothing.
    QNBattleFieldView(QNBattleFieldModel* model, bool playerDefender);
    ~QNBattleFieldView() override;

    bool init() override;

    void setListener(QNBattleFieldViewListener* listener) { m_listener = listener; }
    /// Whether the pets that are summoned from now on stay on the field when they fall.
    bool getPetDontDie() const { return m_petDontDie; }
    void setPetDontDie(bool dontDie) { m_petDontDie = dontDie; }
    void setDropData(const protocol::SyncDataChange& drops);
    /// Prepares the next battle of a sequence. The old pets stay until the new ones are summoned.
    void updateModel(QNBattleFieldModel* model);

    /// Brings the fighters on, with the hero's transformation or without. Each ends in `battleOpeningFinish`.
    void beginBattleOpening();
    void skipOpening();
    void rePlayOpening();

    void setRageBar(int rage, bool attackerSide, int nature);
    void resetRageBar();
    /// Floats the model's attack factor over a unit.
    void createBuffNode(const QNBattleUnitView& unit);
    /// Null for a slot whose unit is not on the field.
    QNBattleUnitView* viewAt(int slot) const;

    void shakeScreenNotify(int level) override;
    void showRageParticle(Vec2 from, Vec2 to) override;
    void showDeadParticle(Vec2 position) override;
    void showDropAni(Vec2 position) override;
    void showSkillBlackLayer(bool show, const QNBattleUnitModel& actor) override;
    Node* getFieldView() override { return this; }

private:
    using Views = std::vector<RefPtr<QNBattleUnitView>>;

    void clearField();
    void initRageSkillIcon();
    QNBattleUnitView* addUnit(QNBattleUnitModel& unit);
    QNBattleUnitView* viewOf(const QNBattleUnitModel* unit) const;

    // The opening, in QNBattleFieldViewOpening.cpp.
    QNBattleUnitModel* heroModel() const;
    void addDefenders();
    void beginJump(Node* role);
    void realHeroAppear(Vec2 place);
    void finishChange();
    void finishChangeShowPets();
    void heroSummonAct();
    void beginSummon();
    void summon(QNBattleUnitModel& pet, float delay);
    void delayShowNode(QNBattleUnitView& view);
    void showTeamBuff();
    void showSideBuffs(const MessageList<protocol::MsgBattleBuffInfo>& buffs, bool attackerSide);
    void showSingleBuff(const protocol::MsgBattleBuffInfo& buff);
    void finishSummon();

    RefPtr<QNBattleFieldModel> m_model;
    QNBattleFieldViewListener* m_listener = nullptr;
    bool m_playerDefender;
    bool m_petDontDie = false;

    RefPtr<Node> m_container;
    Views m_units;
    Views m_formerPets;
    RefPtr<QNRageBar> m_leftRageBar;
    RefPtr<QNRageBar> m_rightRageBar;
    RefPtr<DropBox> m_dropBox;
    RefPtr<Node> m_blackLayer;
};

}  // namespace qan
