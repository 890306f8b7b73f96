#include "Bag/QNBagList.h"

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNBagItem.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr Size kCellSize{100, 100};
constexpr Size kIconSize{80, 80};
constexpr char kCell[] = "bag_cell.png";
constexpr float kSideMargin = 100;
constexpr float kHeight = 500;
constexpr float kGridMargin = 60;
constexpr float kGridHeight = 400;
constexpr float kIndicatorSpace = 5;

const protocol::MsgPlayerLoginResponse& hero() {
    return playerData().snapshot();
}

int itemCount() {
    return hero().bagitems_size();
}

}  // namespace

bool QNBagList::init() {
    if (!QNLayer::init()) return false;
    setSize({windowSize().width - kSideMargin, kHeight});
    return addPanel(*this, "ui_board12.png", {{}, size()}) != nullptr;
}

void QNBagList::setBagPages() {
    if (m_grid) return;
    const Size gridSize{size().width - kGridMargin, kGridHeight};
    m_grid = addChild(create<QNTable>(
        gridSize, QNRows<QNBagItem>{
                      .cellSize = kCellSize,
                      .pages = QNPages{.indicatorSpace = kIndicatorSpace},
                      .count = itemCount,
                      .places = {.open = [] { return hero().bagopen(); },
                                 .all = [] { return hero().bagmax(); },
                                 .freeLook = kCell,
                                 .lockedLook = "bag_cell_locked.png",
                                 .onTapLocked = [this](int index) { offerCellsUpTo(index); }},
                      .make =
                          [] {
                              auto* item = create<QNBagItem>();
                              item->setBorder(create<Sprite>(kCell), kIconSize);
                              return item;
                          },
                      .fill = [](QNBagItem& item, int index) { item.setItemData(&hero().bagitems(index)); },
                      .onTap = [this](int index) { tapItem(index); },
                      .choice = QNChoice::One,
                      .highlight = [] { return create<NineSlice>("ui_item_hl.png", kCellSize); },
                  }));
    // The dots make the table taller: the pages and their dots stand in the middle of the board.
    m_grid->reloadData();
    m_grid->setPosition({(size().width - m_grid->size().width) / 2, (size().height - m_grid->size().height) / 2});
}

void QNBagList::refreshBag() {
    if (!m_grid) return;
    disCurrentCell();
    m_grid->reloadData();
}

void QNBagList::disCurrentCell() {
    // The cells chosen for buying keep their highlights until the question is answered.
    if (m_grid && m_offer.chosenCount() == 0) m_grid->clearSelection();
}

int QNBagList::openedBagCount() const {
    return hero().bagopen();
}

void QNBagList::tapItem(int index) {
    const Node* row = m_grid->rowAt(index);
    if (!m_delegate || !row || index >= itemCount()) return;
    m_delegate->bagItemClickNotify(index, row->worldBox().center());
}

void QNBagList::offerCellsUpTo(int index) {
    const int open = openedBagCount();
    m_offer.offerUpTo(*m_grid, open, index, hero().buybagcnt(), [this](int count) { confirmOpenBag(count); });
}

void QNBagList::confirmOpenBag(int count) {
    protocol::MsgExpandItemBagRequest message;
    message.set_num(count);
    // The model writes the new size, and the screen draws the pages again when it hears of it.
    request(kExpandItemBag, message, [](const protocol::MsgExpandItemBagResponse*) {});
}

}  // namespace qan
