/*
 * Keeps the pets behind a carousel and translates between carousel indexes and pets. setPetDatas
 * stores the pets, makes the carousel on its first call with this screen as data source and
 * delegate, then sets the arrows and reports the starting cell. With the hero shown, the hero has
 * index 0 and each pet sits one place later. The cell classes at the end choose which layouts form
 * the two halves of a cell.
 */
#include "UI/QNPetListScene.h"

#include <algorithm>
#include <functional>

#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "io/Files.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

/// The carousel keeps this far from the window's edges.
constexpr float kListMargin = 24;
constexpr float kArrowsAbove = 150;
constexpr float kArrowGap = 4;
constexpr float kStackedArrowGap = 16;

/// A cell's half from its layout, or null where the package has none for it.
template <class T>
T* readHalf(const std::string& path, bool required) {
    // An optional layout is looked for first, so its absence yields null without an attempt to
    // read it.
    if (!required && !Files::sharedInstance().exists(path)) return nullptr;
    return readCCBNode<T>(path);
}

/// Makes an arrow take the tap that turns the carousel a card on or back.
void tapArrow(Sprite& arrow, std::function<void()> onTap) {
    auto* area = arrow.addChild(create<Button>());
    area->setSize(arrow.size());
    area->setPosition(arrow.size().center());
    area->setZoomOnTouchDown(false);
    area->onTap(std::move(onTap));
}

}  // namespace

bool QNPetListScene::init() {
    if (!QNSceneLayer::init()) return false;
    m_rightArrow = addChild(create<Sprite>("ui_arrow.png"), kTopZorder);
    m_leftArrow = addChild(create<Sprite>("ui_arrow.png"), kTopZorder);
    if (m_rightArrow) tapArrow(*m_rightArrow, [this] { turnCarousel(1); });
    if (m_leftArrow) tapArrow(*m_leftArrow, [this] { turnCarousel(-1); });
    if (m_rightArrow) m_rightArrow->setName("nextPet");
    if (m_leftArrow) m_leftArrow->setName("previousPet");
    if (m_rightArrow) {
        m_rightArrow->setAnchor({1, 0.5f});
        m_rightArrow->setPosition(VQXGetScreenPoint(-20, kArrowsAbove, kAlignBottomRight));
        m_rightArrow->setVisible(m_showArrow);
    }
    if (m_leftArrow) {
        // Both arrows use one picture, so the one pointing back is mirrored.
        m_leftArrow->setFlipX(true);
        m_leftArrow->setAnchor({0, 0.5f});
        m_leftArrow->setPosition(VQXGetScreenPoint(16, kArrowsAbove, kAlignBottomLeft));
        m_leftArrow->setVisible(m_showArrow);
    }
    return true;
}

void QNPetListScene::setPetDatas(std::vector<PetData> pets, int selectedId) {
    m_petDatas = std::move(pets);
    m_selectedId = selectedId;
    int start = 0;
    const auto selected = std::ranges::find(m_petDatas, selectedId, &PetData::id);
    if (selectedId >= 0 && selected != m_petDatas.end()) {
        // The hero moves the pets up by one: with ids 7 and 9, 9 selected and the hero shown, the
        // start is 1 + 1 = 2. An unknown or negative id leaves 0, which is the hero when there is
        // one.
        start = static_cast<int>(selected - m_petDatas.begin()) + (m_showHero ? 1 : 0);
    }
    if (!m_listView) {
        const Size view{windowSize().width - 2 * kListMargin, windowSize().height - 2 * kListMargin};
        m_listView = addChild(create<QNPetListView>(this, view, start));
        m_listView->setDelegate(this);
        m_listView->setPosition({kListMargin, kListMargin});
        m_listView->reloadData();
    }
    // Needs the carousel to exist, because the arrow's place depends on its position and its big
    // cell.
    placeLeftArrow();
    updateArrowState(start);
    afterListInit();
    // Reports the start as if the carousel had just stopped there, so that a screen handles its
    // first cell in the same way as a later one.
    onStopScroll(start);
}

