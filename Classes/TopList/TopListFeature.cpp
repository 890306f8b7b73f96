/*
 * Enters the leaderboards in the table of screens, opened at the board type that the entry names.
 */
#include "TopList/TopListFeature.h"

#include "TopList/QNTopList.h"
#include "TopList/TopListScreens.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"

namespace qan {

void installTopListFeature() {
    fillScreen<QNScreenId::RankList>([](const QNRankListEntry& entry) { return create<QNTopList>(entry.rankType); });
}

}  // namespace qan
