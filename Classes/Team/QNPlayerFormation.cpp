/*
 * Shows another player's hero and pets on the same kind of carousel and panel as the roster, for
 * looking only. All content comes from playerRecord() instead of the viewer's own data. The
 * panel's buttons turn every card to one face through showCardType, and a tap on a gear or fate
 * slot lists the candidates in a read-only pop-up. Nothing here sends a request to change
 * anything.
 */
#include "Team/QNPlayerFormation.h"

#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Localize/Text.h"
#include "Pets/PetScreens.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetListInfo.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kInfoZ = 1;
constexpr float kPanelGap = 5;
constexpr float kPanelNarrower = 10;
constexpr float kChoiceHeight = 360;
constexpr float kChoiceAbove = 170;
constexpr Vec2 kChoiceOffset{10, 10};

}  // namespace

const QNScreenFrame QNPlayerFormation::kFrame{.title = "Main.PlayerTeam", .sounds = true};

const QNScreenFrame& QNPlayerFormation::frame() const {
    return kFrame;
}

bool QNPlayerFormation::init() {
    // Set before the base init, so that the hero is already counted in when the list is built.
    m_showHero = true;
    return QNPetListScene::init();
}

void QNPlayerFormation::afterListInit() {
    // Runs for each new list; the panel is made once, and only when there is a list to measure it
    // by.
    if (m_info || !listView()) return;
    m_info = QNPetListInfo::readNode();
    if (!m_info) return;
    // The other player's functions are not the viewer's: the panel's buttons stay enabled.
    m_info->setKeepEnabled(true);
    // Titled by the unit that it shows, as the player's own team is.
    m_info->setTitleTip(QNPetListInfo::TitleTip::Team);
    const Size list = listView()->size();
    const Size small = kSmallCellSize;
    m_info->setSize({list.width - kPanelNarrower - kBigCellSize.width, list.height - kPanelGap - small.height});
    m_info->setPosition(listView()->position() + Vec2{kBigCellSize.width + kPanelGap, small.height + kPanelGap});
    m_info->setListener(this);
    addChild(m_info.get(), kInfoZ);
    // Shows the first entry at once, before any scroll has reported an index.
    onStopScroll(0);
}

QNPetListViewCell* QNPlayerFormation::tableCellAtIndex(QNPetListView& view, int index) {
    auto* cell = dynamic_cast<QNPetListPetCell*>(view.dequeueCell());
    if (!cell) {
        cell = create<QNPetListPetCell>();
        cell->setCellType(getCellType());
        if (auto* card = dynamic_cast<QNPetCardCCB*>(cell->card())) {
            card->setListener(this);
            // Set once with the listener, since a reused cell keeps its card.
            card->setReadOnly(true);
        }
    }
    // Outside the branch above, because a reused card may still carry the face chosen earlier.
    if (auto* card = dynamic_cast<QNPetCardCCB*>(cell->card())) card->setCardType(m_cardType);
    updateCell(*cell, index);
    return cell;
}

void QNPlayerFormation::onCurrentIndexChanged(int index) {
    QNPetListScene::onCurrentIndexChanged(index);
    updatePetlistInfo(index);
}

void QNPlayerFormation::onStopScroll(int index) {
    updatePetlistInfo(index);
}

void QNPlayerFormation::updatePetlistInfo(int index) {
    // Also covers the call from afterListInit on an empty list, where index 0 is already out of
    // range.
    if (!m_info || index < 0 || index >= getDataCount()) return;
    if (isHeroEntry(index)) return m_info->showHeroInfo(playerRecord());
    if (const PetData* pet = getPetData(index)) m_info->setPetData(*pet);
}

void QNPlayerFormation::showCardType(QNPetCardType type) {
    // A second press of the same button turns the cards back to plain.
    m_cardType = type == m_cardType ? QNPetCardType::None : type;
    if (m_info) m_info->setOpenFace(m_cardType);
    if (listView()) listView()->reloadData();
}

void QNPlayerFormation::detailClickNotify() {
    showCardType(QNPetCardType::Attributes);
}

void QNPlayerFormation::equipClickNotify() {
    showCardType(QNPetCardType::Equipment);
}

void QNPlayerFormation::skillClickNotify() {
    showCardType(QNPetCardType::Skills);
}

void QNPlayerFormation::fateClickNotify() {
    showCardType(QNPetCardType::Fates);
}

int QNPlayerFormation::currentTarget() const {
    if (!listView()) return kHeroTargetId;
    // The hero's entry has no pet, so null stands for the hero here.
    const PetData* pet = getPetData(listView()->firstIndex());
    return pet ? pet->id() : kHeroTargetId;
}

void QNPlayerFormation::onEquipCellClick(int part) {
    // The free function is given this player's record, where the roster asks playerData() for the
    // viewer's own parts.
    showChoice(getEquipParts(playerRecord(), staticData(), currentTarget(), part));
}

// The slot is not used: whichever one is tapped, the pop-up lists all fates for the unit and opens
// on the first.
void QNPlayerFormation::onFateCellClick(int) {
    showChoice(geFateParts(playerRecord(), staticData(), currentTarget()));
}

template <class Entry>
void QNPlayerFormation::showChoice(std::vector<Entry> candidates) {
    // A part that nobody wears and that nothing in the bag fits opens nothing, and says so.
    if (candidates.empty()) return showPopInfo(text("Team.NothingThere"));
    // A constant expression, as openScreen needs the id as a template argument.
    constexpr QNScreenId id = std::is_same_v<Entry, QNFateInfoData> ? QNScreenId::FateChoice : QNScreenId::GearChoice;
    const Size size{m_info ? m_info->size().width : 0, kChoiceHeight};
    auto* choice = dynamic_cast<QNGearChoice<Entry>*>(openScreen<id>(
        {.targetId = currentTarget(), .candidates = std::move(candidates), .size = size, .readOnly = true}));
    if (!choice) return;
    // From the list's position this is 318 along (308 + 10) and 180 up (170 + 10).
    choice->setPosition(listView()->position() + Vec2(kBigCellSize.width, kChoiceAbove) + kChoiceOffset);
    // Index 0 exists, since an empty list has returned above.
    choice->seletedCell(0);
}

}  // namespace qan
