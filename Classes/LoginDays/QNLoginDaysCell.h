#pragma once

#include "PBForward.h"
#include "scene/Node.h"

namespace qan {

class QNLoginDaysItemCCB;

/// One day of the seven days' strip, which fills it again as it scrolls: the card of the day and of its award.
class QNLoginDaysCell : public Node {
public:
    ~QNLoginDaysCell() override;

    /// Fails when the card cannot be read.
    bool init() override;

    /// Null for a day that the campaign does not list, which is still ahead.
    void setAward(const protocol::PBCampaignAwardData* award);
    /// Counted from 0.
    void setDay(int day);

private:
    RefPtr<QNLoginDaysItemCCB> m_item;
};

}  // namespace qan
