/*
 * Two exchanges with the server drive the pop-up: the one on entering creates the board, and the
 * one for each reported score brings it a result and the plays then left.
 */
#include "Dragon/QNDragonSlayLayer.h"

#include "Localize/DialogTitles.h"
#include "Localize/Text.h"
#include "PBDragonSlay.pb.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"

namespace qan {

using namespace protocol;

QNDragonSlayLayer::QNDragonSlayLayer() {
    setSize(kSize);
}

void QNDragonSlayLayer::onEnter() {
    QNSceneLayer::onEnter();
    // Coming back on stage keeps the board; asking again would add a second one over it.
    if (m_board) return;
    request(kDragonSlayInit, MsgDragonSlayInitRequest(),
            [this](const MsgDragonSlayInitResponse* reply) { dragonSlayInitCallback(reply); },
            {.onDropped = [this] { closePopup(); }});
}

void QNDragonSlayLayer::dragonSlayInitCallback(const MsgDragonSlayInitResponse* reply) {
    if (!reply) return unreachable();
    // Both counts must be zero: 0 free and 2 paid plays still open the board.
    if (reply->freetimes() == 0 && reply->paytimes() == 0) {
        showDialog(text("DragonSlay.NoTime"), kNotifyInfo);
        return closePopup();
    }
    m_board = readCCBNode<QNDragonSlayCCB>("ccbi/dragon_slay_bg.ccbi");
    if (!m_board) return unreachable();
    m_board->setListener(this);
    addChild(m_board.get());
    m_board->setData(reply);
}

void QNDragonSlayLayer::unreachable() {
    showDialog(text("DragonSlay.Unreachable"), kNotifyInfo);
    closePopup();
}

void QNDragonSlayLayer::onSlayNotify(int score) {
    MsgDragonSlayRequest message;
    message.set_strength(score);
    // Only the board calls this, so it exists by now.
    message.set_times(m_board->chosen());
    request(kDragonSlay, message, [this](const MsgDragonSlayResponse* reply) { dragonSlayCallback(reply); });
}

void QNDragonSlayLayer::dragonSlayCallback(const MsgDragonSlayResponse* reply) {
    if (!reply) return;
    m_board->setResult(*reply);
    // A blank message replaces the old plays, which null would leave on show; setData copies it,
    // so a local will do.
    const MsgDragonSlayInitResponse none;
    m_board->setData(reply->has_initinfo() ? &reply->initinfo() : &none);
}

}  // namespace qan
