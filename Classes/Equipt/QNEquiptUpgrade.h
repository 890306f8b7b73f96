#pragma once

#include "Equipt/QNEquipUpgradeCCB.h"
#include "Equipt/QNEquiptCardCCB.h"
#include "UI/QNPetListScene.h"

namespace qan {

/// The forge: the hero and the pets on a carousel of equipment cards, with the strengthening panel beside it. The
/// panel takes the first piece of the card that the carousel stops on, or the piece of a slot that is tapped; after a
/// strengthening the card is drawn again from the player's record.
///
///     openScreen(QNScreenId::EquipUpgrade);
class QNEquiptUpgrade : public QNPetListScene {
public:
    static constexpr Size kBigCellSize{457, 560};

    QNEquiptUpgrade();

    bool init() override;
    void onEnter() override;

    QNEquipUpgradeCCB* panel() const { return m_panel.get(); }
    /// Null for a card that is not in sight.
    QNEquiptCardCCB* cardAt(int index) const;

    QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) override;
    Size bigCellSizeForTable(QNPetListView& /*view*/) override { return kBigCellSize; }
    void onStopScroll(int index) override;

private:
    /// Shows the piece in that slot of the unit in the middle.
    void showSlot(int slot);
    /// The gear of the unit at that place, as the record has it now; null for a place past the list.
    const MessageList<protocol::ItemData>* equipsAt(int index) const;
    /// Draws the card at that place from the record.
    void fillCard(QNPetListViewCell& cell, int index);
    void refreshCentredCard();

    static const QNScreenFrame kFrame;
    RefPtr<QNEquipUpgradeCCB> m_panel;
};

}  // namespace qan
