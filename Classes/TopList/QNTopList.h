#pragma once

#include <memory>
#include <vector>

#include "PBRankList.pb.h"
#include "UI/Qan/QNTabBoard.h"
#include "Widgets/VQXTabView.h"

namespace qan {

class QNTable;

/// One leaderboard's page: its rows, of which a tap selects one and a second tap on it opens that player's team.
class QNRankView : public VQXTabView {
public:
    void loadResource() override;
    /// Keeps a copy of the board and shows its rows.
    void setListData(const protocol::MsgRankListResponse& board);
    int rowCount() const { return m_board ? m_board->curdata_size() : 0; }
    QNTable* table() const { return m_table; }

private:
    void onRowTap(int index);

    std::shared_ptr<const protocol::MsgRankListResponse> m_board;
    RefPtr<QNTable> m_table;
    int m_selected = -1;
};

/// The leaderboards: a tab for each board that the server names, each a `QNRankView`.
///
///     openScreen<QNScreenId::RankList>(QNRankListEntry{kArenaBoard});
class QNTopList : public QNTabBoard {
public:
    explicit QNTopList(int rankType);

    void onEnter() override;
    /// Null for a board that has no page, and before the first reply.
    QNRankView* page(int type) const;
    int shownType() const { return m_shownType; }

private:
    void requestRankList(int type);
    void ranListResponse(const protocol::MsgRankListResponse& reply);

    int m_initialType;
    int m_shownType = -2;
};

}  // namespace qan
