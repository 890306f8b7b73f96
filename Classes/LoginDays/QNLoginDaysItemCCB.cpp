/*
 * Picks the card's pictures by day and its overlays by state.
 */
#include "LoginDays/QNLoginDaysItemCCB.h"

#include <fmt/format.h>

#include "scene/Sprite.h"

namespace qan {
namespace {

/// The number of each day's reward picture.
constexpr int kRewardPictures[kLoginDays] = {3, 5, 2, 5, 3, 5, 4};

}  // namespace

void QNLoginDaysItemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_spDay", m_spDay);
    layout.require("m_spPrizeDesc", m_spPrizeDesc);
    layout.require("m_rewardIcon", m_rewardIcon);
    layout.require("m_spGot", m_spGot);
    layout.require("m_mask", m_mask);
}

void QNLoginDaysItemCCB::setDay(int day) {
    // Day 3 shows Day3, Prize3 and, through the table, Reward5. A day outside 0 to 6 uses picture
    // 0 for all three, which also keeps the table lookup in bounds.
    const bool known = day >= 0 && day < kLoginDays;
    m_spDay->setFrame(fmt::format("LoginDays_Day{}.png", known ? day : 0));
    m_spPrizeDesc->setFrame(fmt::format("LoginDays_Prize{}.png", known ? day : 0));
    m_rewardIcon->setFrame(fmt::format("LoginDays_Reward{}.png", known ? kRewardPictures[day] : 0));
}

void QNLoginDaysItemCCB::setStat(int state) {
    // Due and missed days show neither overlay.
    m_spGot->setVisible(state == kDayTaken);
    m_mask->setVisible(state == kDayAhead);
}

}  // namespace qan
