#pragma once

#include <optional>
#include <vector>

#include "Battle/Model/QNBattleFieldModelListener.h"
#include "Battle/Model/QNBattleUnitModel.h"

namespace qan {

/// What the hero of a test battle does, over and over.
struct TestAttack {
    int moveType = kMoveRun;
    int skill = 3;
    int pet = -1;
};

/// Replays a battle that the server has fought, one frame at a time. It decides nothing and draws nothing: the views
/// show each step, and their calls back move the replay on. A frame that cannot be shown is skipped.
class QNBattleFieldModel : public Ref {
public:
    using Units = std::vector<RefPtr<QNBattleUnitModel>>;

    explicit QNBattleFieldModel(protocol::MsgBattleInit script);
    /// A battle without frames or end, for trying figures and skills out.
    static QNBattleFieldModel* createTestBattle();

    void setListener(QNBattleFieldModelListener* listener) { m_listener = listener; }

    const protocol::MsgBattleInit& script() const { return m_script; }
    const Units& attackers() const { return m_attackers; }
    const Units& defenders() const { return m_defenders; }
    /// Null for an empty slot.
    QNBattleUnitModel* getUnitModel(int slot) const;
    int getDefUnitCount(bool aliveOnly) const;
    /// Null before the first frame and after the last.
    const protocol::MsgBattleFrame* getCurrentFrame() const { return frameAt(m_frameIndex); }
    bool isVictory() const { return m_script.battleresult() == 0; }

    /// Whether this is one of the scripted first battles.
    bool getSimulate() const { return m_simulate; }
    void setSimulate(bool simulate) { m_simulate = simulate; }
    /// The factor by which the host says that the team's attack is raised.
    float getBuff() const { return m_buff; }
    void setBuff(float buff) { m_buff = buff; }
    /// Empty unless this is a test battle.
    const std::optional<TestAttack>& testAttack() const { return m_testAttack; }
    void setTestAttack(const TestAttack& attack) { m_testAttack = attack; }

    /// Goes on to the next frame, or tells the listener the result.
    void nextBattleAction();
    /// Plays the current frame, once its round has been announced.
    void battleActionBegin();
    /// Starts again from the first frame, as soon as the current one is over.
    void replay();

    // Called by the units.

    /// Starts the rage gains of the current frame. False when there is none to wait for.
    bool handleRageChange();
    void addRageToBar(bool attackerSide, int nature);

private:
    const protocol::MsgBattleFrame* frameAt(int index) const;
    bool isOver() const { return m_frameIndex >= m_script.movies_size(); }
    void rewind();
    /// Every unit has its hit points of the start again.
    void resetUnitStatus();
    void openRound(const protocol::MsgBattleFrame& frame);
    bool play(const protocol::MsgBattleFrame& frame);
    bool playAttack(const protocol::MsgBattleFrame& frame);
    void playTalk(const protocol::MsgBattleFrame& frame);
    void touchStoryDialog();
    void emptyRageForSuperSkill(int skill, bool attackerSide);
    void reportResult();
    void beginTestBattle();

    protocol::MsgBattleInit m_script;
    QNBattleFieldModelListener* m_listener = nullptr;
    Units m_attackers;
    Units m_defenders;
    bool m_simulate = false;
    float m_buff = -1;
    std::optional<TestAttack> m_testAttack;

    int m_frameIndex = -1;
    bool m_replayWanted = false;
    int m_round = 0;
    int m_attackerRage = 0;
    int m_defenderRage = 0;
    int m_awaitedRages = 0;
};

}  // namespace qan
