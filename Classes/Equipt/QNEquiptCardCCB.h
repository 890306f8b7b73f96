#pragma once

#include <functional>

#include "Equipt/QNEquipCellCCB.h"
#include "PBForward.h"
#include "UI/QNPetListCells.h"

namespace qan {

class CharMapLabel;
class Label;
class TextLabel;

/// The big card of the forge's carousel, "ccbi/petlist_card_equip.ccbi": the unit's quality frame, name, level,
/// fighting power, five attributes, stars, and the slots of its gear (`QNEquipCellCCB`, tagged from 10; the eighth is
/// the hero's alone). It marks the slot whose piece the forge is showing, and keeps the mark as it is drawn again.
class QNEquiptCardCCB : public QNPetListViewCellCard {
public:
    static constexpr int kSlotCount = QNEquipCellCCB::kSlotCount;
    /// The slot that only the hero has.
    static constexpr int kHeroOnlySlot = 7;

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    /// A tap on a slot marks it, and calls this with the slot.
    void onSlotTap(std::function<void(int slot)> tapped) { m_slotTapped = std::move(tapped); }
    void showHero(const protocol::MsgPlayerLoginResponse& hero) override;
    void setPetData(const protocol::PetData& pet) override;
    void setStar(int stars);
    /// Marks the slot when it holds a piece; an empty slot changes nothing.
    void selectEquip(int slot);
    /// Null where the card has no such slot.
    QNEquipCellCCB* slotCell(int slot) const;

private:
    void tapSlot(int slot);
    void setEquipt(const MessageList<protocol::ItemData>& equips);
    void showAttributes(const MessageList<protocol::PBAttribute>& attributes);

    RefPtr<Label> m_hp;
    RefPtr<Label> m_phatk;
    RefPtr<Label> m_phdef;
    RefPtr<Label> m_mgcatk;
    RefPtr<Label> m_mgcdef;
    RefPtr<Label> m_petname;
    RefPtr<Label> m_fightPower;
    RefPtr<Label> m_level;
    RefPtr<Node> m_star;
    RefPtr<Node> m_staricon;
    RefPtr<CharMapLabel> m_starDigits;
    RefPtr<TextLabel> m_heroName;
    std::function<void(int slot)> m_slotTapped;
    int m_selectedSlot = -1;
};

}  // namespace qan
