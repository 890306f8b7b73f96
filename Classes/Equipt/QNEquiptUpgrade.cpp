#include "Equipt/QNEquiptUpgrade.h"

#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNPlayerData.h"
#include "Data/QNSlices.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "scene/NineSlice.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

using namespace protocol;

constexpr const char* kPanelLayout = "ccbi/equip_upgrade.ccbi";
constexpr const char* kArrowRoomBoard = "ui_board2.png";
/// Beside the big card, which stands at the carousel's left end.
constexpr Vec2 kPanelPlace{489, 24};
constexpr int kPanelZ = 1;
/// The carousel's arrows stand on a board of their own, from the panel to near the window's edge, which hides the
/// small cards behind it as the panel does.
constexpr float kArrowRoomEdge = 16;

}  // namespace

const QNScreenFrame QNEquiptUpgrade::kFrame{
    .title = "Main.EquiptUpgrade", .coins = kCoinPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

QNEquiptUpgrade::QNEquiptUpgrade() : QNPetListScene(kFrame) {
    m_showHero = true;
    // The panel covers the row of small cards.
    m_arrowsAtTheRightEdge = true;
}

bool QNEquiptUpgrade::init() {
    if (!QNPetListScene::init()) return false;
    setPlayerData(playerData().snapshot());
    // Without its panel the forge still shows the cards.
    m_panel = readCCBNode<QNEquipUpgradeCCB>(kPanelLayout);
    if (m_panel) {
        m_panel->setPosition(kPanelPlace);
        addChild(m_panel, kPanelZ);
        const float left = kPanelPlace.x + m_panel->size().width;
        const Size room{windowSize().width - kArrowRoomEdge - left, m_panel->size().height};
        if (auto* board = addChild(create<NineSlice>(kArrowRoomBoard, room), kPanelZ)) {
            board->setAnchor({});
            board->setPosition({left, kPanelPlace.y});
        }
    }
    return true;
}

void QNEquiptUpgrade::onEnter() {
    QNPetListScene::onEnter();
    // The attributes that a strengthening raises come in a push of their own.
    observeSlices(*this, {QNSlice::Gear, QNSlice::Bag, QNSlice::Pets, QNSlice::Hero}, [this] { refreshCentredCard(); });
}

QNEquiptCardCCB* QNEquiptUpgrade::cardAt(int index) const {
    QNPetListViewCell* cell = listView() ? listView()->cellAtIndex(index) : nullptr;
    return cell ? dynamic_cast<QNEquiptCardCCB*>(cell->card()) : nullptr;
}

QNPetListViewCell* QNEquiptUpgrade::tableCellAtIndex(QNPetListView& view, int index) {
    auto* cell = dynamic_cast<QNPetListEquipCell*>(view.dequeueCell());
    if (!cell) {
        cell = create<QNPetListEquipCell>();
        if (auto* card = dynamic_cast<QNEquiptCardCCB*>(cell->card()))
            card->onSlotTap([this](int slot) { showSlot(slot); });
    }
    fillCard(*cell, index);
    return cell;
}

const MessageList<ItemData>* QNEquiptUpgrade::equipsAt(int index) const {
    if (isHeroEntry(index)) return &playerData().snapshot().equips();
    const PetData* copy = getPetData(index);
    const PetData* pet = copy ? playerData().getPetData(copy->id()) : nullptr;
    return pet ? &pet->equips() : nullptr;
}

void QNEquiptUpgrade::fillCard(QNPetListViewCell& cell, int index) {
    if (isHeroEntry(index)) return cell.showHero(playerData().snapshot());
    const PetData* copy = getPetData(index);
    if (!copy) return;
    const PetData* pet = playerData().getPetData(copy->id());
    cell.setPetData(pet ? *pet : *copy);
}

void QNEquiptUpgrade::onStopScroll(int index) {
    if (!m_panel || index < 0 || index >= getDataCount()) return;
    const MessageList<ItemData>* equips = equipsAt(index);
    const auto [first, slot] = equips ? getFirstValidItem(*equips) : std::pair<const ItemData*, int>{nullptr, 0};
    m_panel->setEquipId(first ? first->identifyid() : 0);
    if (QNEquiptCardCCB* card = first ? cardAt(index) : nullptr) card->selectEquip(slot);
}

void QNEquiptUpgrade::showSlot(int slot) {
    // Whichever card told of the tap, the slot is read from the unit in the middle.
    const MessageList<ItemData>* equips = listView() ? equipsAt(listView()->currentIndex()) : nullptr;
    if (!m_panel || !equips || slot < 0 || slot >= equips->size()) return;
    if (isFilledSlot((*equips)[slot])) m_panel->setEquipId((*equips)[slot].identifyid());
}

void QNEquiptUpgrade::refreshCentredCard() {
    if (!listView()) return;
    const int index = listView()->currentIndex();
    if (QNPetListViewCell* cell = listView()->cellAtIndex(index)) fillCard(*cell, index);
}

}  // namespace qan
