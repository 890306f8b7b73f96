#pragma once

#include <functional>

#include "Battle/QNBattleSceneListener.h"
#include "UI/QNSceneLayer.h"
#include "Widgets/VQXTransitDelegate.h"

namespace qan {

class QNBattleScene;

/// What a new role sees first: an opening, then two battles whose scripts are in the static data, then the town.
/// A step that is missing from the package is passed over.
class QNSIMBattle : public QNSceneLayer, private QNBattleSceneListener, private VQXTransitDelegate {
public:
    explicit QNSIMBattle(std::function<QNSceneLayer*()> makeTown) : m_makeTown(std::move(makeTown)) {}

    bool init() override;

private:
    void battleSuccessNotify() override { handleBattleEnd(); }
    void battleFailedNotify() override { handleBattleEnd(); }
    Node* createNextNode() override;
    void showNextNodeNotify(VQXTransit& transit, Node* next) override;
    void transitFinishNotify(VQXTransit& transit, Node* next) override;

    bool isFirstBattle() const { return m_battleNumber == 1; }
    void playOpening();
    void transToBattle();
    void goToBattle();
    void handleBattleEnd();
    void SIMBattleFinished();

    std::function<QNSceneLayer*()> m_makeTown;
    int m_battleNumber = 1;
    /// Serves both battles, so that the pets who fall in the first still lie there in the second.
    RefPtr<QNBattleScene> m_battleScene;
};

}  // namespace qan
