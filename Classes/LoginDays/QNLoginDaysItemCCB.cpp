#include "LoginDays/QNLoginDaysItemCCB.h"

#include <fmt/format.h>

#include "scene/Sprite.h"

namespace qan {
namespace {

/// The number of each day's reward picture.
constexpr int kRewardPictures[kLoginDays] = {3, 5, 2, 5, 3, 5, 4};

}  // namespace

void QNLoginDaysItemCCB::bindLayout(LayoutBinder& layout) {
    layout.member("m_spDay", m_spDay);
    layout.member("m_spPrizeDesc", m_spPrizeDesc);
    layout.member("m_rewardIcon", m_rewardIcon);
    layout.member("m_spGot", m_spGot);
    layout.member("m_mask", m_mask);
}

void QNLoginDaysItemCCB::setDay(int day) {
    if (!m_spDay || !m_spPrizeDesc || !m_rewardIcon) return;
    const bool known = day >= 0 && day < kLoginDays;
    m_spDay->setFrame(fmt::format("LoginDays_Day{}.png", known ? day : 0));
    m_spPrizeDesc->setFrame(fmt::format("LoginDays_Prize{}.png", known ? day : 0));
    m_rewardIcon->setFrame(fmt::format("LoginDays_Reward{}.png", known ? kRewardPictures[day] : 0));
}

void QNLoginDaysItemCCB::setStat(int state) {
    if (m_spGot) m_spGot->setVisible(state == kDayTaken);
    if (m_mask) m_mask->setVisible(state == kDayAhead);
}

}  // namespace qan