void QNPetListScene::placeLeftArrow() {
    if (m_arrowsAtTheRightEdge && m_leftArrow && m_rightArrow) {
        const Rect next = m_rightArrow->boundingBox();
        // The arrow is anchored at half its height, so that half is added to leave the gap below
        // its lower edge. If the other arrow's top is at 190 and this one is 60 high, its middle
        // is at 190 + 16 + 30 = 236.
        m_leftArrow->setPosition({next.minX(), next.maxY() + kStackedArrowGap + m_leftArrow->size().height / 2});
        return;
    }
    // At the start of the row of small cells, clear of the big card.
    if (!m_leftArrow || !m_listView) return;
    const float bigWidth = bigCellSizeForTable(*m_listView).width;
    // Moves it sideways only; the height set in init stays. A big cell 400 wide gives 24 + 400 + 4
    // = 428.
    m_leftArrow->setX(m_listView->position().x + bigWidth + kArrowGap);
}

void QNPetListScene::turnCarousel(int cells) {
    // An empty carousel must stop here, since the clamp below would get an upper bound of -1,
    // under its lower bound of 0, which is undefined.
    if (!m_listView || m_listView->cellCount() == 0) return;
    m_listView->slideToIndex(std::clamp(m_listView->firstIndex() + cells, 0, m_listView->cellCount() - 1));
}

void QNPetListScene::updatePetDatas(std::vector<PetData> pets) {
    m_petDatas = std::move(pets);
    if (m_listView) m_listView->reloadData();
}

// The pointer leads into m_petDatas, so it must not be kept across setPetDatas or updatePetDatas,
// which replace that vector. With the hero shown, index 3 is the pet at position 2.
const PetData* QNPetListScene::getPetData(int index) const {
    if (index < 0 || index >= countOfEntries() || isHeroEntry(index)) return nullptr;
    return &m_petDatas[index - (m_showHero ? 1 : 0)];
}

// An index with neither hero nor pet leaves the cell's content unchanged.
void QNPetListScene::updateCell(QNPetListViewCell& cell, int index) {
    if (isHeroEntry(index)) return cell.showHero(m_hero);
    if (const PetData* pet = getPetData(index)) cell.setPetData(*pet);
}

void QNPetListScene::updateArrowState(int index) {
    if (!m_showArrow || !m_leftArrow || !m_rightArrow) return;
    m_leftArrow->setVisible(index > 0);
    // The count comes from the overridable numberOfCellsInTableView once the carousel exists, so a
    // screen that changes the count gets matching arrows. Of three cells, index 0 shows only the
    // arrow on, and index 2 only the arrow back.
    m_rightArrow->setVisible(index < getDataCount() - 1);
}

int QNPetListScene::numberOfCellsInTableView(QNPetListView&) {
    return countOfEntries();
}

Size QNPetListScene::cellSizeForTable(QNPetListView&) {
    return kSmallCellSize;
}

bool QNPetListPetCell::init() {
    if (!QNPetListViewCell::init()) return false;
    setParts(readHalf<QNPetListViewCellPart>("ccbi/petlist_cell.ccbi", true),
             readHalf<QNPetListViewCellCard>("ccbi/petlist_card_nor.ccbi", true), false);
    return true;
}

bool QNPetListEquipCell::init() {
    // The equipment card may be absent; the cell then keeps its small row at whatever width it
    // has.
    if (!QNPetListViewCell::init()) return false;
    setParts(readHalf<QNPetListViewCellPart>("ccbi/petlist_cell.ccbi", true),
             readHalf<QNPetListViewCellCard>("ccbi/petlist_card_equip.ccbi", false), true);
    return true;
}

bool QNPetListFateCell::init() {
    if (!QNPetListViewCell::init()) return false;
    setParts(readHalf<QNPetListViewCellPart>("ccbi/petlist_cell.ccbi", true),
             readHalf<QNPetListViewCellCard>("ccbi/petlist_card_fate.ccbi", false), false);
    return true;
}

}  // namespace qan
