/*
 * Fills one small pet card from two sources: showPetData takes a pet's record as it stands, and
 * showEvolveToPetData takes the form that evolvedForm works out. Both write the same labels, and
 * both fall back to resetInfo when there is no pet, form or card. The card is loaded when first
 * needed and then reused, and its visibility is the state that showsPet reports.
 */
#include "Baby/QNPetInfoNodeCCB.h"

#include <string>

#include "Baby/EvolvePlan.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/QNPetCard.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

using namespace protocol;

namespace {

constexpr float kCardScale = 0.56f;
constexpr const char* kNone = "---";

// A pet at level 12 with a top of 40 reads "12/40". For an evolved form the two numbers are its
// levelFrom and levelTo.
std::string levelLine(int level, int top) {
    return std::to_string(level) + "/" + std::to_string(top);
}

}  // namespace

void QNPetInfoNodeCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_orgLv", m_orgLv);
    layout.require("m_orgHp", m_orgHp);
    layout.require("m_orgphAtk", m_orgphAtk);
    layout.require("m_atkCaption", m_atkCaption);
    layout.require("m_mainChoose", m_mainChoose);
    layout.require("m_cardnode", m_cardnode);
    layout.require("m_empty", m_empty);
}

void QNPetInfoNodeCCB::onLayoutLoaded() {
    resetInfo();
}

void QNPetInfoNodeCCB::onFrameTap(std::function<void()> tap) {
    m_mainChoose->onTap(std::move(tap));
}

void QNPetInfoNodeCCB::setLevelColor(Color color) {
    m_orgLv->setColor(color);
}

// Creates the card on the first call and returns the same one afterwards. A failed load returns
// null and is not remembered, so the next call tries again.
QNPetCardCCB* QNPetInfoNodeCCB::card() {
    if (m_card) return m_card.get();
    m_card = QNPetCardCCB::readNode();
    if (!m_card) return nullptr;
    // In the middle of its place: a card is placed by its lower left corner, and shrinks about its middle.
    m_card->setScale(kCardScale);
    // For a card 200 wide in a place 112 wide, x is 56 - 100 = -44. The card's middle is then at
    // 56, and at a scale of 0.56 it spans exactly 0 to 112.
    m_card->setPosition(Vec2(m_cardnode->size().width / 2, m_cardnode->size().height / 2) -
                        Vec2(m_card->size().width / 2, m_card->size().height / 2));
    // Hidden until a caller has filled it, since a visible card counts as a pet in showsPet.
    m_card->setVisible(false);
    // The only place that reads m_isMain, so a later setMainNode would not change the card.
    if (m_isMain) m_card->setCellType(QNPetListCellType::Plain);
    m_cardnode->addChild(m_card);
    return m_card.get();
}

bool QNPetInfoNodeCCB::showsPet() const {
    return m_card && m_card->isVisible();
}

// Without a record the caption is the plain attack one, which is also what an empty card shows.
void QNPetInfoNodeCCB::showAttackCaption(const model::PBPetInfo* info) {
    m_atkCaption->setText(text(info && info->atkmode() == 1 ? "Pet.Prop.Magic" : "Pet.Prop.Atk"));
}

// The card is hidden and kept for the next pet. The level colour is not reset; that is up to the
// owner.
void QNPetInfoNodeCCB::resetInfo() {
    for (Label* label : {m_orgLv.get(), m_orgHp.get(), m_orgphAtk.get()}) label->setText(kNone);
    showAttackCaption(nullptr);
    if (m_card) m_card->setVisible(false);
    m_empty->setVisible(true);
}

void QNPetInfoNodeCCB::showPetData(const PetData* pet) {
    // card() is not called for a null pet, so a node that stays empty never loads a card.
    QNPetCardCCB* shown = pet ? card() : nullptr;
    if (!shown) return resetInfo();
    shown->setPetData(*pet);
    shown->setVisible(true);
    m_empty->setVisible(false);
    const QNDatabase& data = staticData();
    m_orgLv->setText(levelLine(pet->level(), data.getPetMaxLevel(pet->star(), pet->quality())));
    m_orgHp->setText(std::to_string(getPropValue(pet->attrs(), kPropHpMax)));
    const model::PBPetInfo* info = data.selectPetInfo(pet->dataid(), pet->quality());
    m_orgphAtk->setText(std::to_string(shownAttack(info, *pet)));
    showAttackCaption(info);
}

void QNPetInfoNodeCCB::showEvolveToPetData(const PetData* pet) {
    const std::optional<QNEvolvedForm> form = pet ? evolvedForm(staticData(), *pet) : std::nullopt;
    QNPetCardCCB* shown = form ? card() : nullptr;
    if (!shown) return resetInfo();
    shown->showPetInfo(*form->info, form->star);
    shown->setVisible(true);
    m_empty->setVisible(false);
    m_orgLv->setText(levelLine(form->levelFrom, form->levelTo));
    m_orgHp->setText(std::to_string(form->hp));
    m_orgphAtk->setText(std::to_string(form->attack));
    showAttackCaption(form->info);
}

}  // namespace qan
