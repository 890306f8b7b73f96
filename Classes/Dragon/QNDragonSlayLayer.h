#pragma once

#include "Dragon/QNDragonSlayCCB.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// The pop-up of the shake game. It asks for the plays left, hosts the game's board once they have come, and sends
/// each shake's score. With no plays left it closes at once, and tells why.
class QNDragonSlayLayer : public QNSceneLayer, private QNDragonSlayCCBListener {
public:
    static constexpr Size kSize{570, 536};

    QNDragonSlayLayer();

    void onEnter() override;

    /// Null until the plays left have come.
    QNDragonSlayCCB* board() const { return m_board.get(); }

private:
    void dragonSlayInitCallback(const protocol::MsgDragonSlayInitResponse* reply);
    void dragonSlayCallback(const protocol::MsgDragonSlayResponse* reply);
    /// Without the plays left there is no board: the player is told, and the pop-up closes.
    void unreachable();
    void onSlayNotify(int score) override;
    void onCloseDragonSlayNotify() override { closePopup(); }

    RefPtr<QNDragonSlayCCB> m_board;
};

}  // namespace qan
