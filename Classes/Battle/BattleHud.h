#pragma once

#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class QNBattleFieldModel;
class Sprite;

/// The controls over a battle: the speed button, the team's bonds and the round counter. The game runs at the chosen
/// speed for just as long as this is on stage.
class BattleHud : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void onExit() override;

    void setModel(QNBattleFieldModel& model);
    void showRound(int round, int totalRound);

private:
    void changeSpeed(int speed);
    void changeSpeedClick();
    void fetterDown();
    void fetterUp();

    RefPtr<QNBattleFieldModel> m_model;
    RefPtr<Sprite> m_speed;
    RefPtr<Button> m_bonds;
    RefPtr<Node> m_roundPlate;
    RefPtr<Label> m_round;
};

}  // namespace qan
