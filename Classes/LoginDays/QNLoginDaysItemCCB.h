#pragma once

#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Sprite;

inline constexpr int kLoginDays = 7;

/// The `operate` of a day's award.
enum QNLoginDayState : int { kDayAhead = -1, kDayDue, kDayMissed, kDayTaken };

/// The card of one login day, "ccbi/login_days_item.ccbi".
class QNLoginDaysItemCCB : public Node, public LayoutOwner {
public:
    /// Counted from 0.
    void setDay(int day);
    void setStat(int state);

    void bindLayout(LayoutBinder& layout) override;

private:
    RefPtr<Sprite> m_spDay;
    RefPtr<Sprite> m_spPrizeDesc;
    RefPtr<Sprite> m_rewardIcon;
    RefPtr<Node> m_spGot;
    RefPtr<Node> m_mask;
};

}  // namespace qan
