/*
 * Shows the leaderboards as tabs whose rows are read from the model whenever they are drawn. On
 * entering, the board watches the ranks slice and asks for its initial type; the first reply names
 * the boards, and a page is built for each. After that a turned tab sends a request, the model
 * takes in the reply, and the slice's observer brings the page to the front and reloads its table.
 * Pages keep a type and a selected index, but no copy of the rows.
 */
#include "TopList/QNTopList.h"

#include <vector>

#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Data/QNSlices.h"
#include "Localize/FormatText.h"
#include "Localize/Text.h"
#include "PBRankList.pb.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNRankCell.h"
#include "Widgets/VQXTabController.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kRowHeight = 70;
constexpr float kMargin = 10;

}  // namespace

// Zero until the model has this board, so a page can be laid out before its reply has come.
int QNRankView::rowCount() const {
    const auto board = dataManager().ranks().board(m_type);
    return board ? board->curdata_size() : 0;
}

void QNRankView::loadResource() {
    if (m_table) return;
    // On a page 500 by 400 the table is 480 by 380. Placed at 10, 5, it leaves 10 on either side,
    // 5 below and 15 above.
    const Size view{size().width - 2 * kMargin, size().height - 2 * kMargin};
    m_table = addChild(create<QNTable>(view, QNRows<QNRankCell>{
                                                 .cellSize = {view.width, kRowHeight},
                                                 .count = [this] { return rowCount(); },
                                                 .make = [] { return create<QNRankCell>(); },
                                                 .fill =
                                                     [this, view](QNRankCell& row, int index) {
                                                         const auto board = dataManager().ranks().board(m_type);
                                                         // The board is fetched anew for each row and may
                                                         // have become shorter since the rows were counted,
                                                         // so the index is checked again.
                                                         if (!board || index >= board->curdata_size()) return;
                                                         row.setSize({view.width, kRowHeight});
                                                         const PBRankListData& data = board->curdata(index);
                                                         row.setName(data.pname());
                                                         row.setLevel(data.plvl());
                                                         row.setVipLevel(data.viplvl());
                                                         row.setRank(data.rank());
                                                         // A reply may name fewer boards than its own type.
                                                         const int type = board->type();
                                                         const std::string valueName =
                                                             type >= 0 && type < board->items_size()
                                                                 ? board->items(type).valuename()
                                                                 : std::string();
                                                         row.setValue(formatText("%s:%6d", valueName, data.value()));
                                                         row.setSelected(index == m_selected);
                                                     },
                                                 .onTap = [this](int index) { onRowTap(index); },
                                             }));
    m_table->setPosition({kMargin, kMargin / 2});
}

void QNRankView::setListData() {
    // The old index would mark whichever player now stands in that row; -1 matches no row.
    m_selected = -1;
    if (m_table) m_table->reloadData();
}

void QNRankView::onRowTap(int index) {
    const auto board = dataManager().ranks().board(m_type);
    if (!board || index < 0 || index >= board->curdata_size()) return;
    // From -1, a tap on row 3 only stores 3; the next tap on row 3 finds it equal and asks for
    // that player's team. The player's id is read from the model at that moment.
    if (index == m_selected) {
        requests::requestPlayerFormation(board->curdata(index).pid());
        return;
    }
    m_selected = index;
    // Reloading fills the rows again, which clears the old mark and sets the new one.
    m_table->reloadData();
}

QNTopList::QNTopList(int rankType) : QNTabBoard(text("Main.TopList")), m_initialType(rankType) {
    // A page's index is also its board's type, since pages are built in the order of types. The
    // comparison keeps a reply from asking again: a reply of type 4 sets m_shownType to 4 first,
    // so the turn to page 4 sends nothing, while a tap on tab 2 does.
    onPageShown = [this](int index) {
        if (hasPages() && index != m_shownType) requestRankList(index);
    };
}

QNRankView* QNTopList::page(int type) const {
    if (!hasPages() || type < 0 || type >= pages().pageCount()) return nullptr;
    return pages().getTabView<QNRankView>(type);
}

void QNTopList::onEnter() {
    QNTabBoard::onEnter();
    observeSlices(*this, {QNSlice::Ranks}, [this] { ranListResponse(); });
    // Entering again with the pages already built sends no request.
    if (!hasPages()) requestRankList(m_initialType);
}

void QNTopList::requestRankList(int type) {
    MsgRankListRequest message;
    message.set_type(type);
    // The model keeps the board, and tells of it.
    request(kRankList, message, [](const MsgRankListResponse*) {});
}

void QNTopList::ranListResponse() {
    const auto reply = dataManager().ranks().latest();
    if (!reply) return;
    if (!hasPages()) {
        std::vector<VQXTabView*> boards;
        for (int type = 0; type < reply->items_size(); ++type) {
            auto* board = create<QNRankView>(type);
            board->setTitle(reply->items(type).rankname());
            boards.push_back(board);
        }
        // A reply that names no boards builds nothing, so the next reply tries again.
        if (boards.empty()) return;
        // Must come before setPages, so that showing the reply's page is not taken for a player's
        // turn of the tab.
        m_shownType = reply->type();
        setPages(boards);
    }
    m_shownType = reply->type();
    // A board of a type that has no page changes none.
    QNRankView* shown = page(m_shownType);
    if (!shown) return;
    pages().setCurrentView(m_shownType);
    shown->setListData();
}

}  // namespace qan
