#pragma once

#include <array>

#include "UI/QNLayer.h"

namespace qan {

class Label;

/// The currency bar, the root of "ccbi/ui_coin_infoboard.ccbi". While on stage it follows the player's data. Coins and
/// diamonds are shown at first; those shown stand side by side from the left.
class QNCoinInfoBoard : public QNLayer {
public:
    void setCoin(int amount) { setAmount(kCoin, amount); }
    void setDiamond(int amount) { setAmount(kDiamond, amount); }
    void setFragment(int amount) { setAmount(kFragment, amount); }
    void setCredit(int amount) { setAmount(kCredit, amount); }
    void setMetal(int amount) { setAmount(kMetal, amount); }

    void setShowCoin(bool show) { setShown(kCoin, show); }
    void setShowDiamond(bool show) { setShown(kDiamond, show); }
    void setShowFrag(bool show) { setShown(kFragment, show); }
    void setShowCredit(bool show) { setShown(kCredit, show); }
    void setShowMetal(bool show) { setShown(kMetal, show); }

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    enum Currency { kCoin, kDiamond, kFragment, kCredit, kMetal, kCurrencyCount };

    struct Field {
        RefPtr<Node> node;
        RefPtr<Label> label;
    };

    void setAmount(Currency currency, int amount);
    void setShown(Currency currency, bool show);
    void updateDataChange();

    std::array<Field, kCurrencyCount> m_fields;
};

}  // namespace qan
