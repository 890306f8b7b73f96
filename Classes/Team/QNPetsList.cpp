/*
 * Shows the hero and the pets on a carousel, keeps a side panel on the centred entry, and turns
 * taps into answers for the opener or requests for gear, fates and room. Carousel callbacks build
 * the cells and report the index, while slice notices bring in the player's new record. Cells and
 * panel share m_cardType, and showCardType brings both up to date. A gear or fate change runs from
 * a card's slot through a choice pop-up to changeGear, and gearResult then closes the pop-up. The
 * unit changed is read from the carousel again at each step, so it is whichever card is centred
 * then.
 */
#include "Team/QNPetsList.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Data/QNResults.h"
#include "Data/QNSlices.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBGameSetting.pb.h"
#include "PBTrade.pb.h"
#include "Pets/PetScreens.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetListInfo.h"
#include "Shop/ShopScreens.h"
#include "Sound/QNSoundManager.h"
#include "Team/FormationGover.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNHeaderPill.h"
#include "UI/Qan/TalentTip.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "core/Log.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kHeaderZ = 4;
constexpr int kInfoZ = 1;
constexpr float kPopulationLeft = 220;
constexpr float kGoverForceLeft = 450;
constexpr float kCountersBelowTop = 16;
constexpr float kPanelGap = 5;
constexpr float kPanelNarrower = 10;
/// The tutorial knows a tapped card by its place from the centred one.
constexpr int kCardTagBase = 600;

// Where the choice of gear or fates opens, beside the centred card: low enough to leave the header in sight, and high
// enough for the buttons that hang under it.
constexpr float kChoiceHeight = 360;
constexpr float kChoiceAbove = 140;
// The choice lands 318 along from the list's position (card width 308 + 10) and 150 up (140 + 10).
constexpr Vec2 kChoiceOffset{10, 10};

constexpr const char* kEquipOnSound = "sound/equip_on.mp3";
constexpr const char* kEquipOffSound = "sound/equip_off.mp3";

}  // namespace

const QNScreenFrame QNPetsList::kFrame{.title = "Main.PetList", .sounds = true};

QNPetsList::QNPetsList(QNPetsListType type, bool heroFirst)
    : QNPetListScene(kFrame), m_type(type), m_heroFirst(heroFirst) {
    // The inherited flag is set before init builds on it; m_heroFirst stays as this class's own
    // copy, which also keeps the formation button off the cards.
    m_showHero = heroFirst;
}

// The header is made only when the base scene came up. onEnter and updatePopulation use the pills
// without a null test, so they need an init that succeeded.
bool QNPetsList::init() {
    if (!QNPetListScene::init()) return false;
    setPlayerData(playerData().snapshot());
    buildHeader();
    return true;
}

QNHeaderPill* QNPetsList::addCounter(float left, QNHeaderPill* pill) {
    addChild(pill, kHeaderZ);
    // The anchor is the pill's top left corner, so both distances run from the screen's corner to
    // the pill's own; the negative one goes down.
    pill->setAnchor({0, 1});
    pill->setPosition(VQXGetScreenPoint(left, -kCountersBelowTop, kAlignTopLeft));
    return pill;
}

void QNPetsList::buildHeader() {
    // Only this pill takes a tap handler. The gover force gets its first value in onEnter, not
    // here.
    m_population = addCounter(kPopulationLeft,
                              create<QNHeaderPill>(text("Common.PetCount") + ":", [this] { onBuyPopulationClick(); }));
    m_goverForce = addCounter(kGoverForceLeft, create<QNHeaderPill>(text("String.GoverLabel")));
    updatePopulation();
}

void QNPetsList::onEnter() {
    QNPetListScene::onEnter();
    // The record may have changed while another screen was in front, so it is taken again before
    // the centred card is redrawn from it.
    setPlayerData(playerData().snapshot());
    if (listView()) refreshCell(listView()->currentIndex());
    observeSlices(*this, {QNSlice::Pets, QNSlice::Fates, QNSlice::Gear, QNSlice::Formation, QNSlice::Hero},
                  [this] { updatePetsData(); });
    updatePetsGoverForce();
    // The guide names a card by its distance from the centred one, which a scroll would change.
    if (guideManager().isRunning() && listView()) listView()->setStopScroll(true);
}

void QNPetsList::updatePopulation() {
    const auto& player = playerData().snapshot();
    // Twelve pets with room for thirty read "12/30".
    m_population->setValue(fmt::format("{}/{}", player.petdata_size(), player.population()));
}

