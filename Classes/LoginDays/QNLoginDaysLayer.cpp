/*
 * Connects the board to the server: it feeds campaign data to the panel and turns the panel's taps
 * into requests. m_campaign is set only by the constructor that takes a campaign, and decides both
 * whether onEnter asks for data and whether a claim closes the layer.
 */
#include "LoginDays/QNLoginDaysLayer.h"

#include <utility>

#include "PBCampaign.pb.h"
#include "UI/UIConstants.h"

namespace qan {

using namespace protocol;

QNLoginDaysLayer::QNLoginDaysLayer() : QNPanelLayer("ccbi/login_days.ccbi") {
    setSize({kStandardWidth, kStandardHeight});
}

QNLoginDaysLayer::QNLoginDaysLayer(const MsgCampaignOpenResponse& campaign) : QNLoginDaysLayer() {
    m_campaign = campaign;
}

bool QNLoginDaysLayer::init() {
    if (!QNPanelLayer::init()) return false;
    panel().setListener(this);
    if (m_campaign) showCampaign(*m_campaign);
    return true;
}

void QNLoginDaysLayer::onEnter() {
    QNSceneLayer::onEnter();
    if (m_campaign) return;
    MsgCampaignOpenRequest message;
    message.set_id(kLoginDaysCampaign);
    request(kCampaignOpen, message, [this](const MsgCampaignOpenResponse* reply) { openCallback(reply); });
}

void QNLoginDaysLayer::openCallback(const MsgCampaignOpenResponse* reply) {
    if (reply) showCampaign(*reply);
}

void QNLoginDaysLayer::showCampaign(const MsgCampaignOpenResponse& campaign) {
    panel().setData(campaign);
}

void QNLoginDaysLayer::onGetPrizeNotify() {
    MsgCampaignAwardRequest message;
    message.set_campaignid(kLoginDaysCampaign);
    // The panel counts days from 0 and the request from 1, so the third day, index 2, is sent as
    // 3.
    message.set_index(panel().getCurIdx() + 1);
    request(kCampaignAward, message, [this](const MsgCampaignAwardResponse* reply) { getPrizeCallback(reply); });
}

/// A board that greeted the player closes once the day's prize is asked for, whatever the reply.
void QNLoginDaysLayer::getPrizeCallback(const MsgCampaignAwardResponse* reply) {
    if (reply) showCampaign(reply->campaignopendata());
    if (m_campaign) onCloseNotify();
}

void QNLoginDaysLayer::onCloseNotify() {
    // Emptied before the call, so a repeated close cannot run it twice, and held locally, so it
    // survives if closing destroys the layer.
    const auto onClose = std::exchange(m_onClose, nullptr);
    onClose ? onClose(*this) : closePopup();
}

}  // namespace qan
