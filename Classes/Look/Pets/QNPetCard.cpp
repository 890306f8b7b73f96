/*
 * Turns one card layout into the picture of a pet or of the hero, and lays at most one overlay on
 * top of it. The setters for card type, cell type, read-only and the formation button store what
 * the next fill reads, so they come before setPetData or showHero. Both fills dress the frame,
 * backdrop, name and figure, then end in showOverlay, which hides the overlays and shows the one
 * for the stored card type. Cards are filled again with other units, so each fill undoes what the
 * other kind changed. Overlays, the hero's name and the check box are made on first need and then
 * kept.
 */
#include "Pets/QNPetCard.h"

#include "Data/QNDataManager.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/PetMarks.h"
#include "Pets/PetUnit.h"
#include "Pets/QNPetCardDetail.h"
#include "Pets/QNPetCardSkill.h"
#include "Pets/QNPetCardSlots.h"
#include "Resources/Layouts.h"
#include "UI/ButtonTitle.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXRadio.h"
#include "layout/Timelines.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

/// The node of the layout that holds what only a pet's card shows.
constexpr int kPetOnlyTag = 134;
// The slot with index 0 carries tag 10, index 3 carries tag 13.
constexpr int kEquipSlotTagBase = 10;
constexpr int kHeroQuality = 1;
constexpr int kGrassElement = 1;
constexpr int kWaterElement = 2;
constexpr float kHeroNameFontSize = 32;
constexpr Color kHeroNameColor{255, 255, 0};
constexpr Vec2 kHeroNameAnchor{1, 0.5f};
/// A long name shrinks rather than run past the ribbon's left end.
constexpr float kHeroNameInset = 8;
/// The check box sits in the middle of the star plate, off the art.
constexpr float kRadioScale = 1.5f;
constexpr Vec2 kRadioPlace{154, 54};
constexpr int kRadioZ = 4;
constexpr Vec2 kBadgePlace{154, 476};

// The values 1 and 2 have backdrops of their own; any other value, an unknown one included, falls
// to the fire backdrop.
const char* backdropOf(int element) {
    if (element == kGrassElement) return "ccbi/petbg_grass.ccbi";
    if (element == kWaterElement) return "ccbi/petbg_water.ccbi";
    return "ccbi/petbg_fire.ccbi";
}

// The cell types whose cards carry a check box; setCellType asks this before it makes one.
bool picksSeveral(QNPetListCellType type) {
    return type == QNPetListCellType::UpgradeMain || type == QNPetListCellType::UpgradeFood ||
           type == QNPetListCellType::Evolution;
}

}  // namespace

QNPetCardCCB* QNPetCardCCB::readNode() {
    return readCCBNode<QNPetCardCCB>("ccbi/petlist_card_nor.ccbi");
}

void QNPetCardCCB::bindLayout(LayoutBinder& layout) {
    bindCardFrame(layout);
    layout.require("m_onbattle", m_onbattle);
    layout.require("m_petIcon", m_petIcon);
    layout.require("m_upOrDown", m_upOrDown);
    layout.require("m_star", m_star);
    layout.require("m_recommand", m_recommand);
    layout.require("m_nodeBg", m_nodeBg);
    layout.require("m_petname", m_petname);
    layout.require("m_mask", m_mask);
    layout.require("m_maxStar", m_maxStar);
    // The id is read when the tap comes, so a card filled again reports the unit it was last
    // given.
    layout.onTap("onButtonPressUp", [this] {
        if (m_listener) m_listener->onFormationButtonClick(m_petId);
    });
}

// A node can enter the scene more than once. The base class hears of each entry, while the changes
// to the button's title and the mask's order are made on the first one alone.
void QNPetCardCCB::onEnter() {
    QNPetListViewCellCard::onEnter();
    if (m_entered) return;
    m_entered = true;
    if (m_upOrDown) modifyControlButton(*m_upOrDown, "fonts/Font_UI.fnt", 1);
    if (m_mask) m_mask->setZOrder(1);
}

// Plays the timeline at once, but the overlay changes with the next setPetData or showHero, since
// those are what call showOverlay.
void QNPetCardCCB::setCardType(QNPetCardType type) {
    m_cardType = type;
    if (Timelines* timelines = Timelines::of(this)) timelines->run(type == QNPetCardType::None ? "default" : "fade");
}

void QNPetCardCCB::setCellType(QNPetListCellType type) {
    m_cellType = type;
    // A check box that is already there is kept, so repeated calls do not stack a second one.
    // Until a type that picks several has been set there is no box, and setSelect does nothing.
    if (!picksSeveral(type) || m_radio) return;
    m_radio = addChild(VQXRadio::createWithBGOn("pet_ChoiceBG.png", "pet_ChoiceOn.png"), kRadioZ);
    if (!m_radio) return;
    m_radio->setScale(kRadioScale);
    m_radio->setAnchor({0.5f, 0.5f});
    m_radio->setPosition(kRadioPlace);
}

