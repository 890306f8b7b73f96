/*
 * Lets the player choose a main pet and others to feed to it, previews the gain, sends the feeding
 * to the server and animates the outcome. The choice is kept as ids and the pets are looked up
 * afresh, so the panel follows the player's data; onEnter redraws it through updateMainPet and
 * updateEatenPets. After a granted request, control runs from upgraded through the effect to
 * showUpgradeResult and, once the bar has climbed, to upgradeFinish, which drops the food.
 * m_before carries the old level and experience across that stretch.
 */
#include "Baby/QNUpgradeCCB.h"

#include <algorithm>
#include <string>

#include "Baby/BabyScreens.h"
#include "Baby/EvolvePlan.h"
#include "Baby/PetGrowth.h"
#include "Data/PetFormulas.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetListInfo.h"
#include "Sound/QNSoundManager.h"
#include "Team/TeamScreens.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Screens.h"
#include "actions/Actions.h"
#include "actions/SpriteActions.h"
#include "layout/Timelines.h"
#include "scene/ParticleEmitter.h"
#include "scene/ProgressBar.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

using namespace protocol;

namespace {

constexpr float kCardScale = 0.75f;
constexpr int kExperiencePerCoin = 10;
/// How much more than the need the sort button may pick before it warns.
constexpr double kTooMuchExperience = 1.3;
constexpr float kBlinkFade = 0.6f;
constexpr float kBlinkRest = 0.3f;

constexpr const char* kEffectTimeline = "default";
constexpr const char* kResultParticles = "particle/particle_upbomb.plist";
/// The burst dies down after the bar has stopped, and the screen is then handed back.
constexpr float kParticlesSettle = 0.1f;
constexpr const char* kLevelUpSound = "sound/level_up.mp3";
constexpr float kLevelPop = 0.08f;
constexpr float kLevelPopScale = 1.5f;

// What the tutorial waits for.
constexpr int kMainPickerGuide = 520;
constexpr int kFoodPickerGuide = 620;

// One round takes 0.6 + 0.3 + 0.6 + 0.3 = 1.8 seconds. It never ends by itself, so whoever hides
// the node has to stop its actions too.
ActionPtr blinking() {
    return act::forever(act::sequence(act::fadeOut(kBlinkFade), act::delay(kBlinkRest), act::fadeIn(kBlinkFade),
                                      act::delay(kBlinkRest)));
}

void warn(const char* key) {
    showWarningDialog(text(key));
}

// What a pet gives when eaten, worked out from its level, its quality and the career in its
// database row. A pet without a row counts as 0.
int experienceOf(const PetData& pet) {
    const model::PBPetInfo* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
    if (!info) return 0;
    return calcExpProvide(dataManager().pushed().petSwallowInfo.get(), pet.level(), pet.quality(), info->career());
}

/// The player's pets that may feed the main pet: neither it nor one in the formation.
std::vector<PetData> foodBesides(int mainId) {
    // These are copies, so a caller may sort and thin them out. Pets that wear gear are still
    // among them: mayBeEaten turns them down in the picker, and autoSelect drops them itself.
    std::vector<PetData> pets;
    for (const PetData& pet : playerData().snapshot().petdata()) {
        if (!pet.onbattle() && pet.id() != mainId) pets.push_back(pet);
    }
    return pets;
}

// The integer division drops the remainder: 1234 experience costs 123 coins, and less than 10
// costs nothing. The coin label in updateEatenPets divides in the same way, so the two agree.
QNFeedingCost costOf(int experience) {
    return {.coins = experience / kExperiencePerCoin, .experience = experience};
}

void timeline(Node& root, const char* name) {
    if (Timelines* timelines = Timelines::of(&root)) timelines->run(name);
}

}  // namespace

void QNUpgradeCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_mainChoose", m_mainChoose);
    layout.require("m_chooseMain", m_chooseMain);
    layout.require("m_levelLabel", m_levelLabel);
    layout.require("m_newLevelLabel", m_newLevelLabel);
    layout.require("m_hpLabel", m_hpLabel);
    layout.require("m_phAtkLabel", m_phAtkLabel);
    layout.require("m_atkCaption", m_atkCaption);
    layout.require("m_addhpLabel", m_addhpLabel);
    layout.require("m_addphAtkLabel", m_addphAtkLabel);
    layout.require("m_obtainExp", m_obtainExp);
    layout.require("m_obtainCoin", m_obtainCoin);
    layout.require("m_needExp", m_needExp);
    layout.require("m_expBar", m_expBar);
    layout.require("m_previewBar", m_previewBar);
    layout.require("m_upgradebtn", m_upgradebtn);
    layout.require("m_sortPetBtn", m_sortPetBtn);
    layout.require("m_uparrow", m_uparrow);
    layout.require("m_slot", m_slot);
    layout.require("m_placeholder", m_placeholder);
    layout.onTap("onMainChooseClick", [this] { openMainPicker(); });
    layout.onTap("onSortPetClick", [this] { autoSelect(); });
    layout.onTap("onUpgradeClick", [this] { upgrade(); });
}

void QNUpgradeCCB::onLayoutLoaded() {
    // A slot is not tied to one pet: each opens the same picker for the whole meal.
    for (const RefPtr<QNThingSlot>& slot : m_slot) slot->onTap([this] { openFoodPicker(); });
    // This may be null, so every later use of m_card checks it first.
    m_card = QNPetCardCCB::readNode();
    if (m_card) {
        // In the middle of the frame: a card is placed by its lower left corner, and shrinks about its middle.
        m_card->setScale(kCardScale);
        m_card->setPosition(m_mainChoose->position() - Vec2(m_card->size().width / 2, m_card->size().height / 2));
        addChild(m_card, 1);
    }
}

void QNUpgradeCCB::onEnter() {
    QNLayer::onEnter();
    // A pet that was eaten or let go elsewhere is no longer the main pet.
    if (m_mainId && !mainPet()) m_mainId.reset();
    // This has to come before updateEatenPets, so that the id of a vanished pet neither takes up a
    // slot nor goes out with the next request.
    std::erase_if(m_eatenIds, [](int id) { return !playerData().getPetData(id); });
    updateMainPet();
    updateEatenPets();
    timeline(*this, m_mainId ? "havemain" : "main");
    m_entered = true;
}

std::optional<PetData> QNUpgradeCCB::mainPet() const {
    return m_mainId ? playerData().pet(*m_mainId) : std::nullopt;
}

// The limit hangs on star and quality, not on the present level. It is 0 without a main pet, which
// no pet could be below, so callers look for the pet first.
int QNUpgradeCCB::maxLevel() const {
    const std::optional<PetData> pet = mainPet();
    return pet ? staticData().getPetMaxLevel(pet->star(), pet->quality()) : 0;
}

int QNUpgradeCCB::experienceToMax() const {
    const std::optional<PetData> pet = mainPet();
    if (!pet) return 0;
    const auto total = [&](int level) { return staticData().selectExp(level, pet->quality()).expTotal; };
    // With level 3, a limit of 5, 50 experience in hand, and totals of 1000 for level 4 and 300
    // for level 2, the need is 1000 - 300 - 50 = 650. At the limit the two totals cancel out, and
    // the floor of 0 keeps the current experience from turning into a negative need.
    return std::max(0, total(maxLevel() - 1) - total(pet->level() - 1) - pet->curexp());
}

int QNUpgradeCCB::experienceOf(const std::vector<int>& petIds) const {
    int sum = 0;
    for (int id : petIds) {
        // The member hides the free function of the same name, hence the qan:: in front. An id
        // whose pet is gone adds nothing to the sum.
        if (const std::optional<PetData> pet = playerData().pet(id)) sum += qan::experienceOf(*pet);
    }
    return sum;
}

