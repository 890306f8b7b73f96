/*
 * Times a swipe from its first move and decides which page follows. Each touch must go through
 * begin first, or the time of the previous swipe still counts.
 */
#include "Widgets/PageSwipe.h"

#include <algorithm>
#include <cmath>

#include "core/Clock.h"

namespace qan {
namespace {

constexpr int64_t kSwipeMillis = 500;
constexpr float kSwipeDistance = 20;

}  // namespace

void PageSwipe::move() {
    if (!m_firstMoveMillis) m_firstMoveMillis = Clock::sharedInstance().steadyMillis();
}

int PageSwipe::pageAfter(int current, int pageCount, Vec2 travel, float pull, float pageWidth) const {
    const bool quick = m_firstMoveMillis && Clock::sharedInstance().steadyMillis() - *m_firstMoveMillis <= kSwipeMillis;
    const bool farEnough = pageWidth > 0 && std::abs(pull) > pageWidth / 2;
    // With pages 600 wide, a slow drag turns only when pulled more than 300.
    if ((!quick || travel.length() <= kSwipeDistance || pull == 0) && !farEnough) return current;
    // The inner maximum keeps the range valid when there are no pages; the answer is then 0.
    return std::clamp(pull > 0 ? current - 1 : current + 1, 0, std::max(pageCount - 1, 0));
}

}  // namespace qan
