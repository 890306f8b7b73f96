/*
 * Feeds the paged grid from the player's snapshot. The grid asks through small callbacks how many
 * items there are, how many cells are open or can exist, and what a cell holds, so no count is
 * kept here. Taps go on to the delegate, and buying cells becomes a request to the server.
 */
#include "Bag/QNBagList.h"

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNBagItem.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Size kIconSize{80, 80};
constexpr char kCell[] = "bag_cell.png";
constexpr float kIndicatorSpace = 5;

const protocol::MsgPlayerLoginResponse& hero() {
    return playerData().snapshot();
}

}  // namespace

bool QNBagList::init() {
    return QNBagGrid::init() &&
           placeGrid(QNRows<QNBagItem>{
               .pages = QNPages{.indicatorSpace = kIndicatorSpace},
               .count = [] { return hero().bagitems_size(); },
               .places = {.open = [] { return hero().bagopen(); },
                          .all = [] { return hero().bagmax(); },
                          .freeLook = kCell,
                          .lockedLook = "bag_cell_locked.png"},
               .make =
                   [] {
                       auto* item = create<QNBagItem>();
                       item->setBorder(create<Sprite>(kCell), kIconSize);
                       return item;
                   },
               .fill = [](QNBagItem& item, int index) { item.setItemData(&hero().bagitems(index)); },
           });
}

int QNBagList::openedBagCount() const {
    return hero().bagopen();
}

void QNBagList::itemTapped(int index, Vec2 cellCentre) {
    if (m_delegate) m_delegate->bagItemClickNotify(index, cellCentre);
}

// The step of the price follows the number of cells bought so far, so the open count passed in is
// left unread.
int QNBagList::pricedFrom(int) const {
    return hero().buybagcnt();
}

// The reply handler is empty: a purchase shows only once the snapshot holds more open cells and
// the grid is refreshed.
void QNBagList::buyCells(int count) {
    protocol::MsgExpandItemBagRequest message;
    message.set_num(count);
    request(kExpandItemBag, message, [](const protocol::MsgExpandItemBagResponse*) {});
}

}  // namespace qan
