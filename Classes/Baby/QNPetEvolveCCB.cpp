/*
 * Keeps only the id of the pet chosen to evolve and derives the rest of the panel from it.
 * updateMainPet does this on entry and after a choice: it fills both cards, the materials, the
 * price and the button. evolve then sends the ids that updateMainPet gathered, with a copy of the
 * pet put aside in m_before. A successful reply leads to showEvolveEffect and from there to
 * showEvolveResult, which empties the panel but leaves the new form's card standing.
 */
#include "Baby/QNPetEvolveCCB.h"

#include <string>

#include "Baby/EvolvePlan.h"
#include "Baby/PetGrowth.h"
#include "Baby/QNPetInfoNodeCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "Resources/Layouts.h"
#include "Team/TeamScreens.h"
#include "UI/Dialogs.h"
#include "UI/QNEffect.h"
#include "UI/QNSceneLayer.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Screens.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

using namespace protocol;

namespace {

constexpr Color kLevelTooLow{255, 80, 64};
constexpr Color kLevelReached{116, 201, 63};
/// The board's plain ink, for the dashes of no pet.
constexpr Color kNoLevel{255, 246, 223};

constexpr const char* kEffectTimeline = "evolve";
/// The old form fades under the flash, and the new one stands in its place as the flash peaks.
constexpr float kOldFormFadeDelay = 1.8f;
// The fade runs from 1.8 to 2.3 seconds, so the old form is gone 0.2 seconds before the new one
// shows at 2.5.
constexpr float kOldFormFade = 0.5f;
constexpr float kNewFormShows = 2.5f;

constexpr const char* kRiseLayout = "ccbi/effect_tisheng.ccbi";
constexpr float kRiseBeforeNewCard = 0.7f;
constexpr float kRiseLasts = 0.9f;
constexpr const char* kNewCardTimeline = "evolution";

// What the tutorial waits for.
constexpr int kMainPickerGuide = 538;

// The step depends on star and quality alone, not on the kind of pet. Null means that there is no
// step, and updateMainPet then shows the panel as empty.
const model::ConfigData* stepOf(const PetData& pet) {
    return staticData().selectPetConfig(pet.star(), pet.quality());
}

}  // namespace

void QNPetEvolveCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_mainnode", m_mainnode);
    layout.require("m_newnode", m_newnode);
    layout.require("m_costCoin", m_costCoin);
    layout.require("m_button", m_button);
    layout.require("m_material", m_material);
    layout.require("m_missing", m_missing);
    layout.require("m_noMaterials", m_noMaterials);
    layout.onTap("onEvolveClick", [this] { evolve(); });
}

void QNPetEvolveCCB::onLayoutLoaded() {
    // This has to come before the first pet is shown: the node reads the flag once, when it
    // creates its card.
    m_mainnode->setMainNode(true);
    // Either card changes the pet that evolves.
    m_mainnode->onFrameTap([this] { openMainPicker(); });
    m_newnode->onFrameTap([this] { openMainPicker(); });
    // Set once, as updateMainPet recolours only the main card and resetInfo leaves colours alone.
    m_newnode->setLevelColor(kLevelReached);
    m_button->setEnabled(false);
}

void QNPetEvolveCCB::onEnter() {
    QNLayer::onEnter();
    runTimeline(m_newnode.get(), "green");
    // A pet that was eaten or let go elsewhere is no longer the one that evolves.
    if (m_mainId && !mainPet()) m_mainId.reset();
    // Needed even if the pet is the same, since its level or the pets that serve as materials may
    // have changed while the panel was away.
    updateMainPet();
}

// The pet is looked up by id on each call, so no pointer into the player's record is held between
// events. Callers must test for null, as the pet can disappear.
const PetData* QNPetEvolveCCB::mainPet() const {
    return m_mainId ? playerData().getPetData(*m_mainId) : nullptr;
}

