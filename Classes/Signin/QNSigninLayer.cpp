/*
 * Joins the sign-in board to the server and the model. The board's wishes arrive as listener calls
 * and leave as requests, while the calendar comes back through the Signin slice, so the reply
 * callbacks do not update the board themselves.
 */
#include "Signin/QNSigninLayer.h"

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "PBPrize.pb.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"
#include "UI/UIConstants.h"

namespace qan {

using namespace protocol;

QNSigninLayer::QNSigninLayer() : QNPanelLayer("ccbi/signin.ccbi") {
    setSize({kStandardWidth, kStandardHeight});
}

bool QNSigninLayer::init() {
    if (!QNPanelLayer::init()) return false;
    panel().setListener(this);
    panel().setData(dataManager().signin().calendar());
    return true;
}

void QNSigninLayer::onEnter() {
    QNPanelLayer::onEnter();
    // The replies have already put their calendar in the model, and a push of a new day may come while it is open.
    observeSlices(*this, {QNSlice::Signin}, [this] { panel().setData(dataManager().signin().calendar()); });
}

void QNSigninLayer::onSigninClickNotify() {
    request(kSignin, [this](const MsgSigninResponse* reply) { signinCallback(reply); });
}

void QNSigninLayer::onFillClickNotify() {
    request(kFillSignin, [this](const MsgSigninResponse* reply) { signinCallback(reply); });
}

void QNSigninLayer::signinCallback(const MsgSigninResponse* reply) {
    if (!reply) return;
    // A reply without a prize still opens the panel, with one empty prize.
    openScreen<QNScreenId::PrizePanel>(QNPrizePanel{
        .okTitle = text("Common.Confirm"),
        .onOk = [] {},
        .prizes = {reply->has_prize() ? reply->prize() : PBPrizeData()},
    });
}

void QNSigninLayer::onGetBoxPrizeNotify() {
    MsgSigninPrizeRequest message;
    message.set_prizedays(panel().getSelBoxPrizeDays());
    // The days that the box needs tell the server which box is meant. The reply needs no handling,
    // because the observer set in onEnter() shows the new calendar.
    request(kSigninPrize, message, [](const MsgSigninPrizeResponse*) {});
}

}  // namespace qan
