/*
 * Shows a pet's attributes, growth rates, description, talent and stars in a panel read from its
 * layout. Two tables pair each label's name in the layout with an attribute. `bindLayout` and
 * `setPetData` walk them by the same index, so a label always receives the attribute that its row
 * names. The labels must be bound before `setPetData` is called.
 */
#include "Baby/QNPetDetailCCB.h"

#include <fmt/format.h>

#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "ModelPet.pb.h"
#include "Resources/Layouts.h"
#include "UI/ButtonTitle.h"
#include "UI/SortContainer.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

struct Shown {
    const char* member;
    uint8_t attribute;
};

// Each row's position is also the label's position in `m_properties`. Rows may be reordered
// freely, but a new one needs `kProperties` raised with it.
constexpr Shown kPropertyLabels[QNPetDetailCCB::kProperties] = {
    {"m_hp", kPropHpMax},        {"m_phatk", kPropPowerAtk},    {"m_mgcatk", kPropMagicAtk}, {"m_phdef", kPropPowerDef},
    {"m_mgcdef", kPropMagicDef}, {"m_criticle", kPropCritical}, {"m_hit", kPropHit},         {"m_break", kPropBreak},
    {"m_must", kPropKill},       {"m_ren", kPropResilience},    {"m_miss", kPropDogeg},      {"m_dang", kPropParry},
    {"m_cure", kPropCure},
};

/// Growth rates are kept in tenths.
constexpr Shown kGrowthLabels[QNPetDetailCCB::kGrowths] = {
    {"m_hpg", kAttrHpGrow}, {"m_pag", kAttrPaGrow}, {"m_mag", kAttrMaGrow},
    {"m_pdg", kAttrPdGrow}, {"m_mdg", kAttrMdGrow},
};

constexpr float kStarScale = 0.4f;
constexpr float kStarSpacing = 2;

}  // namespace

QNPetDetailCCB* QNPetDetailCCB::readNode() {
    return readCCBNode<QNPetDetailCCB>("ccbi/petinfo_detail.ccbi");
}

void QNPetDetailCCB::bindLayout(LayoutBinder& layout) {
    for (int index = 0; index < kProperties; ++index)
        layout.require(kPropertyLabels[index].member, m_properties[index]);
    for (int index = 0; index < kGrowths; ++index) layout.require(kGrowthLabels[index].member, m_growths[index]);
    layout.require("m_level", m_level);
    layout.require("m_detail", m_detail);
    layout.require("m_way2Obtain", m_way2Obtain);
    layout.require("m_skillname1", m_skillname1);
    layout.require("m_skilllv1", m_skilllv1);
    layout.require("m_skilldes1", m_skilldes1);
    layout.require("m_starlist", m_starlist);
    layout.require("m_propBtn", m_propBtn);
    layout.require("m_equipBtn", m_equipBtn);
}

void QNPetDetailCCB::setPetData(const protocol::PetData& pet) {
    for (int index = 0; index < kProperties; ++index)
        m_properties[index]->setText(std::to_string(getPropValue(pet.attrs(), kPropertyLabels[index].attribute)));
    // A stored 125 shows as 12.5; dividing by 10.0 rather than 10 keeps the fraction.
    for (int index = 0; index < kGrowths; ++index)
        m_growths[index]->setText(
            fmt::format("{:.1f}", getPropValue(pet.attrs(), kGrowthLabels[index].attribute) / 10.0));

    const QNDatabase& data = staticData();
    // A kind that the data lacks leaves both texts as they were.
    if (const auto* info = data.selectPetInfo(pet.dataid(), pet.quality())) {
        m_detail->setText(info->desc());
        m_way2Obtain->setText(info->way2obtain());
    }
    m_level->setText(fmt::format("{}/{}", pet.level(), data.getPetMaxLevel(pet.star(), pet.quality())));
    // Shows the first talent, and only when it is open; otherwise its three labels are left
    // untouched. The name, the description and the top level come from the talent's entry for
    // level 1, while the level reached comes from the pet.
    if (!pet.td().empty() && pet.td(0).open()) {
        if (const QNSkillData* talent = data.selectTalentInfo(pet.td(0).id(), 1)) {
            m_skillname1->setText(talent->name);
            m_skilldes1->setText(talent->description);
            m_skilllv1->setText(fmt::format("{}/{}", pet.td(0).level(), talent->maxLevel));
        }
    }

    // Cleared first, so that showing another pet does not add its stars to those already there.
    m_starlist->removeAllChildren();
    for (int star = 0; star < pet.star(); ++star)
        m_starlist->addChild(create<Sprite>("pet_star.png"))->setScale(kStarScale);
    // Spaces the stars once all of them are in and scaled.
    sortContainerNode(*m_starlist, kStarSpacing);
}

}  // namespace qan
