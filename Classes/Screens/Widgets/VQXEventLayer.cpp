/*
 * Turns touches on a layer into taps: onTouchBegan marks a tap as pending, onTouchMoved drops it
 * once endsTap says so, and onTouchEnded calls the layer's own callback and then the shared hook.
 */
#include "Widgets/VQXEventLayer.h"

#include "UI/UIConstants.h"
#include "Widgets/TapSlip.h"

namespace qan {

VQXEventLayer::VQXEventLayer() {
    enableTouches(kTopTouchPriority, TouchMode::Share);
}

ClickHook VQXEventLayer::setClickHook(ClickHook hook) {
    return ClickHookOf<VQXEventLayer>::sharedInstance().replace(std::move(hook));
}

void VQXEventLayer::setSwallow(bool swallow) {
    m_swallow = swallow;
    setTouchMode(swallow ? TouchMode::Swallow : TouchMode::Share);
}

void VQXEventLayer::onEnter() {
    // A layout writes the flag directly.
    setSwallow(m_swallow);
    Layer::onEnter();
}

bool VQXEventLayer::onTouchBegan(const Touch& touch) {
    if (!m_touchable) return false;
    m_tapping = isVisibleInTree() && containsWorldPoint(touch.location);
    return m_tapping;
}

void VQXEventLayer::onTouchMoved(const Touch& touch) {
    if (endsTap(touch)) m_tapping = false;
}

void VQXEventLayer::onTouchEnded(const Touch& touch) {
    const Rect area = m_touchRect.isEmpty() ? Rect({}, size()) : m_touchRect;
    const bool endsInside = m_checkRectOnEnd && isVisibleInTree() && area.contains(toLocal(touch.location));
    // The exchange clears the pending tap in either case. After a drag it yields false, and then
    // only a release inside the area, with m_checkRectOnEnd set, counts.
    if (!std::exchange(m_tapping, false) && !endsInside) return;
    if (const auto call = m_call) call();
    ClickHookOf<VQXEventLayer>::sharedInstance().call(*this);
}

}  // namespace qan
