#pragma once

#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class QNThingTable;
class TextLabel;

/// The VIP rights of the charge screen, "ccbi/chargeVip.ccbi": a page for each level, with its rights and its gifts,
/// which the arrows turn, and a button that leaves for the VIP goods of the shop.
class QNChargeVIPCCB : public QNLayer {
public:
    /// Shows that level's page, within the levels that the database has.
    void setVipLevel(int level);
    int page() const { return m_page; }

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void onBuyingClick();

    int m_page = 1;
    RefPtr<TextLabel> m_rights;
    RefPtr<QNThingTable> m_gifts;

    RefPtr<Node> m_nodeItem;
    RefPtr<Node> m_nodeDesc;
    RefPtr<Label> m_ttfTitle;
    RefPtr<Button> m_btnBuying;
};

}  // namespace qan
