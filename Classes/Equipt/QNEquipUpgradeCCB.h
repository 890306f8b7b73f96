#pragma once

#include "PBForward.h"
#include "UI/QNLayer.h"
#include "widgets/Button.h"

namespace qan {

class Label;
class NineSlice;
class QNThingSlot;
class Sprite;

/// The forge's panel, "ccbi/equip_upgrade.ccbi": one piece of gear, what its next strengthening costs, brings and how
/// likely it is, the forge's cool-down clock and the button that strengthens. It keeps only the piece's identity and
/// reads the piece from the player's record, which the reply of a strengthening has already changed.
///
/// The server sends the cool-down negative while it blocks, which the clock shows in red; the button opens once the
/// clock has come down to `kOpenBelow` seconds, and the clock stops at zero.
class QNEquipUpgradeCCB : public QNLayer {
public:
    /// The button is open while the cool-down is below this.
    static constexpr int kOpenBelow = 1800;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    /// Shows the piece with that identity, and asks for its terms; 0, or a piece without a picture, empties the panel.
    void setEquipId(int identifyId);
    int equipId() const { return m_equipId; }
    /// The seconds left of the cool-down, as the clock shows them.
    int coolDown() const { return m_coolDown; }
    bool isOverLimit() const { return m_overLimit; }
    Button* button() const { return m_button.get(); }

private:
    void requestUpgradeInfo();
    void setUpgradeInfo(const protocol::PBEquipUpgradeInfoResponse& terms);
    void showAttributes(const protocol::PBEquipUpgradeInfoResponse& terms);
    void clearTerms();
    void requestUpgradeEquip();
    void upgradeEquipCallback(const protocol::PBEquipUpgradeResponse& reply);
    /// After a try that the server turned down: the forge may have warmed, so the terms are asked for again.
    void upgradeTurnedDown();
    void inUpgrading(bool upgrading);
    /// Takes the server's cool-down, negative while it blocks, and counts it down on the clock.
    void setCDTime(int seconds);
    void updateCDTime(int seconds);
    void updateButton();
    /// What a tap on the button says while it is off.
    std::string whyClosed() const;
    void updateEquipImage(const protocol::ItemData& piece);
    void showLevelsGained(int gained);

    RefPtr<Sprite> m_equipBorder;
    RefPtr<Label> m_canUpgrade;
    RefPtr<Node> m_sucessRateNode;
    RefPtr<Node> m_CostCDNode;
    RefPtr<Node> m_plusNode;
    RefPtr<Button> m_button;
    RefPtr<Node> m_upeffect;
    RefPtr<NineSlice> m_tipboard;
    RefPtr<NineSlice> m_board1;
    RefPtr<NineSlice> m_board2;
    /// Covers the small cards of the carousel that run on under the panel.
    RefPtr<NineSlice> m_backing;
    RefPtr<Label> m_rateValue;
    RefPtr<Label> m_nextLevel;
    RefPtr<Node> m_nextRow;
    RefPtr<Label> m_costValue;
    RefPtr<Node> m_costRow;
    RefPtr<Label> m_clock;
    RefPtr<Node> m_clockRow;
    RefPtr<QNThingSlot> m_icon;
    RefPtr<Label> m_inProgress;

    int m_equipId = 0;
    /// Whether the terms of the piece shown have come.
    bool m_hasTerms = false;
    int m_coolDown = 0;
    bool m_overLimit = false;
    int m_cost = 0;
};

}  // namespace qan