// Redraws only the main pet's own part of the panel. The food and the preview belong to
// updateEatenPets, so a change of main pet needs both.
void QNUpgradeCCB::updateMainPet() {
    const std::optional<PetData> pet = mainPet();
    m_chooseMain->setVisible(!pet);
    if (m_card) m_card->setVisible(pet.has_value());
    if (!pet) {
        m_upgradebtn->setEnabled(false);
        m_sortPetBtn->setEnabled(false);
        m_levelLabel->setText("-");
        m_hpLabel->setText("-");
        m_phAtkLabel->setText("-");
        m_atkCaption->setText(text("Pet.Prop.Atk"));
        m_needExp->setText("-");
        m_expBar->setPercent(0);
        return;
    }
    if (m_card) m_card->setPetData(*pet);
    m_levelLabel->setText(std::to_string(pet->level()));
    m_hpLabel->setText(std::to_string(getPropValue(pet->attrs(), kPropHpMax)));
    const model::PBPetInfo* info = staticData().selectPetInfo(pet->dataid(), pet->quality());
    // The attack mode picks both the attribute shown and its caption, which must match. A pet
    // without a database row is shown with its power attack.
    const bool magic = info && info->atkmode() == 1;
    m_phAtkLabel->setText(std::to_string(getPropValue(pet->attrs(), magic ? kPropMagicAtk : kPropPowerAtk)));
    m_atkCaption->setText(text(magic ? "Pet.Prop.Magic" : "Pet.Prop.Atk"));
    m_needExp->setText(std::to_string(experienceToMax()));

    // At the limit the bar stands full whatever experience is left over, and both buttons go off
    // because food would gain nothing. Below it, levelShare gives a fraction, which becomes a
    // percentage here.
    const bool growing = pet->level() < maxLevel();
    m_expBar->setPercent(growing ? levelShare(pet->curexp(), pet->lvlupexp()) * 100 : 100);
    m_upgradebtn->setEnabled(growing);
    m_sortPetBtn->setEnabled(growing);
}

// Serves the preview labels as well as, during the climb, the main ones. Without a main pet or
// growth data for the level, the labels keep their old text.
void QNUpgradeCCB::showAttributes(int level, Label& hp, Label& attack) const {
    const std::optional<PetData> pet = mainPet();
    const auto grown = pet ? staticData().selectGrowedAttri(level, *pet) : std::nullopt;
    if (!grown) return;
    hp.setText(std::to_string(grown->hp));
    // The choice goes by value here, not by attack mode: a power attack of 0 and a magic attack of
    // 85 show 85.
    attack.setText(std::to_string(std::max(0, grown->powerAtk > 0 ? grown->powerAtk : grown->magicAtk)));
}

void QNUpgradeCCB::emptyFoodSlots() {
    for (size_t i = 0; i < kMostEaten; ++i) {
        m_slot[i]->setThing({});
        m_placeholder[i]->setVisible(true);
    }
}

// Redraws all that depends on the food. Slots, figures and preview are wiped first, so it can be
// called repeatedly without adding a second blink or listing a figure twice.
void QNUpgradeCCB::updateEatenPets() {
    emptyFoodSlots();
    m_eatenFigures.clear();
    clearLevelPreview();
    const std::optional<PetData> main = mainPet();
    const int sum = experienceOf(m_eatenIds);
    m_obtainExp->setText(std::to_string(sum));
    m_obtainCoin->setText(std::to_string(sum / kExperiencePerCoin));
    // Without a main pet the sums above are still shown, but the slots and the preview stay empty.
    if (!main) return;

    for (size_t i = 0; i < m_eatenIds.size() && i < kMostEaten; ++i) {
        const std::optional<PetData> pet = playerData().pet(m_eatenIds[i]);
        if (!pet) continue;
        m_placeholder[i]->setVisible(false);
        m_slot[i]->setThing(Thing::ofPet(*pet));
        // The figures are noted now for the effect in upgraded, which plays after the feeding,
        // when the eaten pets can no longer be looked up.
        if (const model::PBPetInfo* info = staticData().selectPetInfo(pet->dataid(), pet->quality()))
            m_eatenFigures.push_back(info->ccbid());
    }
    if (m_eatenIds.empty()) return;

    // The preview counts on from the main pet's present level and experience. It is given the
    // limit, and a lookup for what each level takes at this quality.
    const PetGrowth growth{.level = main->level(), .curExp = main->curexp(), .lvlUpExp = main->lvlupexp()};
    const int quality = main->quality();
    const FeedingPreview preview = previewFeeding(
        growth, sum, maxLevel(), [quality](int level) { return staticData().selectExp(level, quality).exp; });
    m_previewBar->setVisible(true);
    m_previewBar->setPercent(preview.percent);
    m_previewBar->runAction(blinking());
    // When the food falls short of a level, only the bar blinks and m_previewedLevel stays 0.
    if (preview.gainsLevel) {
        m_previewedLevel = preview.level;
        showLevelPreview();
    }
}

