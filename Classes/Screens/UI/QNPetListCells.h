#pragma once

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class NineSlice;
class Sprite;
enum class QNPetListCellType;

/// One half of a carousel cell: the small row shown while the cell is narrow, or the card shown while it is big. It
/// shows a pet or the hero.
class QNPetListViewCellPart : public QNLayer {
public:
    virtual void setPetData(const protocol::PetData& pet) = 0;
    virtual void showHero(const protocol::MsgPlayerLoginResponse& hero) = 0;
    virtual void setCellType(QNPetListCellType /*type*/) {}
    virtual void setSelect(bool /*selected*/) {}
    virtual void setEnable(bool /*enabled*/) {}
    /// The half has come into sight, or gone.
    virtual void onAppear(bool /*appears*/) {}
};

/// The big half of a cell, with the element icon, the quality frame and its ornament that every card binds.
class QNPetListViewCellCard : public QNPetListViewCellPart {
public:
    void setEnergy(int element);
    void setPetQuality(int quality);

protected:
    /// Binds "m_energyIcon", "m_cardBorder" and "m_cardDec1".
    void bindCardFrame(LayoutBinder& layout);

    RefPtr<Sprite> m_energyIcon;
    RefPtr<NineSlice> m_cardBorder;
    RefPtr<Sprite> m_cardDec1;
};

}  // namespace qan
