#pragma once

#include <string>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class CharMapLabel;
class Label;
class ProgressBar;
class QNChargeVIPCCB;
class QNTable;
class Sprite;
class TextLabel;

/// The charge screen, "ccbi/charge.ccbi": the player's VIP level and how far the diamonds bought go towards the next,
/// two columns of offers, which a tap pays for through the publisher, or in their place the pages of the VIP rights;
/// and a character, with its slogan, that follows the prize of the first charges. It follows the player's standing and
/// the offers while it is open.
///
///     openScreen(QNScreenId::Charge);   // the offers
///     openScreen(QNScreenId::VipPage);  // the VIP rights
class QNChargeCCB : public QNLayer {
public:
    /// Whether the VIP rights stand in place of the offers; at first the offers do.
    void setVipMode(bool vip) { m_vipMode = vip; }
    bool isVipMode() const { return m_vipMode; }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    /// Asks the server for a payment order for the offer, and hands it to the publisher's pay call.
    void payFor(int offerIndex);

private:
    /// Pays the order that the server made for the offer of that price.
    void payOrderResponse(const protocol::MsgPaymentOrderResponse* reply, int price);
    void lazyInit();
    void showProgress();
    void showContent();
    void showCharacter();
    void onChargeVipClick();
    void onShowAdClick();
    int offerCount() const;

    std::string m_channelLabel;
    bool m_vipMode = false;
    RefPtr<QNTable> m_table;
    RefPtr<QNChargeVIPCCB> m_vipPage;
    RefPtr<CharMapLabel> m_vipDigits;
    RefPtr<ProgressBar> m_bar;
    RefPtr<TextLabel> m_tip;
    int m_shownTier = -1;

    RefPtr<Node> m_nodeTip;
    RefPtr<Node> m_aniNode;
    RefPtr<Sprite> m_spSlogan;
    RefPtr<Label> m_bmfChargeVipTitle;
    RefPtr<Node> m_nodeContent;
    RefPtr<Label> m_ttfProgress;
    RefPtr<Sprite> m_spBarBg;
    RefPtr<Node> m_nodeVipLvl;
};

}  // namespace qan