void QNUpgradeCCB::clearEatenPets() {
    m_eatenIds.clear();
    // Lets the sort button choose again, since autoSelect refuses while this is set.
    m_autoSelected = false;
    updateEatenPets();
}

void QNUpgradeCCB::clearLevelPreview() {
    m_previewedLevel = 0;
    // Hiding alone would leave the blink running, and the next preview would add another on top of
    // it.
    m_previewBar->stopAllActions();
    m_previewBar->setVisible(false);
    for (Node* node : {static_cast<Node*>(m_newLevelLabel.get()), static_cast<Node*>(m_addhpLabel.get()),
                       static_cast<Node*>(m_addphAtkLabel.get())}) {
        node->setVisible(false);
    }
    for (const RefPtr<Node>& arrow : m_uparrow) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
}

void QNUpgradeCCB::showLevelPreview() {
    m_newLevelLabel->setText(std::to_string(m_previewedLevel));
    m_newLevelLabel->setVisible(true);
    showAttributes(m_previewedLevel, *m_addhpLabel, *m_addphAtkLabel);
    m_addhpLabel->setVisible(true);
    m_addphAtkLabel->setVisible(true);
    for (const RefPtr<Node>& arrow : m_uparrow) {
        arrow->setVisible(true);
        // The previous blink may have been stopped half faded, so the arrow starts again from full
        // opacity.
        arrow->setOpacity(255);
        arrow->runAction(blinking());
    }
}

void QNUpgradeCCB::openMainPicker() {
    openGrowingPetPicker({.purpose = PetListPurpose::Improve,
                          .cellType = QNPetListCellType::UpgradeMain,
                          .tip = QNPetListInfo::TitleTip::ChooseUpgrade,
                          .guide = kMainPickerGuide},
                         {.multiSelectCheck = [](QNPetsList&, int petId) { return mayGrow(petId); },
                          .cellSelected = [this](QNPetsList& list, int petId) { mainChosen(list, petId); }},
                         m_mainId);
}

void QNUpgradeCCB::openFoodPicker() {
    const std::optional<PetData> main = mainPet();
    // The main pet is checked before its level, because both the limit and the list of possible
    // food depend on it.
    if (!main) return warn("PetUpgrade.Warning.NoMainPet");
    if (main->level() >= maxLevel()) return warn("PetEvolve.Warning.MaxLevel");
    if (foodBesides(main->id()).empty()) return warn("PetUpgrade.Warning.NoPetsToChoose");

    const QNPetPicker picker{.type = QNPetsListType::MultiSelect,
                             .heroFirst = false,
                             .purpose = PetListPurpose::Food,
                             .cellType = QNPetListCellType::UpgradeFood,
                             .answers = {.multiSelectCheck = [](QNPetsList&, int petId) { return mayBeEaten(petId); },
                                         .cellSelected =
                                             [this](QNPetsList& list, int petId) {
                                                 // Each pick prices the whole selection anew instead
                                                 // of adding one pet, so a pet that is unpicked
                                                 // leaves the sum as well. A negative id leaves the
                                                 // shown cost as it stands.
                                                 if (petId >= 0)
                                                     showFeedingCost(list, costOf(experienceOf(pickedPets(list))));
                                             },
                                         .upgradeConfirm = [this](QNPetsList& list) { foodChosen(list); }},
                             .selectedPids = m_eatenIds,
                             .leftOut = {main->id()},
                             .cost = costOf(experienceOf(m_eatenIds))};
    openScreen<QNScreenId::PetPicker>(picker);
    guideManager().refUITriggered(kFoodPickerGuide);
}

