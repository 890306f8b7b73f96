/*
 * Fills one carousel card with either the hero or a pet, and keeps the mark on one of its gear
 * slots. showHero() and setPetData() draw over whatever the card showed before, so each turns on
 * what the other turned off: the two name labels, the stars and the hero's slot. Both end in
 * setEquipt(), which hands out the gear by its position in the list and puts the mark back from
 * m_selectedSlot. A tap goes through tapSlot(), which moves the mark first and then tells the
 * callback.
 */
#include "Equipt/QNEquiptCardCCB.h"

#include <string>

#include "Data/QNAttributes.h"
#include "Data/QNDataHelper.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/StarDigits.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kHeroQuality = 1;
constexpr float kHeroNameFontSize = 32;
constexpr Color kHeroNameColor{255, 255, 0};

std::string number(int value) {
    return std::to_string(value);
}

}  // namespace

void QNEquiptCardCCB::bindLayout(LayoutBinder& layout) {
    bindCardFrame(layout);
    layout.require("m_hp", m_hp);
    layout.require("m_phatk", m_phatk);
    layout.require("m_phdef", m_phdef);
    layout.require("m_mgcatk", m_mgcatk);
    layout.require("m_mgcdef", m_mgcdef);
    layout.require("m_petname", m_petname);
    layout.require("m_fightPower", m_fightPower);
    layout.require("m_level", m_level);
    layout.require("m_star", m_star);
    layout.require("m_staricon", m_staricon);
}

void QNEquiptCardCCB::onEnter() {
    QNPetListViewCellCard::onEnter();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (QNEquipCellCCB* cell = slotCell(slot)) cell->onTap([this, slot] { tapSlot(slot); });
    }
}

QNEquipCellCCB* QNEquiptCardCCB::slotCell(int slot) const {
    // Slots count from 0 and tags from kFirstSlotTag: with 10 there, slot 7 is the child tagged
    // 17. A child of another type gives null.
    return dynamic_cast<QNEquipCellCCB*>(childByTag(slot + QNEquipCellCCB::kFirstSlotTag));
}

void QNEquiptCardCCB::showHero(const MsgPlayerLoginResponse& hero) {
    setPetQuality(kHeroQuality);
    setEnergy(hero.currenergy());
    // Made once, for the first hero shown, with the anchor, place and z-order of the layout's name
    // label, so that swapping the two leaves the name where it was.
    if (!m_heroName) {
        m_heroName = addChild(create<TextLabel>("", kHeroNameFontSize), m_petname->zOrder());
        m_heroName->setAnchor(m_petname->anchor());
        m_heroName->setPosition(m_petname->position());
        m_heroName->setColor(kHeroNameColor);
    }
    m_petname->setVisible(false);
    m_heroName->setVisible(true);
    m_heroName->setText(hero.name());
    m_fightPower->setText(number(getPropValue(hero.attrs(), kPropFightPower)));
    m_level->setText(number(hero.level()));
    showAttributes(hero.attrs());
    m_staricon->setVisible(false);
    m_star->setVisible(false);
    if (QNEquipCellCCB* only = slotCell(kHeroOnlySlot)) only->setVisible(true);
    setEquipt(hero.equips());
}

void QNEquiptCardCCB::setPetData(const PetData& pet) {
    const model::PBPetInfo* info = QNDataHelper::getPetModel(pet.dataid(), pet.quality());
    setPetQuality(pet.quality());
    // With no model for this id and quality the card is still drawn, without an energy icon and
    // with an empty name.
    m_energyIcon->setVisible(info != nullptr);
    if (info) setEnergy(info->energy());
    if (m_heroName) m_heroName->setVisible(false);
    m_petname->setVisible(true);
    m_petname->setText(info ? info->name() : std::string());
    m_fightPower->setText(number(getPropValue(pet.attrs(), kPropFightPower)));
    m_level->setText(number(pet.level()));
    showAttributes(pet.attrs());
    m_staricon->setVisible(true);
    m_star->setVisible(true);
    setStar(pet.star());
    if (QNEquipCellCCB* only = slotCell(kHeroOnlySlot)) only->setVisible(false);
    setEquipt(pet.equips());
}

void QNEquiptCardCCB::showAttributes(const MessageList<PBAttribute>& attributes) {
    m_hp->setText(number(getPropValue(attributes, kPropHpMax)));
    m_phatk->setText(number(getPropValue(attributes, kPropPowerAtk)));
    m_mgcatk->setText(number(getPropValue(attributes, kPropMagicAtk)));
    m_phdef->setText(number(getPropValue(attributes, kPropPowerDef)));
    m_mgcdef->setText(number(getPropValue(attributes, kPropMagicDef)));
}

void QNEquiptCardCCB::setStar(int stars) {
    // The digits are made at the first call and kept; later calls change only their text.
    if (!m_starDigits) m_starDigits = m_star->addChild(makeStarDigits(0));
    if (m_starDigits) m_starDigits->setText(number(stars));
}

void QNEquiptCardCCB::setEquipt(const MessageList<ItemData>& equips) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QNEquipCellCCB* cell = slotCell(slot);
        if (!cell) continue;
        // A list shorter than the slots leaves the rest empty.
        cell->setEquipItem(slot < equips.size() ? &equips[slot] : nullptr);
        // The mark follows the slot, as long as a piece is there.
        cell->setSelected(slot == m_selectedSlot && cell->shownId() > 0);
    }
}

void QNEquiptCardCCB::selectEquip(int slot) {
    QNEquipCellCCB* cell = slotCell(slot);
    if (!cell || cell->shownId() <= 0) return;
    // The old mark goes before the new one is set, so choosing the marked slot again leaves it
    // marked.
    if (QNEquipCellCCB* before = slotCell(m_selectedSlot)) before->setSelected(false);
    m_selectedSlot = slot;
    cell->setSelected(true);
}

// The callback is told of a tap on an empty slot too, though the mark then stays where it was, so
// it has to check the slot itself.
void QNEquiptCardCCB::tapSlot(int slot) {
    selectEquip(slot);
    if (m_slotTapped) m_slotTapped(slot);
}

}  // namespace qan
