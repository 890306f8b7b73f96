#pragma once

#include "Signin/QNSigninCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The pop-up of the month's sign-in. It shows the model's calendar, and follows it while it is open.
class QNSigninLayer : public QNPanelLayer<QNSigninCCB>, private QNSigninCCBListener {
public:
    QNSigninLayer();

    bool init() override;
    void onEnter() override;

private:
    void onCloseNotify() override { closePopup(); }
    void onSigninClickNotify() override;
    void onFillClickNotify() override;
    void onGetBoxPrizeNotify() override;
    void signinCallback(const protocol::MsgSigninResponse* reply);
};

}  // namespace qan
