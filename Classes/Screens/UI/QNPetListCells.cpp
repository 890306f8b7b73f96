/*
 * Binds the decorations that the cards share and changes their pictures for an element or a
 * quality. A decoration that is not bound, or a lookup that yields no picture, leaves the card as
 * it was.
 */
#include "UI/QNPetListCells.h"

#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"

namespace qan {

void QNPetListViewCellCard::bindCardFrame(LayoutBinder& layout) {
    layout.require("m_energyIcon", m_energyIcon);
    layout.require("m_cardBorder", m_cardBorder);
    layout.require("m_cardDec1", m_cardDec1);
}

void QNPetListViewCellCard::setEnergy(int element) {
    if (!m_energyIcon) return;
    // The icon looked up serves as a source for its frame and is not added to the card.
    if (Sprite* icon = getPetEnergyIcon(element)) m_energyIcon->setFrame(icon->frame());
}

void QNPetListViewCellCard::setPetQuality(int quality) {
    const QNQualityBorder border = getPetQualityBorder(quality);
    if (m_cardBorder && border.card) m_cardBorder->setFrame(border.card);
    if (m_cardDec1 && border.ribbon) m_cardDec1->setFrame(border.ribbon);
}

}  // namespace qan
