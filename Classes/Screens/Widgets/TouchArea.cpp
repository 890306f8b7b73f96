/*
 * Follows one finger at a time for a node and turns its touches into callbacks. Touches that come
 * singly and those that come in groups end in the same four private methods. The stored touch id
 * ties them together: begin sets it, move, end and cancel ignore other ids, and the last two clear
 * it.
 */
#include "Widgets/TouchArea.h"

#include <limits>

#include "Widgets/TapSlip.h"
#include "widgets/HitTest.h"

namespace qan {

TouchArea::TouchArea(int priority, TouchMode mode) {
    setSize({});
    enableTouches(priority, mode);
}

TouchArea* TouchArea::addTo(Node& owner, int priority, TouchMode mode) {
    // The lowest possible z order puts the area behind its siblings.
    return owner.addChild(create<TouchArea>(priority, mode), std::numeric_limits<int>::min());
}

void TouchArea::onTouchesBegan(std::span<const Touch> touches) {
    for (const Touch& touch : touches) begin(touch);
}

void TouchArea::onTouchesMoved(std::span<const Touch> touches) {
    for (const Touch& touch : touches) move(touch);
}

void TouchArea::onTouchesEnded(std::span<const Touch> touches) {
    for (const Touch& touch : touches) end(touch);
}

void TouchArea::onTouchesCancelled(std::span<const Touch> touches) {
    for (const Touch& touch : touches) cancel(touch);
}

bool TouchArea::begin(const Touch& touch) {
    // A second finger is refused while the first is followed, and does not count as a miss.
    if (m_touchId) return false;
    const bool claims = m_hitTest ? m_hitTest(touch.location) : parent() && isShownAt(*parent(), touch.location);
    if (!claims) {
        // The callback is run from a local copy, so it may replace itself while it runs.
        if (const auto miss = m_onMiss) miss(touch.location);
        return false;
    }
    m_touchId = touch.id;
    m_tapping = true;
    if (const auto press = m_onPress) press(touch.location);
    return true;
}

void TouchArea::move(const Touch& touch) {
    if (touch.id != m_touchId) return;
    // Once lost, the tap stays lost until the next touch begins, even if the finger returns to
    // where it started.
    if (endsTap(touch, m_slack, m_travel)) m_tapping = false;
    if (const auto drag = m_onDrag) drag(touch);
}

void TouchArea::end(const Touch& touch) {
    if (touch.id != m_touchId) return;
    // The touch is forgotten before the callbacks run, and no member is read after them.
    m_touchId.reset();
    const bool tapped = std::exchange(m_tapping, false);
    // Copies, because a callback may remove the area or set others.
    const auto release = m_onRelease;
    const auto tap = m_onTap;
    if (release) release(touch.location);
    if (tapped && tap) tap();
}

void TouchArea::cancel(const Touch& touch) {
    if (touch.id != m_touchId) return;
    // A cancelled touch calls neither onRelease nor onTap, so whatever onPress started is not
    // ended by a callback.
    m_touchId.reset();
    m_tapping = false;
}

}  // namespace qan
