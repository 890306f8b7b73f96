#pragma once

#include <functional>
#include <optional>

#include "PBItem.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class QNThingSlot;

/// One equipment slot of a forge card, "ccbi/equip_cell.ccbi": a slot of the piece worn there in the part's frame,
/// the piece's name (the part's while the slot is empty) and its strengthening grade. Its tag is its slot plus
/// `kFirstSlotTag`. A tap calls what `onTap` was given.
class QNEquipCellCCB : public QNLayer {
public:
    static constexpr int kFirstSlotTag = 10;
    static constexpr int kSlotCount = 8;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    int slot() const { return tag() - kFirstSlotTag; }
    bool hasSlot() const { return slot() >= 0 && slot() < kSlotCount; }
    void onTap(std::function<void()> tapped) { m_tapped = std::move(tapped); }
    /// Null, or a blank record, empties the slot.
    void setEquipItem(const protocol::ItemData* item);
    /// The identity of the piece shown; 0 while the slot is empty.
    int shownId() const { return m_item ? m_item->identifyid() : 0; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

private:
    RefPtr<QNThingSlot> m_slot;
    RefPtr<Label> m_equipname;
    RefPtr<Label> m_equiplevel;
    RefPtr<Node> m_mark;
    std::function<void()> m_tapped;
    std::optional<protocol::ItemData> m_item;
    bool m_selected = false;
    bool m_decorated = false;
};

}  // namespace qan
