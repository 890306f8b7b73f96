#pragma once

#include "UI/Qan/QNTabBoard.h"
#include "Widgets/VQXTabView.h"

namespace qan {

class QNTable;

/// One leaderboard's page: the rows of its board as the model keeps them, of which a tap selects one and a second tap
/// on it opens that player's team.
class QNRankView : public VQXTabView {
public:
    explicit QNRankView(int type) : m_type(type) {}

    void loadResource() override;
    /// Shows the model's board of this page again, with no row selected.
    void setListData();
    int rowCount() const;
    QNTable* table() const { return m_table; }

private:
    void onRowTap(int index);

    int m_type;
    RefPtr<QNTable> m_table;
    /// The row's index, not its cell: cells are reused as the table scrolls.
    int m_selected = -1;
};

/// The leaderboards: a tab for each board that the server names, each a `QNRankView`. The boards are the model's.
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
    /// Shows the board that came last.
    void ranListResponse();

    int m_initialType;
    int m_shownType = -2;
};

}  // namespace qan
