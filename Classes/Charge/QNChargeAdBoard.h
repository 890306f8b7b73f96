#pragma once

#include <array>

#include "UI/QNLayer.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

class Button;
class Label;

/// The prizes of the first charges, "ccbi/chargeAdBoard.ccbi": those of the player's tier, with its character, and a
/// button that claims them once they are due, and otherwise leaves for the charge screen. It follows the prize tiers
/// and the player's standing while it is open.
class QNChargeAdBoard : public QNLayer {
public:
    static constexpr int kSlots = 5;

    bool isClaimable() const { return m_claimable; }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    void updateUI();
    void onGoClick();

    bool m_claimable = false;
    int m_shownTier = -1;
    QNSlotChoice m_prizeChoice;

    RefPtr<Node> m_nodeAni;
    RefPtr<Label> m_btnGoTitle;
    RefPtr<Button> m_btnGo;
    std::array<RefPtr<QNThingSlot>, kSlots> m_prizes;
};

}  // namespace qan