void QNPetCardCCB::setSelect(bool selected) {
    if (m_radio) m_radio->setOn(selected);
}

// An unchanged value returns early, so a list that refreshes its cards does not start the timeline
// anew. The timelines are the ones setCardType runs too, so whichever of the two ran last decides
// the look.
void QNPetCardCCB::setEnable(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (m_radio) m_radio->setEnable(enabled);
    if (Timelines* timelines = Timelines::of(this)) timelines->run(enabled ? "default" : "fade");
}

void QNPetCardCCB::setBackdrop(const std::string& layout) {
    if (!m_nodeBg) return;
    // The old backdrop goes first, or a refilled card would pile one on another.
    m_nodeBg->removeAllChildren();
    m_nodeBg->addChild(readCCBNode(layout));
}

void QNPetCardCCB::setPetNode(QNNPCNode* figure) {
    // A card holds one figure at a time; without this the last unit's would stay behind the new
    // one.
    m_petIcon->removeAllChildren();
    if (auto* npc = m_petIcon->addChild(figure)) npc->showShadow(true);
}

// The first call makes the digits, later calls change their text.
void QNPetCardCCB::setStar(int stars) {
    if (!m_starDigits) m_starDigits = m_star->addChild(makeStarDigits(stars));
    if (m_starDigits) m_starDigits->setText(std::to_string(stars));
}

void QNPetCardCCB::setMaxStar(int stars) {
    m_maxStar->setText(std::to_string(stars));
}

void QNPetCardCCB::setButtonText(const std::string& title) {
    if (!m_upOrDown) return;
    // The button keeps a title for each state, so all three are set; otherwise the old words would
    // come back while it is pressed or selected.
    for (const auto state : {ButtonState::Normal, ButtonState::Highlighted, ButtonState::Selected}) {
        m_upOrDown->setTitle(title, state);
    }
}

// The part that setPetData and showPetInfo share. It also reverses showHero: the pet's name and
// the pet-only node come back, and the hero's name, if one was ever made, is hidden. The quality
// frame is left to the callers, as one takes the quality from the pet and the other from the
// model.
void QNPetCardCCB::showUnit(const model::PBPetInfo& info, int stars) {
    setEnergy(info.energy());
    setBackdrop(backdropOf(info.energy()));
    m_petname->setVisible(true);
    m_petname->setText(info.name());
    if (m_heroName) m_heroName->setVisible(false);
    m_recommand->setVisible(info.recommond());
    m_upOrDown->setVisible(m_formationButton);
    setPetNode(create<QNNPCNode>(info.ccbid()));
    if (Node* petOnly = childByTag(kPetOnlyTag)) petOnly->setVisible(true);
    setStar(stars);
    setMaxStar(info.starmax());
}

// Changes neither the stored id nor the overlay, since a model is no unit that a player owns.
void QNPetCardCCB::showPetInfo(const model::PBPetInfo& info, int stars) {
    setPetQuality(info.quality());
    showUnit(info, stars);
}

void QNPetCardCCB::setPetData(const PetData& pet) {
    m_petId = pet.id();
    const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
    // A pet that the data does not know leaves the card as it was.
    if (!info) return;
    setPetQuality(pet.quality());
    showUnit(*info, pet.star());
    // The badge belongs to evolution lists, so the cell type has to be set before the pet.
    if (m_cellType == QNPetListCellType::Evolution) showEvolveState(pet);
    showOverlay(&pet, nullptr);
}

void QNPetCardCCB::showEvolveState(const PetData& pet) {
    if (!m_evolveBadge) {
        m_evolveBadge = addChild(create<Sprite>("pet_label5.png"), kRadioZ);
        // Under the name's ribbon, clear of the figure.
        m_evolveBadge->setPosition(kBadgePlace);
    }
    // The state is worked out with the player's whole pet list as input, so it is asked for again
    // on each fill.
    showEvolveBadge(*m_evolveBadge, checkoutEvolveState(staticData(), playerData().snapshot().petdata(), pet));
}