void QNPetsList::updatePetsGoverForce() {
    m_goverForce->setValue(fmt::format("{}/{}", formationGover(), playerData().snapshot().goverforce()));
}

void QNPetsList::updatePetsData() {
    setPlayerData(playerData().snapshot());
    // The pickers take the new record but keep their list as it was, and with it the selection
    // made on it.
    if (m_type != QNPetsListType::Browse) return;
    updatePopulation();
    // The list keeps its order and its choice of pets, so that the centred card still shows the same pet; a pet that
    // has gone drops out.
    std::vector<PetData> fresh;
    for (const PetData& shown : petDatas()) {
        // Only ids already on show are looked up, so this refreshes and shortens the list but
        // never adds to it.
        if (std::optional<PetData> current = playerData().pet(shown.id())) fresh.push_back(std::move(*current));
    }
    // Read before updatePetDatas replaces the list, to scroll back to afterwards.
    const int centred = listView() ? listView()->firstIndex() : 0;
    updatePetDatas(std::move(fresh));
    if (listView()) listView()->setScrollToIndex(centred);
    // The index is asked for again, since a shorter list may no longer reach the old one. The call
    // also refills the panel, whose pet may have changed in place.
    onStopScroll(listView() ? listView()->firstIndex() : 0);
}

void QNPetsList::afterListInit() {
    // Each new list of pets comes here again, and finds its panel made.
    if (m_info || !listView()) return;
    m_info = QNPetListInfo::readNode();
    // The panel then stays null and the next new list tries again; the other methods test m_info
    // before they use it.
    if (!m_info) return;
    const Size list = listView()->size();
    const Size small = kSmallCellSize;
    // In a list 1000 wide the panel is 682 wide (1000 - 10 - 308) and starts 313 along (308 + 5),
    // so the 10 taken off makes a gap of 5 on either side.
    m_info->setSize({list.width - kPanelNarrower - kBigCellSize.width, list.height - kPanelGap - small.height});
    m_info->setPosition(listView()->position() + Vec2{kBigCellSize.width + kPanelGap, small.height + kPanelGap});
    m_info->setListener(this);
    addChild(m_info.get(), kInfoZ);
    m_info->setNormal(m_type == QNPetsListType::Browse);
    // Fills the panel for the first entry without waiting for a scroll; with an empty list the
    // range check in updatePetlistInfo ignores it.
    onStopScroll(0);
}

QNPetListViewCell* QNPetsList::tableCellAtIndex(QNPetListView& view, int index) {
    // Null when there is no cell to reuse or it is of another type; either way a new one is made.
    auto* cell = dynamic_cast<QNPetListPetCell*>(view.dequeueCell());
    if (!cell) {
        cell = create<QNPetListPetCell>();
        // Each call adds to a cell, so its type is set once, when it is made.
        cell->setCellType(getCellType());
        if (auto* card = dynamic_cast<QNPetCardCCB*>(cell->card())) card->setListener(this);
    }
    // Set on every pass, unlike the listener: a reused cell may still show an older face, and
    // showCardType counts on the reload to bring the new one here.
    if (auto* card = dynamic_cast<QNPetCardCCB*>(cell->card())) card->setCardType(m_cardType);
    refreshCell(*cell, index);
    return cell;
}

void QNPetsList::refreshCell(int index) {
    // An index without a cell needs nothing now, as tableCellAtIndex fills a cell when it is asked
    // for. Callers must know that listView() exists.
    if (QNPetListViewCell* cell = listView()->cellAtIndex(index)) refreshCell(*cell, index);
}

void QNPetsList::refreshCell(QNPetListViewCell& cell, int index) {
    auto* card = dynamic_cast<QNPetCardCCB*>(cell.card());
    if (card) card->setFormationButton(m_formationButton && !m_heroFirst);
    const bool picks = m_type == QNPetsListType::MultiSelect;
    const auto isSelected = [this](int id) { return std::ranges::find(m_selectedPids, id) != m_selectedPids.end(); };
    if (isHeroEntry(index)) {
        updateCell(cell, index);
        // The hero has no PetData, so the selection holds it under kHeroPetId.
        if (picks) cell.setSelect(isSelected(kHeroPetId));
        return;
    }
    const PetData* pet = getPetData(index);
    if (!pet) return;
    updateCell(cell, index);
    if (card && m_formationButton && !m_heroFirst) {
        // With pet 7 selected, card 7 offers "Down" and the others "Exchange"; with nobody
        // selected each pet offers "Up".
        const char* key = selectedId() == kNoSelectedPet ? "PetList.Up"
                          : pet->id() == selectedId()    ? "PetList.Down"
                                                         : "PetList.Exchange";
        card->setButtonText(text(key));
    }
    if (!picks) return;
    const bool selected = isSelected(pet->id());
    cell.setSelect(selected);
    // Once the selection is full, only the chosen cards stay enabled, so that one of them can
    // still be given up.
    cell.setEnable(selected || m_enabled);
}

