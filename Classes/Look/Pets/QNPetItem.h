#pragma once

#include "UI/QNPetListCells.h"

namespace qan {

class CharMapLabel;
class Label;
class NineSlice;
class Sprite;
class VQXRadio;

/// What the small row of a pet stresses for the list that shows it: its gover cost and stars, its level against the
/// highest, the experience that it gives as food, or how near it is to evolving.
class QNPetItemVariety : public Node {
public:
    static constexpr Size kSize{108, 80};

    /// Null for a cell type that stresses nothing.
    static QNPetItemVariety* make(QNPetListCellType type);

    virtual void setPetData(const protocol::PetData& pet) = 0;
    virtual void showHero(const protocol::MsgPlayerLoginResponse& hero) = 0;
    virtual void setSelected(bool /*selected*/) {}
    virtual void setEnable(bool /*enabled*/) {}

    bool init() override;
};

/// The small half of a pet's carousel cell, "ccbi/petlist_cell.ccbi": head, quality border, level, name and the
/// recommended mark, with the variety of its list.
class QNPetItemCCB : public QNPetListViewCellPart {
public:
    void setPetData(const protocol::PetData& pet) override;
    void showHero(const protocol::MsgPlayerLoginResponse& hero) override;
    void setCellType(QNPetListCellType type) override;
    void setSelect(bool selected) override;
    void setEnable(bool enabled) override;

    void setPetQuality(int quality);
    void setIconGray();
    QNPetItemVariety* variety() const { return m_variety.get(); }

    void bindLayout(LayoutBinder& layout) override;

private:
    void showModel(const model::PBPetInfo& info);

    RefPtr<NineSlice> m_border;
    RefPtr<Label> m_level;
    RefPtr<Sprite> m_upIcon;
    RefPtr<Label> m_name;
    RefPtr<Sprite> m_petIcon;
    RefPtr<Sprite> m_recommand;
    RefPtr<QNPetItemVariety> m_variety;
    bool m_enabled = true;
};

}  // namespace qan
