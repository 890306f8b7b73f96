#include "TopList/QNTopList.h"

#include "Data/QNRequests.h"
#include "Localize/FormatText.h"
#include "Localize/Text.h"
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

void QNRankView::loadResource() {
    if (m_table) return;
    const Size view{size().width - 2 * kMargin, size().height - 2 * kMargin};
    m_table = addChild(create<QNTable>(view, QNRows<QNRankCell>{
                                                 .cellSize = {view.width, kRowHeight},
                                                 .count = [this] { return rowCount(); },
                                                 .make = [] { return create<QNRankCell>(); },
                                                 .fill =
                                                     [this, view](QNRankCell& row, int index) {
                                                         row.setSize({view.width, kRowHeight});
                                                         const PBRankListData& data = m_board->curdata(index);
                                                         row.setName(data.pname());
                                                         row.setLevel(data.plvl());
                                                         row.setVipLevel(data.viplvl());
                                                         row.setRank(data.rank());
                                                         const int type = m_board->type();
                                                         const std::string valueName =
                                                             type >= 0 && type < m_board->items_size()
                                                                 ? m_board->items(type).valuename()
                                                                 : std::string();
                                                         row.setValue(formatText("%s:%6d", valueName, data.value()));
                                                         row.setSelected(index == m_selected);
                                                     },
                                                 .onTap = [this](int index) { onRowTap(index); },
                                             }));
    m_table->setPosition({kMargin, kMargin / 2});
}

void QNRankView::setListData(const MsgRankListResponse& board) {
    m_board = std::make_shared<MsgRankListResponse>(board);
    m_selected = -1;
    if (m_table) m_table->reloadData();
}

void QNRankView::onRowTap(int index) {
    // The index, not the cell: cells are reused as the table scrolls.
    if (!m_board || index < 0 || index >= rowCount()) return;
    if (index == m_selected) {
        requests::requestPlayerFormation(m_board->curdata(index).pid());
        return;
    }
    m_selected = index;
    m_table->reloadData();
}

QNTopList::QNTopList(int rankType) : QNTabBoard(text("Main.TopList")), m_initialType(rankType) {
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
    if (!hasPages()) requestRankList(m_initialType);
}

void QNTopList::requestRankList(int type) {
    MsgRankListRequest message;
    message.set_type(type);
    request(kRankList, message, [this](const MsgRankListResponse* reply) {
        if (reply) ranListResponse(*reply);
    });
}

void QNTopList::ranListResponse(const MsgRankListResponse& reply) {
    if (!hasPages()) {
        std::vector<VQXTabView*> boards;
        for (const PBRankListItem& item : reply.items()) {
            auto* board = create<QNRankView>();
            board->setTitle(item.rankname());
            boards.push_back(board);
        }
        if (boards.empty()) return;
        m_shownType = reply.type();
        setPages(boards);
    }
    m_shownType = reply.type();
    // A board of a type that has no page changes none.
    QNRankView* shown = page(m_shownType);
    if (!shown) return;
    pages().setCurrentView(m_shownType);
    shown->setListData(reply);
}

}  // namespace qan
