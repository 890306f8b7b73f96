#pragma once

#include <array>

#include "PBForward.h"
#include "Pets/PetUnit.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;

/// The overlay of a card that lists a unit's battle properties, the bonus on its five main ones, its growth rates and
/// its description, "ccbi/petlist_card_detail.ccbi".
class QNPetCardDetail : public QNLayer {
public:
    /// Adds the bonus labels beside the five main values; the card calls it once, after the read.
    void createAppLabel();
    void showPet(const protocol::PetData& pet);
    void showHero(const protocol::MsgPlayerLoginResponse& hero);

    void bindLayout(LayoutBinder& layout) override;

private:
    static constexpr size_t kPropertyCount = 14;
    static constexpr size_t kGrowthCount = 5;

    void showValues(const QNUnitView& unit);
    /// Empty below 1.
    void setAppLabel(int tag, int bonus);

    std::array<RefPtr<Label>, kPropertyCount> m_properties;
    std::array<RefPtr<Label>, kGrowthCount> m_growths;
    RefPtr<Label> m_detail;
};

}  // namespace qan
