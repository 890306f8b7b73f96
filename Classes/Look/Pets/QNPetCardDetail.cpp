/*
 * Writes a unit's numbers into the labels of a layout. Two tables pair a label's name in the
 * layout with an attribute, and the label arrays follow them row by row. After the read,
 * createAppLabel adds the bonus labels; showPet and showHero then build a unit view, hand it to
 * showValues and set the description.
 */
#include "Pets/QNPetCardDetail.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

/// The five main values first, each with its bonus label tagged 1 to 5 in this order.
constexpr QNAttributeLabel kProperties[] = {
    kMainAttributes[0],
    kMainAttributes[1],
    kMainAttributes[2],
    kMainAttributes[3],
    kMainAttributes[4],
    {"m_speed", kPropActionSpeed},
    {"m_criticle", kPropCritical},
    {"m_hit", kPropHit},
    {"m_break", kPropBreak},
    {"m_must", kPropKill},
    {"m_ren", kPropResilience},
    {"m_miss", kPropDogeg},
    {"m_dang", kPropParry},
    {"m_cure", kPropCure},
};
// The order is that of m_growths: the label bound at an index shows the attribute at the same
// index.
constexpr QNAttributeLabel kGrowths[] = {
    {"m_hpg", kAttrHpGrow}, {"m_pag", kAttrPaGrow}, {"m_pdg", kAttrPdGrow},
    {"m_mag", kAttrMaGrow}, {"m_mdg", kAttrMdGrow},
};
// Rows below this count have a bonus label, tagged with the row plus 1.
constexpr size_t kWithBonus = std::size(kMainAttributes);
constexpr float kBonusFontSize = 23;
constexpr float kBonusGap = 30;
constexpr Color kBonusColor{10, 255, 10};
/// Growth rates come in tenths.
constexpr float kGrowthUnit = 10;

}  // namespace

// The loops run to the arrays' sizes, so the tables need at least as many rows: 14 properties and
// 5 growths. A new row means a change to both.
void QNPetCardDetail::bindLayout(LayoutBinder& layout) {
    for (size_t row = 0; row < m_properties.size(); ++row) layout.require(kProperties[row].member, m_properties[row]);
    for (size_t row = 0; row < m_growths.size(); ++row) layout.require(kGrowths[row].member, m_growths[row]);
    layout.require("m_detail", m_detail);
}

// Must run after the layout is bound, as it measures the value labels. A second call would add
// another set under the same tags.
void QNPetCardDetail::createAppLabel() {
    for (size_t row = 0; row < kWithBonus; ++row) {
        const Label* value = m_properties[row].get();
        if (!value) continue;
        auto* bonus = addChild(create<TextLabel>("", kBonusFontSize), 0, static_cast<int>(row) + 1);
        // Anchored at the left, so a longer bonus grows away from the value. A value at x = 100
        // that is 40 wide puts its bonus at 100 + 40 + 30 = 170.
        bonus->setAnchor({0, 0.5f});
        bonus->setColor(kBonusColor);
        // A gap past the value's place and its width as the layout made it.
        bonus->setPosition({value->position().x + value->size().width + kBonusGap, value->position().y});
    }
}

void QNPetCardDetail::setAppLabel(int tag, int bonus) {
    // A bonus of 12 reads " + 12"; 0 or less empties the label, which also wipes the last unit's
    // bonus.
    if (auto* label = childByTag<Label>(tag)) label->setText(bonus < 1 ? "" : fmt::format(" + {}", bonus));
}

void QNPetCardDetail::showValues(const QNUnitView& unit) {
    for (size_t row = 0; row < m_properties.size(); ++row) {
        const uint8_t attribute = kProperties[row].attribute;
        if (m_properties[row]) m_properties[row]->setText(attributeText(unit, attribute));
        if (row < kWithBonus) setAppLabel(static_cast<int>(row) + 1, getPropValue(unit.bonus, attribute));
    }
    for (size_t row = 0; row < m_growths.size(); ++row) {
        // The divisor is a float, so a stored 37 shows as 3.7 instead of losing its fraction.
        const float rate = getPropValue(unit.attrs, kGrowths[row].attribute) / kGrowthUnit;
        if (m_growths[row]) m_growths[row]->setText(fmt::format("{:.1f}", rate));
    }
}

void QNPetCardDetail::showPet(const PetData& pet) {
    showValues(unitOf(pet));
    const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
    if (info && m_detail) m_detail->setText(info->desc());
}

void QNPetCardDetail::showHero(const MsgPlayerLoginResponse& hero) {
    showValues(unitOf(hero));
    // Any gender other than 1 gets the female text.
    if (m_detail) m_detail->setText(text(hero.gender() == 1 ? "Common.MaleDesc" : "Common.FemaleDesc"));
}

}  // namespace qan
