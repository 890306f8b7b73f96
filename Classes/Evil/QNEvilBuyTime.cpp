#include "Evil/QNEvilBuyTime.h"

#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "PBDemonor.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "text/Label.h"

namespace qan {

using namespace protocol;

QNEvilBuyTime* QNEvilBuyTime::create(const MsgDemonorAuleBuyInitResponse& terms) {
    auto* board = readCCBNode<QNEvilBuyTime>("ccbi/evil_buytime.ccbi");
    if (!board) return nullptr;
    board->m_maximum = terms.canbuytime();
    board->setDesc(text("Evil.BuyAoliTip", terms.nextprice(), terms.canbuytime(), terms.totalprice()));
    return board;
}

void QNEvilBuyTime::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfDesc", m_desc);
    layout.onTap("onBuyOneClick", [this] { buyAoli(1); });
    layout.onTap("onBuyMaxClick", [this] { buyAoli(m_maximum); });
    layout.onTap("onCancelClick", [this] { closePopup(); });
}

void QNEvilBuyTime::setDesc(const std::string& desc) {
    m_desc->setText(desc);
}

/// The wait is the running screen's, since this board closes at once; the new mana, a refusal or the notice without
/// words ends it, and a time-out too.
void QNEvilBuyTime::buyAoli(int count) {
    MsgDemonorAuleBuyRequest message;
    message.set_num(count);
    QNSceneLayer* screen = runningScreen();
    closePopup();
    if (screen) screen->request(kDemonorAuleBuy, message, sliceEvent(QNSlice::Purses));
}

}  // namespace qan
