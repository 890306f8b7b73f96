/*
 * Copies each reply once and files that copy both as the latest and under its type, where it takes
 * the place of the board's previous reply.
 */
#include "Data/QNRankBoards.h"

#include "Data/QNSlices.h"
#include "PBRankList.pb.h"

namespace qan {

using namespace protocol;

std::shared_ptr<const MsgRankListResponse> QNRankBoards::board(int type) const {
    const auto found = m_boards.find(type);
    return found == m_boards.end() ? nullptr : found->second;
}

void QNRankBoards::apply(const MsgRankListResponse& reply) {
    m_latest = std::make_shared<MsgRankListResponse>(reply);
    m_boards[reply.type()] = m_latest;
    announceSlices({QNSlice::Ranks});
}

}  // namespace qan
