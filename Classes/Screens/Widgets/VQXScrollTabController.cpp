#include "Widgets/VQXScrollTabController.h"

#include <algorithm>

#include "UI/UIConstants.h"
#include "Widgets/VQXRadioList.h"
#include "widgets/HitTest.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

constexpr float kTurnDuration = 0.2f;
constexpr int kIndicatorZ = 1;

}  // namespace

VQXScrollTabController::VQXScrollTabController(Size size)
    : VQXTabController(size), m_scrollView(addChild(create<ScrollView>(size))) {
    m_scrollView->setDirection(ScrollDirection::Horizontal);
    m_scrollView->setTouchEnabled(false);
    enableTouches(kDefaultTouchPriority, TouchMode::Share);
}

void VQXScrollTabController::addTabView(VQXTabView* page) {
    if (!page) return;
    page->setPosition({-offsetOfPage(pageCount()), 0});
    VQXTabController::addTabView(page);
    // The controller's own height may include the indicator by now.
    page->setSize(m_scrollView->size());
    m_scrollView->container()->addChild(page);
    m_scrollView->setContentSize({-offsetOfPage(pageCount()), page->size().height});
}

void VQXScrollTabController::setCurrentView(int index, bool animate) {
    if (!getTabView(index)) return;
    const int oldIndex = std::exchange(m_currentIndex, index);
    if (index != oldIndex && m_scrollListener) m_scrollListener->onTabIndexChanged(index, oldIndex);
    // From here on the member counts, since the listener may have chosen yet another page.
    if (m_indicator) m_indicator->setSelected(m_currentIndex);
    getTabView(m_currentIndex)->loadIfNeeded();
    m_scrollView->animateContentOffset({offsetOfPage(m_currentIndex), 0}, animate && oldIndex >= 0 ? kTurnDuration : 0);
}

void VQXScrollTabController::laterInit() {
    if (m_scrollListener) addIndicator();
    VQXTabController::laterInit();
}

void VQXScrollTabController::addIndicator() {
    m_indicator = addChild(m_scrollListener->addTabIndicator(pageCount()), kIndicatorZ);
    if (!m_indicator) return;
    const float strip = m_scrollListener->indicatorSpace() + m_indicator->size().height;
    setSize({size().width, size().height + strip});
    m_scrollView->setY(strip);
    m_indicator->setPosition({(size().width - m_indicator->size().width) / 2, 0});
}

float VQXScrollTabController::pull() const {
    return m_scrollView->contentOffset().x - offsetOfPage(m_currentIndex);
}

int VQXScrollTabController::checkNextPage() const {
    if (pull() > 0) return std::max(m_currentIndex - 1, 0);
    return pull() < 0 ? std::min(m_currentIndex + 1, pageCount() - 1) : m_currentIndex;
}

bool VQXScrollTabController::onTouchBegan(const Touch& touch) {
    if (m_touched || m_currentIndex < 0 || !isShownAt(*this, touch.location)) return false;
    m_touched = true;
    m_followedTo = touch.location;
    m_swipe.begin();
    return true;
}

void VQXScrollTabController::onTouchMoved(const Touch& touch) {
    m_swipe.move();
    const float step = toLocal(touch.location).x - toLocal(std::exchange(m_followedTo, touch.location)).x;
    m_scrollView->setContentOffset(m_scrollView->contentOffset() + Vec2(step, 0));
    getTabView(checkNextPage())->loadIfNeeded();
}

void VQXScrollTabController::onTouchEnded(const Touch& touch) {
    m_touched = false;
    const Vec2 travel = toLocal(touch.location) - toLocal(touch.start);
    setCurrentView(m_swipe.pageAfter(m_currentIndex, pageCount(), travel, pull()), true);
}

void VQXScrollTabController::onTouchCancelled(const Touch&) {
    m_touched = false;
    setCurrentView(m_currentIndex);
}

}  // namespace qan
