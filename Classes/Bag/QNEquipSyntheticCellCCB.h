#pragma once

#include <functional>
#include <optional>

#include "PBEquip.pb.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNBagItem.h"

namespace qan {

class Label;

/// One material of a recipe on the crafting panel: its icon, its name in the colour of its quality, the strengthening
/// level of a piece of gear, and how many the player owns of how many are needed. A tap on its board is reported.
class QNEquipSyntheticCellCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// Keeps a copy; a material whose model the database lacks leaves the cell empty.
    void setInfo(const protocol::SyntheticInfo& info);
    /// Empties the labels and takes the icon away.
    void clear();
    /// The material shown; none while the cell is empty.
    const std::optional<protocol::SyntheticInfo>& info() const { return m_info; }
    QNBagItem* icon() const { return m_icon; }

    void onTap(std::function<void()> tap) { m_onTap = std::move(tap); }

private:
    RefPtr<Label> m_itemName;
    RefPtr<Label> m_itemUpgradeLvl;
    RefPtr<Label> m_count;
    RefPtr<Node> m_iconBg;
    RefPtr<Node> m_background;
    RefPtr<QNBagItem> m_icon;
    std::optional<protocol::SyntheticInfo> m_info;
    std::function<void()> m_onTap;
};

}  // namespace qan
