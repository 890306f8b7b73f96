#pragma once

#include <map>
#include <memory>

#include "PBForward.h"

namespace qan {

/// The leaderboards as the server told them last: each board's rows by its type, and the reply that came last, whose
/// `type` says which board it was and whose `items` name the boards. Each reply raises the event of `QNSlice::Ranks`.
///
///     if (const auto board = dataManager().ranks().board(type)) show(*board);
class QNRankBoards {
public:
    /// Null until the server has sent that board. A copy that a screen keeps stays whole and unchanged.
    std::shared_ptr<const protocol::MsgRankListResponse> board(int type) const;
    /// Null before the first reply.
    std::shared_ptr<const protocol::MsgRankListResponse> latest() const { return m_latest; }

    void apply(const protocol::MsgRankListResponse& reply);

private:
    std::map<int, std::shared_ptr<const protocol::MsgRankListResponse>> m_boards;
    std::shared_ptr<const protocol::MsgRankListResponse> m_latest;
};

}  // namespace qan