void QNPetsList::tableCellTouched(QNPetListView& view, QNPetListViewCell& cell) {
    const int index = cell.index();
    // With nobody to tell, or an opener that hears only the big card's button, a small card of the row is brought up
    // to be the big one.
    if ((!m_answers.cellSelected && m_type == QNPetsListType::Browse) || (m_formationButton && !m_heroFirst)) {
        if (index != view.firstIndex()) view.slideToIndex(index);
        return;
    }
    const PetData* pet = getPetData(index);
    const int petId = isHeroEntry(index) ? kHeroPetId : pet ? pet->id() : kHeroPetId;
    if (m_type == QNPetsListType::MultiSelect) {
        // The guide hears of the tap before the checks below, so a pick that is refused still
        // counts as its step.
        guideManager().refUITriggered(kCardTagBase + index - view.firstIndex());
        // The opener may veto, and is asked when a card is given up as well as when it is picked.
        if (m_answers.multiSelectCheck && !m_answers.multiSelectCheck(*this, petId)) return;
        const bool selected = std::ranges::find(m_selectedPids, petId) != m_selectedPids.end();
        // The limit stops only new picks: with six chosen, a seventh is ignored, but a tap on one
        // of the six goes through.
        if (!selected && static_cast<int>(m_selectedPids.size()) >= kMaxSelected) return;
        toggleSelection(index, petId);
    }
    // Comes after the toggle, so an opener that reads getSelectedPids here sees the new selection.
    if (m_answers.cellSelected) m_answers.cellSelected(*this, petId);
}

// The ids stay in the order of picking. Usually one cell is redrawn; the whole list reloads only
// when the limit is crossed, as the sixth pick turns m_enabled off and giving one up turns it on
// again.
void QNPetsList::toggleSelection(int index, int petId) {
    const auto found = std::ranges::find(m_selectedPids, petId);
    if (found != m_selectedPids.end()) {
        m_selectedPids.erase(found);
    } else {
        m_selectedPids.push_back(petId);
    }
    refreshCell(index);
    setEnable(static_cast<int>(m_selectedPids.size()) < kMaxSelected);
}

void QNPetsList::setEnable(bool enabled) {
    // Without this test each pick would reload the whole list.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (listView()) listView()->reloadData();
}

void QNPetsList::onCurrentIndexChanged(int index) {
    QNPetListScene::onCurrentIndexChanged(index);
    updatePetlistInfo(index);
}

void QNPetsList::onStopScroll(int index) {
    updatePetlistInfo(index);
}

void QNPetsList::updatePetlistInfo(int index) {
    // The callers pass indexes unchecked, so an empty list or a panel not yet made ends here.
    if (!m_info || index < 0 || index >= getDataCount()) return;
    if (isHeroEntry(index)) return m_info->showHeroInfo(playerData().snapshot());
    if (const PetData* pet = getPetData(index)) m_info->setPetData(*pet);
}

void QNPetsList::setCurrentCardType(QNPetCardType type) {
    m_cardType = type == m_cardType ? QNPetCardType::None : type;
}

void QNPetsList::showCardType(QNPetCardType type) {
    setCurrentCardType(type);
    // Takes m_cardType and not type: a second press of Skills has just made it None, and the panel
    // must follow the cards.
    if (m_info) m_info->setOpenFace(m_cardType);
    if (listView()) listView()->reloadData();
}

void QNPetsList::detailClickNotify() {
    showCardType(QNPetCardType::Attributes);
}

void QNPetsList::equipClickNotify() {
    // A picker lets the player look at attributes only; the other three faces answer with this
    // note.
    if (m_type == QNPetsListType::MultiSelect) return showPopInfo(text("PetList.UseEquip"));
    showCardType(QNPetCardType::Equipment);
}

void QNPetsList::skillClickNotify() {
    if (m_type == QNPetsListType::MultiSelect) return showPopInfo(text("PetList.UseEquip"));
    showCardType(QNPetCardType::Skills);
}

void QNPetsList::fateClickNotify() {
    if (m_type == QNPetsListType::MultiSelect) return showPopInfo(text("PetList.UseEquip"));
    showCardType(QNPetCardType::Fates);
}

