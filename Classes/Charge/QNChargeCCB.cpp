/*
 * Runs the charge screen: VIP progress at the top, offers or VIP rights in the middle, and a
 * character that follows the prize tier. lazyInit refreshes all of it on entry, on each change of
 * the observed slices and when the mode is switched, while the costly parts are made once and kept
 * in members. A tapped offer goes from payFor to the server for an order, and payOrderResponse
 * hands that order to the publisher's SDK and then reports it to analytics.
 */
#include "Charge/QNChargeCCB.h"

#include "Analytics/QNTDManager.h"
#include "Bridges/ThirdPartySdk.h"
#include "CfgFile.h"
#include "Charge/ChargeUnits.h"
#include "Charge/QNChargeItemCCB.h"
#include "Charge/QNChargeVIPCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNRequests.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "ModelVip.pb.h"
#include "PBPlayer.pb.h"
#include "PBTrade.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNTable.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "scene/ProgressBar.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/Label.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kOfferSize{240, 90};
constexpr int kOfferColumns = 2;
constexpr Size kVipDigit{57, 73};
constexpr float kVipDigitScale = 0.55f;
constexpr float kTipFontSize = 22;
constexpr Color kTipColor{255, 246, 223};

struct TierLook {
    const char* animation;
    const char* slogan;
};

/// The character and the slogan of each tier of the first charges' prize; the last tier repeats the one before.
constexpr TierLook kTierLooks[] = {
    {"ccbi/chargeAniQuixa.ccbi", "vip_txt3_0.png"},
    {"ccbi/chargeAniWesk.ccbi", "vip_txt3_1.png"},
    {"ccbi/chargeAniTarsel.ccbi", "vip_txt3_2.png"},
    {"ccbi/chargeAniTarsel.ccbi", "vip_txt3_2.png"},
};

// Null until the server has pushed a list, which the screen treats as no offers. Callers fetch it
// again on each use instead of keeping the pointer.
const PBChargeListPush* offers() {
    return dataManager().pushed().chargeList.get();
}

}  // namespace

void QNChargeCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeTip", m_nodeTip);
    layout.require("m_aniNode", m_aniNode);
    layout.require("m_spSlogan", m_spSlogan);
    layout.require("m_bmfChargeVipTitle", m_bmfChargeVipTitle);
    layout.require("m_nodeContent", m_nodeContent);
    layout.require("m_ttfProgress", m_ttfProgress);
    layout.require("m_spBarBg", m_spBarBg);
    layout.require("m_nodeVipLvl", m_nodeVipLvl);
    layout.onTap("onCloseClick", [this] { closePopup(); });
    layout.onTap("onChargeVipClick", [this] { onChargeVipClick(); });
    layout.onTap("onShowAdClick", [this] { onShowAdClick(); });
}

void QNChargeCCB::onLayoutLoaded() {
    // The file is read once per screen, and only the analytics report uses the label. If it cannot
    // be read, serviceId is empty and the default label results.
    m_channelLabel = channelLabel(CfgFile(kChannelFile));
}

void QNChargeCCB::onEnter() {
    QNLayer::onEnter();
    // The standing follows the purchases, and the offers their pushes.
    observeSlices(*this, {QNSlice::Hero, QNSlice::Charge}, [this] { lazyInit(); });
    lazyInit();
}

int QNChargeCCB::offerCount() const {
    return offers() ? offers()->data_size() : 0;
}

void QNChargeCCB::lazyInit() {
    // This only detaches the current page. The table and the VIP page are held by their RefPtr
    // members, so they survive and can be added again.
    m_nodeContent->removeAllChildren();
    m_bmfChargeVipTitle->setText(text(m_vipMode ? "Charge.GoCharge" : "Charge.VipAuth"));
    showProgress();
    showContent();
    showCharacter();
}