void QNPetEvolveCCB::openMainPicker() {
    openGrowingPetPicker({.purpose = PetListPurpose::Evolve,
                          .cellType = QNPetListCellType::Evolution,
                          .tip = QNPetListInfo::TitleTip::ChooseEvolve,
                          .guide = kMainPickerGuide},
                         {.cellSelected = [this](QNPetsList& list, int petId) { QNPetsListCellSelected(list, petId); }},
                         m_mainId);
}

void QNPetEvolveCCB::QNPetsListCellSelected(QNPetsList& list, int petId) {
    // A negative id is no choice: the picker stays open and the current pet is kept.
    if (petId < 0) return;
    closePicker(list);
    choosePet(petId);
}

void QNPetEvolveCCB::choosePet(int petId) {
    m_mainId = petId;
    updateMainPet();
}

// Empties all four slots, not just those in use, because the next pet may need fewer than the
// last. The button goes off here too, so that updateMainPet can return early without leaving it
// enabled for materials that are no longer listed. The cards and m_mainId are untouched.
void QNPetEvolveCCB::clearEvolveMaterials() {
    m_button->setEnabled(false);
    m_materialIds.clear();
    m_materialFigures.clear();
    for (size_t i = 0; i < kMostMaterials; ++i) {
        m_material[i]->setVisible(false);
        m_missing[i]->setVisible(false);
    }
}

// The order matters: the old state is cleared first, then filled in again as far as the pet
// allows. With no pet, or no step for it, the panel ends with a dash for the price, the
// m_noMaterials label and a disabled button.
void QNPetEvolveCCB::updateMainPet() {
    const PetData* pet = mainPet();
    m_mainnode->showPetData(pet);
    m_newnode->showEvolveToPetData(pet);
    clearEvolveMaterials();
    const model::ConfigData* step = pet ? stepOf(*pet) : nullptr;
    m_noMaterials->setVisible(!step);
    m_costCoin->setText(step ? std::to_string(step->emoney()) : "-");
    // Done before the early return, or the colour of the previous pet would stay on the dashes.
    m_mainnode->setLevelColor(kNoLevel);
    if (!step) return;

    const QNMaterialChoice choice =
        chooseMaterials(evolveMaterials(staticData(), *pet), playerData().snapshot().petdata(), pet->id());
    // These ids are what evolve sends, so the request matches the slots as last computed.
    m_materialIds = choice.petIds;
    // Slots that the step does not use stay hidden from clearEvolveMaterials. The second bound
    // keeps the index inside the arrays of four.
    for (size_t i = 0; i < choice.slots.size() && i < kMostMaterials; ++i) {
        const QNPetEvolveMaterial& material = choice.slots[i].material;
        QNThingSlot& slot = *m_material[i];
        slot.setThing(Thing::ofPetModel(material.dataId, material.quality, material.star));
        slot.setVisible(true);
        // Recorded for unfilled slots too. The effect still shows only what was consumed, because
        // the button needs a complete choice.
        m_materialFigures.push_back(material.figureId);
        const QNMaterialState state = choice.slots[i].state;
        if (state == QNMaterialState::Filled) continue;
        // Greyed after setThing, as it works on the image that the slot holds at that moment. A
        // filled slot has left the loop body by now and keeps its colours.
        QNEffect::setSpriteGrayMode(slot.itemImage());
        m_missing[i]->setText(
            text(state == QNMaterialState::Bound ? "PetEvolve.Warning.MaterialBound" : "PetEvolve.Warning.NoMaterial"));
        m_missing[i]->setVisible(true);
    }

    // Reaching the level exactly is enough: if the step asks for 40, a pet at 39 gets kLevelTooLow
    // and one at 40 gets kLevelReached.
    const bool levelReached = pet->level() >= step->elevel();
    m_mainnode->setLevelColor(levelReached ? kLevelReached : kLevelTooLow);
    // A pet without a next form has nothing to evolve into, whatever it holds.
    m_button->setEnabled(levelReached && choice.complete && m_newnode->showsPet());
}