// An id that is not among the player's pets is refused without a word; a pet at its limit is
// refused with a warning. mayBeEaten follows the same pattern for gear.
bool QNUpgradeCCB::mayGrow(int petId) {
    const std::optional<PetData> pet = playerData().pet(petId);
    if (!pet) return false;
    // A step without its row in the database stops at the highest level of all.
    if (pet->level() < staticData().getPetMaxLevel(pet->star(), pet->quality())) return true;
    warn("PetEvolve.Warning.MaxLevel");
    return false;
}

bool QNUpgradeCCB::mayBeEaten(int petId) {
    const std::optional<PetData> pet = playerData().pet(petId);
    if (!pet) return false;
    if (!wearsGear(*pet)) return true;
    warn("PetUpgrade.Warning.Equips");
    return false;
}

void QNUpgradeCCB::mainChosen(QNPetsList& list, int petId) {
    if (petId < 0) return;
    // Choosing the same pet again keeps the food. Another pet drops it, since it was picked and
    // previewed for the old one. The id is set first because clearEatenPets already redraws
    // against the new main pet.
    if (m_mainId != petId) {
        m_mainId = petId;
        clearEatenPets();
    }
    closePicker(list);
}

void QNUpgradeCCB::foodChosen(QNPetsList& list) {
    m_eatenIds = pickedPets(list);
    // There is one slot for each of the first six ids. Of eight picked pets, the last two in the
    // list are dropped, and so are never sent.
    if (m_eatenIds.size() > kMostEaten) m_eatenIds.resize(kMostEaten);
    closePicker(list);
}

void QNUpgradeCCB::autoSelect() {
    const std::optional<PetData> main = mainPet();
    if (!main) return;
    // The flag is set by a sort that found food and taken back by clearEatenPets; until then a
    // second tap only warns.
    if (m_autoSelected) return warn("PetUpgrade.Warning.AutoAlready");

    const std::vector<PetData> besides = foodBesides(main->id());
    // The full list is kept beside the candidates to tell two warnings apart: either there was no
    // pet to feed at all, or there were some and none was left after the steps below.
    std::vector<PetData> candidates = besides;
    sortPetListDatas(staticData(), playerData().snapshot().petdata(), candidates, PetListPurpose::AutoFood);
    // A pet that wears gear cannot be eaten, and the picker would not let it go again.
    std::erase_if(candidates, wearsGear);
    if (candidates.empty()) {
        return warn(besides.empty() ? "PetUpgrade.Warning.NoPetsToChoose" : "PetUpgrade.Warning.QualityHigh");
    }

    std::vector<Food> food;
    for (const PetData& pet : candidates) food.push_back({pet.id(), qan::experienceOf(pet)});
    const int need = experienceToMax();
    m_eatenIds = chooseFood(food, need, kMostEaten);
    const int sum = experienceOf(m_eatenIds);
    // This only warns, and the choice stands. With a need of 1000, a sum of 1250 passes in silence
    // and 1400 warns. A running tutorial is not interrupted by the dialog.
    if (!guideManager().isRunning() && sum > need * kTooMuchExperience) warn("PetUpgrade.Warning.TooMuchEXP");
    m_autoSelected = true;
    updateEatenPets();
}

void QNUpgradeCCB::upgrade() {
    const std::optional<PetData> main = mainPet();
    if (!main) return;
    if (m_eatenIds.empty()) return warn("PetUpgrade.Warning.NoEatenPets");

    // Copied before the request goes out: once the feeding is done, mainPet gives the grown pet,
    // and the climb needs the old level and experience to start from.
    m_before = *main;
    PBPetSwallowRequest feed;
    feed.set_sourcepetid(main->id());
    for (int id : m_eatenIds) feed.add_targetpetids(id);
    request(kPetSwallow, feed, [this](const PBPetSwallowResponse* reply) {
        // A refusal has been shown in the server's words; the choice stays, to be sent again.
        if (reply && reply->result()) upgraded();
    });
}

// While the effect plays, the level and the bar still show the state before the feeding;
// showUpgradeResult moves them on when it has ended.
void QNUpgradeCCB::upgraded() {
    clearLevelPreview();
    const int mainFigure = m_before ? playerData().getPetCCBid(m_before->id()) : 0;
    playEffect(petGrowthEffect(
                   kEffectTimeline, [mainFigure](Node& place) { place.addChild(create<QNNPCNode>(mainFigure), 1); },
                   m_eatenFigures),
               [this] { showUpgradeResult(); });
}