void QNChargeCCB::showProgress() {
    // The digits, the bar and the tip are made on the first call and afterwards only updated, so
    // repeated refreshes add no second copy.
    if (!m_vipDigits) {
        m_vipDigits = m_nodeVipLvl->addChild(create<CharMapLabel>("", "fonts/gold_num_big.png", kVipDigit, '0'));
        m_vipDigits->setScale(kVipDigitScale);
        m_vipDigits->setAnchor({0, 0});
    }
    if (!m_bar) {
        m_bar = m_spBarBg->addChild(create<ProgressBar>("vip_bar1.png"));
        // Stretches the bar picture to cover its background: a 150 wide picture on a 300 wide
        // background gets an x scale of 2.
        m_bar->setScale(
            Vec2{m_spBarBg->size().width / m_bar->size().width, m_spBarBg->size().height / m_bar->size().height});
        m_bar->setAnchor({0, 0});
    }
    if (!m_tip) {
        m_tip = m_nodeTip->addChild(create<TextLabel>("", kTipFontSize));
        m_tip->setColor(kTipColor);
        m_tip->setPosition(m_nodeTip->size().center());
    }
    const MsgPlayerLoginResponse& player = playerData().snapshot();
    const int level = player.viplevel();
    m_vipDigits->setText(std::to_string(level));
    const model::ModelVip* vips = staticData().selectVIPData();
    if (vips && level >= 0 && level < vips->vips_size()) {
        // The entry at the player's own level holds the total charge that leads to the next one.
        // At level 2 with a need of 300 and 250 charged, the tip asks for 50 more to reach level
        // 3.
        const int need = vips->vips(level).charge();
        const int have = player.totalcharge();
        m_ttfProgress->setText(text("VIP.Progress", have, need));
        // The integer division rounds down, so 250 of 300 shows 83. The check on need avoids a
        // division by zero.
        m_bar->setPercent(need > 0 ? static_cast<float>(have * 100 / need) : 0);
        m_tip->setText(text("VIP.NextVIPTip", std::max(need - have, 0), level + 1));
        return;
    }
    // A level past the last entry of the table has no next goal, so the bar is shown full.
    m_tip->setText(text("VIP.LevelFullTip"));
    m_ttfProgress->setText(text("VIP.LevelFull"));
    m_bar->setPercent(100);
}

void QNChargeCCB::showContent() {
    if (m_vipMode) {
        // The page is loaded when the VIP rights are first shown. If loading fails the member
        // stays null, and the next refresh tries again.
        if (!m_vipPage) m_vipPage = readCCBNode<QNChargeVIPCCB>("ccbi/chargeVip.ccbi");
        if (m_vipPage) m_nodeContent->addChild(m_vipPage);
        return;
    }
    // One table serves every refresh, since its callbacks read the offers anew each time.
    // Reloading it is enough to show a new list.
    if (!m_table) {
        m_table = create<QNTable>(m_nodeContent->size(),
                                  QNRows<>{
                                      .cellSize = kOfferSize,
                                      .columns = kOfferColumns,
                                      .count = [this] { return offerCount(); },
                                      .fill =
                                          [](Node& row, int index) {
                                              const PBChargeListPush* list = offers();
                                              // The list is looked up again for each row, so an
                                              // index beyond a list that has become shorter leaves
                                              // the row empty.
                                              if (!list || index >= list->data_size()) return;
                                              auto* cell = readCCBNode<QNChargeItemCCB>("ccbi/chargeItem.ccbi");
                                              if (cell) cell->setData(list->data(index));
                                              holdInRow(row, cell);
                                          },
                                      .onTap = [this](int index) { payFor(index); },
                                  });
    }
    m_nodeContent->addChild(m_table);
    m_table->reloadData();
}

void QNChargeCCB::showCharacter() {
    const int tier = playerData().getChargePrizeIdx();
    // A tier outside the table keeps the present slogan and character.
    if (tier < 0 || tier >= std::ssize(kTierLooks)) return;
    m_spSlogan->setFrame(kTierLooks[tier].slogan);
    if (tier == m_shownTier) return;  // The character plays on.
    m_shownTier = tier;
    m_aniNode->removeAllChildren();
    m_aniNode->addChild(readCCBNode(kTierLooks[tier].animation));
}

void QNChargeCCB::onChargeVipClick() {
    // The function checked is that of the page the button leads to, not of the one being shown. If
    // it is closed, the mode stays as it is.
    const QNFunctionDef needed = m_vipMode ? kFunctionCharge : kFunctionVip;
    if (sayIfClosed(needed)) return;
    m_vipMode = !m_vipMode;
    lazyInit();
}

void QNChargeCCB::onShowAdClick() {
    closePopup();
    openScreen(QNScreenId::ChargePrize);
}

void QNChargeCCB::payFor(int offerIndex) {
    const PBChargeListPush* list = offers();
    // A tap while an order is asked for is not taken: each order is paid once, at the price of its own offer.
    if (!isFree() || !list || offerIndex < 0 || offerIndex >= list->data_size()) return;
    // The price is copied now and travels with the callback. A new offer list may arrive before
    // the reply, and the same index could then mean another offer.
    const int price = list->data(offerIndex).amt();
    request(kPaymentOrder, requests::paymentOrderRequest(),
            [this, price](const MsgPaymentOrderResponse* reply) { payOrderResponse(reply, price); });
}

void QNChargeCCB::payOrderResponse(const MsgPaymentOrderResponse* reply, int price) {
    // A failed request or an empty order id ends here, with nothing paid and nothing reported.
    if (!reply || reply->order().empty()) return;
    // For a price of 30 the publisher gets "3000", in hundredths, while analytics gets 30 and 300
    // diamonds.
    ThirdPartySdk::getInstance().pay(reply->order(), centsText(price));
    // This records that a payment was asked for; its outcome is not known at this point.
    QNTDManager::sharedInstance().onChargeRequest(reply->order(), text("Common.Diamond"), price, "CNY",
                                                  diamondsFor(price), m_channelLabel);
}

}  // namespace qan
