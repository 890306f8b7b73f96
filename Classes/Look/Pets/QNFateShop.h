#pragma once

#include "PBFate.pb.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNTable.h"

namespace qan {

class QNBuyFateNotify;
class QNFateShopCell;

/// The page where hunt fragments buy fates: one cell for each offer, whose detail has the button that buys it. The
/// listener is told of each fate bought, which it files itself, and of the page's closing.
///
///     auto* shop = create<QNFateShop>();
///     shop->m_listener = this;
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

    QNBuyFateNotify* m_listener = nullptr;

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