void QNPetEvolveCCB::evolve() {
    const PetData* pet = mainPet();
    if (!pet) return;
    // Copied before the request, because the player's record already holds the new form when the
    // effect starts, and the old figure could not be found from it.
    m_before = *pet;
    PBPetEvolutionRequest message;
    message.set_sourcepetid(pet->id());
    for (int id : m_materialIds) message.add_targetpetids(id);
    // There are three outcomes. A true result starts the effect, a false one shows the failure
    // dialog, and a null reply shows nothing more here. The last two both disable the button.
    request(kPetEvolution, message, [this](const PBPetEvolutionResponse* reply) {
        // A refusal has been shown in the server's words.
        if (reply && reply->result()) return showEvolveEffect();
        if (reply) showWarningDialog(text("PetEvolve.Failed"));
        // It stays off until updateMainPet runs again, on the next choice or the next entry.
        m_button->setEnabled(false);
    });
}

void QNPetEvolveCCB::showEvolveEffect() {
    if (!m_before) return;
    // The model has applied the evolution by now: the record has the new form, and the copy the old one.
    const auto* former = staticData().selectPetInfo(m_before->dataid(), m_before->quality());
    const int newFigure = playerData().getPetCCBid(m_before->id());
    // If the data has no record of the old form, the new figure plays both parts, and the effect
    // still runs to its end.
    const int formerFigure = former ? former->ccbid() : newFigure;
    // The figures are captured as plain numbers, so the effect depends on neither record. The new
    // form lies on layer 2, over the old one on layer 1, and stays hidden until its time.
    playEffect(petGrowthEffect(
                   kEffectTimeline,
                   [formerFigure, newFigure](Node& place) {
                       auto* old = place.addChild(create<QNNPCNode>(formerFigure), 1);
                       old->fadeOut(kOldFormFade, kOldFormFadeDelay);
                       auto* evolved = place.addChild(create<QNNPCNode>(newFigure), 2);
                       evolved->setVisible(false);
                       evolved->runAction(act::sequence(act::delay(kNewFormShows), act::show()));
                   },
                   m_materialFigures),
               [this] { showEvolveResult(); });
}

void QNPetEvolveCCB::showEvolveResult() {
    // The materials have been spent, so their slots empty before the new card lights up.
    clearEvolveMaterials();
    // If the layout cannot be read, only this flourish is left out. The card change below has its
    // own timing and does not wait for it.
    Node* rise = readCCBNode(kRiseLayout);
    if (rise) {
        // Over the new form, which the pet has just reached.
        rise->setPosition(m_newnode->position() + Vec2(m_newnode->size().width / 2, m_newnode->size().height * 0.75f));
        addChild(rise, 2);
        rise->runAction(act::sequence(act::delay(kRiseLasts), act::removeSelf()));
    }
    const Timelines* timelines = Timelines::of(m_newnode.get());
    // Without timelines the length is 0, and the effect ends right after the card changes. With a
    // timeline of 1 second, input stays locked for 0.7 + 1 = 1.7 seconds.
    const float newCard = timelines ? timelines->duration(kNewCardTimeline) : 0;
    // The left side is emptied by hand instead of through updateMainPet, which would reset the
    // right-hand card as well and hide the new form just as it lights up. As m_mainId is now
    // empty, the next entry clears that card too.
    playEffect({.node = this,
                .action = act::sequence(act::delay(kRiseBeforeNewCard), act::call([this] {
                                            // The pet has become what the right-hand card shows.
                                            m_mainId.reset();
                                            m_mainnode->showPetData(nullptr);
                                            m_mainnode->setLevelColor(kNoLevel);
                                            m_noMaterials->setVisible(true);
                                            m_costCoin->setText("-");
                                            runTimeline(m_newnode.get(), kNewCardTimeline);
                                        }),
                                        act::delay(newCard)),
                .locksInput = true},
               [this] {
                   m_before.reset();
                   // The tutorial may go on only now, when the animation has finished and the
                   // panel has settled.
                   guideManager().unlockWait();
                   runTimeline(m_newnode.get(), "green");
               });
}

}  // namespace qan
