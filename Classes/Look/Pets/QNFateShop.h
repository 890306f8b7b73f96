#pragma once

#include <functional>

#include "PBFate.pb.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNTable.h"

namespace qan {

class QNFateShopCell;

/// The page where hunt fragments buy fates: one cell for each offer, whose detail has the button that buys it. Its
/// opener may be told of each fate bought, which the record has filed by then, and of the page's closing.
///
///     auto* shop = create<QNFateShop>();
///     shop->buyFateNotify = [this](const PBFateData& fate) { wear(fate); };
///     shop->setShopData(*reply);
///     navigationController()->pushLayer(shop);
class QNFateShop : public QNSceneLayer {
public:
    /// Keeps a copy of the offers, which stay as they are after a purchase.
    void setShopData(const protocol::MsgOpenFateShopResponse& offers);
    const protocol::MsgOpenFateShopResponse& offers() const { return m_offers; }
    QNTable* grid() const { return m_grid; }

    QNFateShop() : QNSceneLayer(kFrame) {}
    void popLayerNotify() override;

    std::function<void(const protocol::PBFateData& fate)> buyFateNotify;
    std::function<void()> closeShopNotify;

private:
    void fillCell(QNFateShopCell& cell, int index) const;
    void onTabelCellClick(int index);
    void onExchangeClick(const protocol::PBFateData& fate);
    void exchangeResponse(const protocol::MsgBuyFateResponse* reply);

    protocol::MsgOpenFateShopResponse m_offers;
    static const QNScreenFrame kFrame;
    RefPtr<QNTable> m_grid;
};

}  // namespace qan
