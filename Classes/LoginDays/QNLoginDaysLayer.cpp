#include "LoginDays/QNLoginDaysLayer.h"

#include <utility>

#include "PBCampaign.pb.h"
#include "Resources/Layouts.h"
#include "UI/UIConstants.h"

namespace qan {

using namespace protocol;

QNLoginDaysLayer::QNLoginDaysLayer() {
    setSize({kStandardWidth, kStandardHeight});
    m_board = addChild(readCCBNode<QNLoginDaysCCB>("ccbi/login_days.ccbi"));
    if (m_board) m_board->setListener(this);
}

QNLoginDaysLayer::QNLoginDaysLayer(const MsgCampaignOpenResponse& campaign) : QNLoginDaysLayer() {
    m_fetchesOnEnter = false;
    showCampaign(campaign);
}

void QNLoginDaysLayer::onEnter() {
    QNSceneLayer::onEnter();
    if (!m_fetchesOnEnter) return;
    MsgCampaignOpenRequest message;
    message.set_id(kLoginDaysCampaign);
    request(kCampaignOpen, message, [this](const MsgCampaignOpenResponse* reply) {
        if (reply) showCampaign(*reply);
    });
}

void QNLoginDaysLayer::showCampaign(const MsgCampaignOpenResponse& campaign) {
    if (m_board) m_board->setData(campaign);
}

void QNLoginDaysLayer::onGetPrizeNotify() {
    MsgCampaignAwardRequest message;
    message.set_campaignid(kLoginDaysCampaign);
    message.set_index(m_board->getCurIdx() + 1);
    request(kCampaignAward, message, [this](const MsgCampaignAwardResponse* reply) {
        if (reply) showCampaign(reply->campaignopendata());
        if (!m_fetchesOnEnter) onCloseNotify();
    });
}

void QNLoginDaysLayer::onCloseNotify() {
    const auto onClose = std::exchange(m_onClose, nullptr);
    onClose ? onClose(*this) : closePopup();
}

QNSceneLayer* makeLoginDaysBoard() {
    return create<QNLoginDaysLayer>();
}

QNSceneLayer* makeLoginDaysBoard(const MsgCampaignOpenResponse& campaign, std::function<void(QNSceneLayer&)> onClose) {
    auto* board = create<QNLoginDaysLayer>(campaign);
    board->setCloseCallback(std::move(onClose));
    return board;
}

}  // namespace qan
