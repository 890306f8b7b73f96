/*
 * Fills the bag's grid from the player's snapshot and asks the server for more cells. It caches
 * nothing: the row count, the open places and the filling of a cell read the snapshot when they
 * run, so a redraw shows its present state.
 */
#include "Fate/QNFateBagList.h"

#include <algorithm>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagItem.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"

namespace qan {
namespace {

/// The grid's top lies this far under the board's.
constexpr float kGridTop = 25;
constexpr float kIndicatorSpace = 5;

const protocol::MsgPlayerLoginResponse& hero() {
    return playerData().snapshot();
}

}  // namespace

bool QNFateBagList::init() {
    // Fates and open cells are both cut to kCells: with 23 fates in the snapshot, 20 rows are
    // filled.
    return QNBagGrid::init() &&
           placeGrid(
               QNRows<QNFateBagItem>{
                   // All 20 cells fit one page in a wide window; the dots show only when they do not.
                   .pages = QNPages{.indicator = [](int pages) { return pages > 1 ? makePageDots(pages) : nullptr; },
                                    .indicatorSpace = kIndicatorSpace},
                   .count = [] { return std::min(hero().fatesinbag_size(), kCells); },
                   .places = {.open = [] { return std::min(hero().fatebagamount(), kCells); },
                              .all = [] { return kCells; },
                              .freeLook = "fatebag_cell.png",
                              .lockedLook = "fatebag_cell_locked.png"},
                   .fill =
                       [this](QNFateBagItem& item, int index) {
                           const protocol::PBFateData& fate = hero().fatesinbag(index);
                           item.setFate(fate);
                           if (m_mark) m_mark(item, fate);
                       },
               },
               kGridTop);
}

// The uncut number, unlike the grid's open places, which stop at kCells.
int QNFateBagList::openedBagCount() const {
    return hero().fatebagamount();
}

void QNFateBagList::itemTapped(int index, Vec2 cellCentre) {
    if (m_delegate) m_delegate->bagItemClickNotify(index, cellCentre);
}

// The reply changes nothing here: more cells open only once the snapshot's fatebagamount has grown
// and the grid is drawn again.
void QNFateBagList::buyCells(int count) {
    protocol::MsgExpandFateBagRequest message;
    message.set_num(count);
    request(kExpandFateBag, message, [](const protocol::MsgExpandFateBagResponse*) {});
}

}  // namespace qan
