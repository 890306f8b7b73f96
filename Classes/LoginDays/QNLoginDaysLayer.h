#pragma once

#include <functional>
#include <optional>

#include "LoginDays/LoginDaysScreens.h"
#include "LoginDays/QNLoginDaysCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The pop-up of the rewards for the first seven days of play. Show it with `showPopup`.
class QNLoginDaysLayer : public QNPanelLayer<QNLoginDaysCCB>, private QNLoginDaysCCBListener {
public:
    /// Asks for the rewards when it enters the stage, and stays open until the player closes it.
    QNLoginDaysLayer();
    /// Shows these at once, and closes after the first claim.
    explicit QNLoginDaysLayer(const protocol::MsgCampaignOpenResponse& campaign);

    /// Called once, in place of closing: the callback closes the layer.
    void setCloseCallback(std::function<void(QNLoginDaysLayer&)> callback) { m_onClose = std::move(callback); }

    bool init() override;
    void onEnter() override;

private:
    void showCampaign(const protocol::MsgCampaignOpenResponse& campaign);
    void openCallback(const protocol::MsgCampaignOpenResponse* reply);
    void getPrizeCallback(const protocol::MsgCampaignAwardResponse* reply);
    void onGetPrizeNotify() override;
    void onCloseNotify() override;

    /// Shown at once, without asking.
    std::optional<protocol::MsgCampaignOpenResponse> m_campaign;
    std::function<void(QNLoginDaysLayer&)> m_onClose;
};

}  // namespace qan