void QNPetsList::upgradeConfirm() {
    if (m_answers.upgradeConfirm) m_answers.upgradeConfirm(*this);
}

int QNPetsList::getCurrentTargetID() const {
    if (!listView()) return kHeroTargetId;
    const PetData* pet = getPetData(listView()->firstIndex());
    return pet ? pet->id() : kHeroTargetId;
}

bool QNPetsList::currentTargetOrSayWhy() const {
    const int target = getCurrentTargetID();
    // The hero always passes. A pet can fail because a picker's list is not rebuilt and may still
    // hold one that the record has lost.
    if (target == kHeroTargetId || playerData().getPetIndex(target) >= 0) return true;
    showPopInfo(text("PetList.NoCurrentPet"));
    return false;
}

void QNPetsList::onFormationButtonClick(int petId) {
    const std::optional<PetData> pet = playerData().pet(petId);
    if (!m_answers.petUpDown || !pet) return;
    // The selected pet asks for the opposite of its present state, any other pet asks to go up.
    // With pet 7 selected and in battle, its own button gives (7, false) and that of pet 9 gives
    // (9, true).
    m_answers.petUpDown(petId, petId == selectedId() ? !pet->onbattle() : true);
}

void QNPetsList::onEquipCellClick(int part) {
    if (!currentTargetOrSayWhy()) return;
    const int target = getCurrentTargetID();
    std::vector<QNEquipInfoData> candidates = playerData().getEquipParts(target, part);
    if (candidates.empty()) {
        showConfirmDialog(text("PetList.NoEquips"), [this] { gotoShop(); });
        return;
    }
    showChoice(target, std::move(candidates), 0);
}

void QNPetsList::onFateCellClick(int slot) {
    if (!currentTargetOrSayWhy()) return;
    const int target = getCurrentTargetID();
    std::vector<QNFateInfoData> candidates = playerData().geFateParts(target);
    // A worn fate opens on itself, to be taken off; an empty slot on the first fate that the unit could put on.
    const auto chosen = std::ranges::find_if(candidates, [&](const QNFateInfoData& entry) {
        const bool own = entry.ownerId == target;
        return wearsFate(target, slot) ? own && entry.slot == slot : !own;
    });
    // The list can have entries and still offer none, as when the slot is empty and every fate in
    // it is worn by this same unit.
    if (chosen == candidates.end()) return showPopInfo(text("PetList.NoFate"));
    // Worked out before the move below, which would leave the iterator with nothing to count from.
    const int first = static_cast<int>(chosen - candidates.begin());
    showChoice(target, std::move(candidates), first);
}

bool QNPetsList::wearsFate(int target, int slot) const {
    const std::optional<PetData> pet = target == kHeroTargetId ? std::nullopt : playerData().pet(target);
    // The hero's fates lie on the player's record itself. A pet that is gone would also be read as
    // the hero, so onFateCellClick checks the target first.
    const auto& fates = pet ? pet->fatesonbody() : playerData().snapshot().fatesonbody();
    return slot >= 0 && slot < fates.size() && isFilledSlot(fates[slot]);
}

// A fate is taken off by its slot but gear by its item id, so the two kinds cannot share their
// callbacks.
template <class Entry>
QNGearChoiceAnswers QNPetsList::choiceAnswers() {
    if constexpr (std::is_same_v<Entry, QNFateInfoData>) {
        return {.equip = [this](int fate) { onFateItemButton(fate); },
                .unequip = [this](int slot) { onUnFateItemButton(slot); }};
    } else {
        return {.equip = [this](int item) { onEquipItemButton(item); },
                .unequip = [this](int item) { onUnEquipItemButton(item); }};
    }
}

template <class Entry>
void QNPetsList::showChoice(int targetId, std::vector<Entry> candidates, int first) {
    // Must be a compile-time constant, since openScreen takes it as a template argument.
    constexpr QNScreenId id = std::is_same_v<Entry, QNFateInfoData> ? QNScreenId::FateChoice : QNScreenId::GearChoice;
    const Size size{m_info ? m_info->size().width : 0, kChoiceHeight};
    auto* choice = dynamic_cast<QNGearChoice<Entry>*>(openScreen<id>(
        {.targetId = targetId, .candidates = std::move(candidates), .answers = choiceAnswers<Entry>(), .size = size}));
    // The cast gives null when no screen opened or it is of another kind; there is then nothing to
    // place.
    if (!choice) return;
    choice->setPosition(listView()->position() + Vec2(kBigCellSize.width, kChoiceAbove) + kChoiceOffset);
    choice->seletedCell(first);
}

