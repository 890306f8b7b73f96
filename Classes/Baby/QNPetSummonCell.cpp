/*
 * Shows one summoned pet as a head icon with its star count, and passes the pet on when tapped.
 * The icon is created once the layout has loaded, so setPetInfo and onTap can be called only on a
 * cell that readNode returned.
 */
#include "Baby/QNPetSummonCell.h"

#include "Data/QNDataManager.h"
#include "Resources/Layouts.h"
#include "UI/Qan/QNPetNode.h"
#include "UI/UIConstants.h"
#include "text/CharMapLabel.h"

namespace qan {
namespace {

constexpr Size kIconInner{100, 100};

}  // namespace

QNPetSummonCell* QNPetSummonCell::readNode() {
    return readCCBNode<QNPetSummonCell>("ccbi/pet_summon_cell.ccbi");
}

void QNPetSummonCell::bindLayout(LayoutBinder& layout) {
    layout.require("m_starNum", m_starNum);
    layout.require("m_petCT", m_petCT);
}

void QNPetSummonCell::onLayoutLoaded() {
    m_icon = m_petCT->addChild(create<QNPetNode>());
    m_icon->claimTouchesAt(kTopTouchPriority);
}

void QNPetSummonCell::setPetInfo(const protocol::PetData& pet) {
    m_pet = pet;
    m_icon->setPetModelId(pet.dataid(), pet.quality());
    m_icon->setQuality(pet.quality(), m_petCT->size(), kIconInner);
    m_starNum->setText(std::to_string(pet.star()));
}

void QNPetSummonCell::onTap(std::function<void(const protocol::PetData&)> tap) {
    // The tap reads m_pet when it happens, so it reports the pet set last, whichever of setPetInfo
    // and onTap was called first.
    m_icon->onTap([this, tap = std::move(tap)] { tap(m_pet); });
}

}  // namespace qan
