#pragma once

#include <vector>

#include "PBShop.pb.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Button;
class Label;
class Sprite;

/// One good of the shop, "ccbi/shop_item.ccbi": its icon, its name in the colour of its quality, up to two prices and,
/// for a good that needs a VIP level, that level, the purchases left or the stamp that none are, and its badge.
class QNShopItemCCB : public Node, public LayoutOwner {
public:
    static constexpr int kMostPrices = 2;

    /// Keeps a copy.
    void setData(const protocol::PBShopItem& good);
    const protocol::PBShopItem& good() const { return m_good; }

    void setHighLighted(bool highlighted);
    bool getHighLighted() const { return m_highlighted; }

    /// The price nodes, at most two.
    const std::vector<RefPtr<Node>>& prices() const { return m_prices; }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void showPrices();
    void showVipTerms();
    void addPrice(const std::string& picture, int amount);

    protocol::PBShopItem m_good;
    std::vector<RefPtr<Node>> m_prices;
    bool m_highlighted = false;

    RefPtr<Label> m_ttfCoin;
    RefPtr<Label> m_ttfName;
    RefPtr<Sprite> m_spStat;
    RefPtr<Label> m_ttfDiamond;
    RefPtr<Node> m_nodeItem;
    RefPtr<Button> m_btnBg;
    RefPtr<Sprite> m_spVip;
};

}  // namespace qan