void QNPetCardCCB::showHero(const MsgPlayerLoginResponse& hero) {
    // The id that stands for the hero, which petId then returns.
    m_petId = kHeroTargetId;
    if (Node* petOnly = childByTag(kPetOnlyTag)) petOnly->setVisible(false);
    // Has to come before the name is fitted below, because that measures the ribbon this call puts
    // in place.
    setPetQuality(kHeroQuality);
    setEnergy(hero.currenergy());
    setBackdrop("ccbi/rolebg.ccbi");
    if (!m_heroName) {
        m_heroName = addChild(create<TextLabel>("", kHeroNameFontSize), m_petname->zOrder());
        // Where the pet's name stands, ending there.
        m_heroName->setAnchor(kHeroNameAnchor);
        // The anchor is at the right edge, so the text grows leftwards from this point.
        m_heroName->setPosition(m_petname->position());
        m_heroName->setColor(kHeroNameColor);
    }
    m_petname->setVisible(false);
    m_heroName->setVisible(true);
    // The ribbon is the hero's quality's picture, whose size comes with it.
    m_heroName->setMaxWidth(m_heroName->position().x - m_cardDec1->boundingBox().minX() - kHeroNameInset);
    // With the name's place at x = 200 and the ribbon starting at 40, the name may take 200 - 40 -
    // 8 = 152.
    m_heroName->setText(hero.name());
    m_recommand->setVisible(false);
    m_upOrDown->setVisible(false);
    // Cleared here as well as in setPetNode, which is not reached when the hero has no current
    // posture; the previous unit's figure would stay otherwise.
    m_petIcon->removeAllChildren();
    if (const PostureData* posture = currentPosture(hero)) setPetNode(create<QNNPCNode>(posture->id(), hero.gender()));
    showOverlay(nullptr, &hero);
}

Node* QNPetCardCCB::getEquipSlot(int index) const {
    return childByTag(index + kEquipSlotTagBase);
}

// showOverlay hides the overlays before it shows one, so the first visible one found is the only
// one.
Node* QNPetCardCCB::overlay() const {
    for (Node* overlay : std::initializer_list<Node*>{m_detail.get(), m_skills.get(), m_equips.get(), m_fates.get()}) {
        if (overlay && overlay->isVisible()) return overlay;
    }
    return nullptr;
}

// Hidden rather than removed, so that an overlay is ready when its card type returns.
void QNPetCardCCB::hideOverlays() {
    for (Node* overlay : std::initializer_list<Node*>{m_detail.get(), m_skills.get(), m_equips.get(), m_fates.get()}) {
        if (overlay) overlay->setVisible(false);
    }
}

// Runs the maker on the first use of a slot alone, and merely shows the overlay again after that.
// What a maker captures, such as the listener, is therefore fixed at that moment: setListener must
// come before the first fill that needs the overlay.
template <class Overlay, class Make>
Overlay& QNPetCardCCB::overlayOf(RefPtr<Overlay>& slot, Make make) {
    if (!slot) slot = addChild(make(), kTopZorder);
    slot->setVisible(true);
    return *slot;
}

// Takes a pet or the hero, with the other pointer null. When the pet is null the hero is
// dereferenced, so one of them must be given.
void QNPetCardCCB::showOverlay(const PetData* pet, const MsgPlayerLoginResponse* hero) {
    hideOverlays();
    const auto unit = pet ? unitOf(*pet) : unitOf(*hero);
    switch (m_cardType) {
        // Everything stays hidden, and overlay() returns null.
        case QNPetCardType::None: break;
        case QNPetCardType::Attributes: {
            auto& detail = overlayOf(m_detail, [] {
                auto* read = readCCBNode<QNPetCardDetail>("ccbi/petlist_card_detail.ccbi");
                if (read) read->createAppLabel();
                return read;
            });
            pet ? detail.showPet(*pet) : detail.showHero(*hero);
            break;
        }
        case QNPetCardType::Skills: {
            auto& skills = overlayOf(m_skills, [this] { return create<QNPetCardSkill>(m_listener); });
            if (pet) {
                skills.setSkills(&pet->td());
                break;
            }
            // The hero's skills are those of its posture: the awakening first, then the base and the passive ones.
            MessageList<TalentData> talents;
            if (const PostureData* posture = currentPosture(*hero)) {
                // One awakening, two base and three passive talents give row 0, rows 1 to 2 and
                // rows 3 to 5. Without a posture the list stays empty and so does the table.
                for (const auto* list : {&posture->supertalent(), &posture->basetalent(), &posture->passivetalent()}) {
                    talents.MergeFrom(*list);
                }
            }
            // The list is local to this case; setSkills copies it, so nothing points to it
            // afterwards.
            skills.setSkills(&talents);
            break;
        }
        case QNPetCardType::Equipment: {
            auto& equips = overlayOf(m_equips, [this] { return create<QNPetCardEquip>(m_listener); });
            // Passed on at each fill, because the overlay outlives the unit it was made for.
            equips.setReadOnly(m_readOnly);
            equips.setEquips(unit.equips);
            break;
        }
        case QNPetCardType::Fates: {
            auto& fates = overlayOf(m_fates, [this] { return create<QNPetCardFate>(m_listener); });
            fates.setReadOnly(m_readOnly);
            fates.setFate(unit.fates, unit.level);
            break;
        }
    }
}

}  // namespace qan
