#include "Fate/QNFateBagList.h"

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagItem.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/Panels.h"
#include "scene/NineSlice.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr Size kCellSize{100, 100};
constexpr float kSideMargin = 100;
constexpr float kHeight = 500;
constexpr float kGridMargin = 60;
constexpr float kGridHeight = 400;
/// The grid's top lies this far under the board's.
constexpr float kGridTop = 25;
constexpr float kIndicatorSpace = 5;

const protocol::MsgPlayerLoginResponse& hero() {
    return playerData().snapshot();
}

int fateCount() {
    return std::min(hero().fatesinbag_size(), QNFateBagList::kCells);
}

}  // namespace

bool QNFateBagList::init() {
    if (!QNLayer::init()) return false;
    setSize({windowSize().width - kSideMargin, kHeight});
    if (!addPanel(*this, "ui_board12.png", {{}, size()})) return false;

    const Size gridSize{size().width - kGridMargin, kGridHeight};
    m_grid = addChild(create<QNTable>(
        gridSize, QNRows<QNFateBagItem>{
                      .cellSize = kCellSize,
                      // All 20 cells fit one page in a wide window; the dots show only when they do not.
                      .pages = QNPages{.indicator = [](int pages) { return pages > 1 ? makePageDots(pages) : nullptr; },
                                       .indicatorSpace = kIndicatorSpace},
                      .count = fateCount,
                      .places = {.open = [] { return std::min(hero().fatebagamount(), kCells); },
                                 .all = [] { return kCells; },
                                 .freeLook = "fatebag_cell.png",
                                 .lockedLook = "fatebag_cell_locked.png",
                                 .onTapLocked = [this](int index) { offerCellsUpTo(index); }},
                      .fill =
                          [this](QNFateBagItem& item, int index) {
                              const protocol::PBFateData& fate = hero().fatesinbag(index);
                              item.setFate(fate);
                              if (m_delegate) m_delegate->markItem(item, fate);
                          },
                      .onTap = [this](int index) { onTabelCellClick(index); },
                      .highlight = [] { return create<NineSlice>("ui_item_hl.png", kCellSize); },
                  }));
    m_grid->reloadData();
    m_grid->setPosition({(size().width - gridSize.width) / 2, size().height - kGridTop - m_grid->size().height});
    return true;
}

void QNFateBagList::refreshBag() {
    m_grid->clearSelection();
    m_grid->reloadData();
}

void QNFateBagList::disCurrentCell() {
    // The cells chosen for buying keep their highlights until the question is answered.
    if (m_offer.chosenCount() == 0) m_grid->clearSelection();
}

int QNFateBagList::openedBagCount() const {
    return hero().fatebagamount();
}

void QNFateBagList::onTabelCellClick(int index) {
    const Node* row = m_grid->rowAt(index);
    if (!m_delegate || !row || index >= fateCount()) return;
    m_grid->setSelection({index});
    m_delegate->bagItemClickNotify(index, row->worldBox().center());
}

void QNFateBagList::offerCellsUpTo(int index) {
    const int open = openedBagCount();
    m_offer.offerUpTo(*m_grid, open, index, open, [this](int count) { confirmOpenBag(count); });
}

void QNFateBagList::confirmOpenBag(int count) {
    protocol::MsgExpandFateBagRequest message;
    message.set_num(count);
    // The model writes the new size, and the screen draws the pages again when it hears of it.
    request(kExpandFateBag, message, [](const protocol::MsgExpandFateBagResponse*) {});
}

}  // namespace qan