void QNPetsList::showFateShop(const MsgOpenFateShopResponse& shop) {
    // The record files a fate bought, and the fates' event redraws the cards: the roster need not hear of it.
    openScreen<QNScreenId::FateShop>({.offers = shop});
}

void QNPetsList::gotoShop() {
    // The player was offered the shop for a slot without gear.
    openScreen<QNScreenId::Shop>(QNShopEntry{kGearShop});
}

// Ends each change begun by changeGear: it frees the guide, plays the stored sound once and closes
// the pop-up.
void QNPetsList::gearResult() {
    guideManager().unlockWait();
    if (!m_pendingSound.empty()) QNSoundManager::sharedInstance().playEffect(m_pendingSound);
    m_pendingSound.clear();
    // The choice pop-up that asked for the change.
    if (getTopPopLayer()) removePopLayer();
}

template <class Result, class Command, class Message>
void QNPetsList::changeGear(const Command& command, const Message& message, const char* sound) {
    // Stored before the request goes out, so that gearResult finds it however soon the reply
    // comes. There is one place for it, so a later change replaces the sound.
    m_pendingSound = sound;
    // A generic lambda, because the result is QNAck for gear and void for fates; its argument is
    // not read.
    request<Result>(command, message, [this](const auto*) { gearResult(); });
}

void QNPetsList::onEquipItemButton(int itemIdentifyId) {
    // Checked again although the cell's tap did so, as the pet may have gone while the pop-up was
    // open.
    if (!currentTargetOrSayWhy()) return;
    changeGear<QNAck>(kEquipItem, requests::wornItem<MsgEquipRequestOrResponse>(getCurrentTargetID(), itemIdentifyId),
                      kEquipOnSound);
}

void QNPetsList::onUnEquipItemButton(int itemIdentifyId) {
    if (!currentTargetOrSayWhy()) return;
    changeGear<QNAck>(kUnEquipItem,
                      requests::wornItem<MsgUnEquipRequestOrResponse>(getCurrentTargetID(), itemIdentifyId),
                      kEquipOffSound);
}

void QNPetsList::onFateItemButton(int fateIdentifyId) {
    if (!currentTargetOrSayWhy()) return;
    changeGear<void>(kEquipFate, requests::fateToPutOn(getCurrentTargetID(), fateIdentifyId), kEquipOnSound);
}

void QNPetsList::onUnFateItemButton(int slot) {
    if (!currentTargetOrSayWhy()) return;
    changeGear<void>(kUnEquipFate, requests::fateToTakeOff(getCurrentTargetID(), slot), kEquipOffSound);
}

// Goes round changeGear, as it opened no choice and stores no sound.
void QNPetsList::onEquipAtoneceClick() {
    if (!currentTargetOrSayWhy()) return;
    MsgAutoEquipRequeust message;
    message.set_targetid(getCurrentTargetID());
    // Its reply has no service, so the callback always gets null: the push alone shows what changed.
    request(kAutoEquip, message, [](const MsgAutoEquipResponse*) {});
}

void QNPetsList::onEquipExchangeClick() {
    request(kOpenFateShop, [this](const MsgOpenFateShopResponse* shop) {
        // Without a reply there are no offers to show, and nothing opens.
        if (shop) showFateShop(*shop);
    });
}

void QNPetsList::onBuyPopulationClick() {
    // Diamonds are spent only once the player has seen the price and agreed to it.
    const auto& setting = dataManager().pushed().setting;
    // With no setting received, or a price of zero or less, there is no price to agree to and the
    // request goes out at once.
    if (!setting || setting->populationbuyprice() <= 0) return buyPopulation();
    const std::string question =
        text("PetList.BuyPopulation", setting->populationbuyplaces(), setting->populationbuyprice());
    showConfirmDialog(question, [this] { buyPopulation(); });
}

void QNPetsList::buyPopulation() {
    log::info("buy population.");
    MsgPopulationBuyRequest message;
    message.set_confirm(true);
    // The room comes with the push; a purchase that made none is told by the request.
    request(kPopulationBuy, message, nullptr);
}

void QNPetsList::onSkillUpgradeClick() {
    // Skills are trained on the talent screen, which says itself whether it is open yet.
    openScreen(QNScreenId::Talent);
}

// The tip lasts as long as the touch: this shows it and onSkillDetailTouchEnd takes it away.
void QNPetsList::onSkillDetailTouchBegin(Vec2 point, const std::string& description) {
    showTalentTip(point, description, QNTipSide::Right);
}

void QNPetsList::onSkillDetailTouchEnd() {
    hideTalentTip();
}

}  // namespace qan
