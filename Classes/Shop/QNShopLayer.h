#pragma once

#include <memory>
#include <string>

#include "PBShop.pb.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNTabBoard.h"
#include "Widgets/VQXTabView.h"

namespace qan {

class QNShopLayerListener {
public:
    virtual void onBuyNotify(const std::string& /*uuid*/) {}

protected:
    ~QNShopLayerListener() = default;
};

/// One counter of the shop: pages of its goods, three across and two down. A tapped good is described, with a button
/// that buys it.
class QNShopView : public VQXTabView {
public:
    static constexpr Size kCellSize{170, 170};

    explicit QNShopView(QNShopLayerListener& listener) : m_listener(&listener) {}

    /// Keeps a copy, and shows its goods in place of those shown before, from the first page.
    void setListData(const protocol::MsgShopListResponse& list);
    /// Null before the first list.
    QNTable* table() const { return m_table; }
    int goodCount() const { return m_list ? m_list->shopitems_size() : 0; }

    void loadResource() override {}

private:
    void onGoodTap(int index);
    void doBuy(const std::string& uuid);
    void markSelection();

    QNShopLayerListener* m_listener;
    std::shared_ptr<const protocol::MsgShopListResponse> m_list;
    RefPtr<QNTable> m_table;
};

/// The shop: a tab for each counter that the server names, and the currency bar. The server decides what may be bought:
/// a purchase goes out without a reply, and the counter is asked for again, so that what it shows is the server's.
///
///     openScreen<QNScreenId::Shop>(QNShopEntry{kVipShop});
class QNShopLayer : public QNTabBoard, private QNShopLayerListener {
public:
    explicit QNShopLayer(int shopIndex = -1);

    int currentShop() const { return m_currentShop; }
    /// Null for a counter that does not exist, and before the first list.
    QNShopView* page(int index) const;

    void onEnter() override;

private:
    void requestShopList(int index);
    void shopListCallback(const protocol::MsgShopListResponse& reply);
    void onBuyNotify(const std::string& uuid) override;

    int m_currentShop;
    RefPtr<Node> m_unavailable;
};

}  // namespace qan