void QNUpgradeCCB::showUpgradeResult() {
    m_previewBar->stopAllActions();
    m_previewBar->setVisible(false);
    // The food has run into the main pet: its slots stand empty while the bar climbs.
    emptyFoodSlots();
    m_obtainExp->setText("0");
    m_obtainCoin->setText("0");

    auto* burst = addChild(create<ParticleEmitter>(kResultParticles), 2);
    burst->setPosition(m_mainChoose->position());

    const std::optional<PetData> after = mainPet();
    std::vector<ActionPtr> climb;
    if (m_before && after) {
        const PetGrowth before{m_before->level(), m_before->curexp(), m_before->lvlupexp()};
        const PetGrowth now{after->level(), after->curexp(), after->lvlupexp()};
        // The steps run one after another on the bar. A step that reaches a level calls
        // changeLevel only when its own run is over, so the number changes as the bar arrives.
        for (const BarStep& step : barSteps(before, now)) {
            climb.push_back(act::progress(step.seconds, step.fromPercent, step.toPercent));
            if (step.reachedLevel > 0)
                climb.push_back(act::call([this, level = step.reachedLevel] { changeLevel(level); }));
        }
    }
    // The flag is taken down once it has been used, so that a later feeding without a new level
    // stays silent.
    if (playerData().getIsPetLevelUp()) {
        QNSoundManager::sharedInstance().playEffect(kLevelUpSound);
        playerData().setIsPetLevelUp(false);
    }
    // This call and the delay follow even when there is no step to climb, so the sequence is never
    // empty and upgradeFinish is still reached. The weak pointer allows for a burst that has
    // already gone.
    climb.push_back(act::call([burst = WeakPtr(burst)] {
        if (burst) burst->stop();
    }));
    climb.push_back(act::delay(kParticlesSettle));
    // Input stays locked during the climb, so the player cannot change the choice before
    // upgradeFinish has redrawn the panel.
    playEffect({.node = m_expBar, .action = act::sequence(std::move(climb)), .locksInput = true},
               [this, burst = WeakPtr(burst)] {
                   if (burst) burst->removeFromParent();
                   upgradeFinish();
               });
}

void QNUpgradeCCB::changeLevel(int level) {
    m_levelLabel->setText(std::to_string(level));
    // Each level gained springs up as the bar starts again, so that the climb reads as one level after another.
    m_levelLabel->stopAllActions();
    // A new level may cut the last pop short, and without this reset the label would start from a
    // swollen size. A whole pop takes 0.08 seconds up and 0.08 down.
    m_levelLabel->setScale(1);
    m_levelLabel->runAction(act::sequence(act::scaleTo(kLevelPop, kLevelPopScale), act::scaleTo(kLevelPop, 1)));
    // These figures are calculated for the level just reached. At the end updateMainPet replaces
    // them with the pet's own attributes.
    showAttributes(level, *m_hpLabel, *m_phAtkLabel);
}

void QNUpgradeCCB::upgradeFinish() {
    guideManager().unlockWait();
    m_before.reset();
    if (const std::optional<PetData> main = mainPet()) {
        // Evolution is offered only at the limit and outside the tutorial, whose steps the dialog
        // would otherwise interrupt.
        if (main->level() < maxLevel() || guideManager().isRunning()) {
            timeline(*this, "havemain1");
        } else {
            // The dialog is still closing in this frame; the evolution screen takes this one's place in the next.
            showConfirmDialog(
                text("PetEvolve.Warning.MaxLevel"),
                [this] { scheduleOnce("gotoEvolve", 0, [] { openScreenInPlace<QNScreenId::PetEvolve>({}); }); }, {},
                text("PetUpgrade.GoEvolve"));
            timeline(*this, "main");
        }
    }
    updateMainPet();
    // The eaten ids have to go, or the next request would name pets that no longer exist. It also
    // wipes the preview and frees the sort button.
    clearEatenPets();
}

}  // namespace qan
