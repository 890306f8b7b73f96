#pragma once

#include <string>

#include "Battle/Model/QNBattleFieldModelListener.h"
#include "Battle/QNBattleSceneListener.h"
#include "Battle/QNTestBattleMenuListener.h"
#include "Battle/View/QNBattleFieldViewListener.h"
#include "PBForward.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class BattleHud;
class QNBattleFieldModel;
class QNBattleFieldView;

/// Shows one replay, as a pop layer of the running screen: the backdrop, the field and the controls over it.
class QNBattleScene : public QNSceneLayer,
                      private QNBattleFieldModelListener,
                      private QNBattleFieldViewListener,
                      private QNTestBattleMenuListener {
public:
    /// `playerDefender` says that the defenders are another player's team.
    QNBattleScene(QNBattleFieldModel* model, bool playerDefender);
    ~QNBattleScene() override;

    /// A backdrop in the middle of the window, large enough to be shaken. Null only when the fallback is missing too.
    static Node* makeBackdrop(const std::string& picture);

    bool init() override;

    QNBattleFieldModel& model() const;
    QNBattleFieldView& fieldView() const;
    void setListener(QNBattleSceneListener* listener) { m_listener = listener; }
    void setBossMusic(bool bossMusic) { m_bossMusic = bossMusic; }
    void setBattleBG(const std::string& picture);
    void setDropData(const protocol::SyncDataChange& drops);
    /// Switches to the next battle of a sequence.
    void updateModel(QNBattleFieldModel* model);

    /// With `opening`, the hero first transforms.
    void beginBattle(bool opening);
    /// For the model of `QNBattleFieldModel::createTestBattle`.
    void beginTestBattle();

    // For hosts that bring controls of their own.

    /// Stops the whole game, or lets it go on.
    void pauseCallback();
    /// Ends with the script's result at once. A test battle has no end, and opens its menu instead.
    void skipBattle();
    /// Offers to replay the battle or to leave it.
    void showPauseLayer() { showLeaveLayer(true); }
    /// Only offers to leave.
    void showFailLayer() { showLeaveLayer(false); }

private:
    void newRoundNotify(int round, int totalRound) override;
    void battleSuccessNotify(bool animated) override;
    void battleFailedNotify(bool animated) override;
    void rageChangeNotify(int teamRage, bool attackerSide, int nature, bool continueAfter) override;
    void replayNotify() override;
    void shakeScreenNotify(int level) override;
    void battleOpeningFinish() override;
    void menuCloseNotify(int moveType, int skill, int pet) override;

    void setModel(QNBattleFieldModel* model);
    bool buildHud();
    void showLeaveLayer(bool offersReplay);
    void endWithMusic(const char* music, bool animated);
    void rageChangeFinish();
    /// The leave layer has closed itself; the rage bars empty when the first frame comes again.
    void replayCallback();
    void closeScene();

    RefPtr<QNBattleFieldModel> m_model;
    RefPtr<QNBattleFieldView> m_fieldView;
    RefPtr<BattleHud> m_hud;
    QNBattleSceneListener* m_listener = nullptr;
    bool m_playerDefender;
    bool m_bossMusic = false;
};

}  // namespace qan
