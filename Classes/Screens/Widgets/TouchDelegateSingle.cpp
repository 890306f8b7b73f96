/*
 * Tests each new touch against a box around the node, works out whether it completes a double tap,
 * and passes its phases to the listener. Priority and swallowing are only stored when set; they
 * take effect when the node enters the stage or registers again. The listener is a plain pointer
 * that this class does not own, so it must outlive its use here or be reset.
 */
#include "Widgets/TouchDelegateSingle.h"

#include "core/Clock.h"
#include "scene/ColorLayer.h"

namespace qan {
namespace {

constexpr std::string_view kRegisterTimer = "register touch";
constexpr Color kDebugColor{0, 174, 239, 150};
constexpr int kDebugZ = 20000;
constexpr int kDebugTag = -20000;

}  // namespace

bool TouchDelegateSingle::SetTouchPrioritySwallow(int priority, bool swallow) {
    // Compared before the fields are overwritten, since the answer is about the old values.
    const bool changes = priority != m_priority || swallow != m_swallow;
    m_priority = priority;
    m_swallow = swallow;
    return changes;
}

void TouchDelegateSingle::ReRegisterTouch(int priority, bool swallow) {
    SetTouchPrioritySwallow(priority, swallow);
    // Several calls before the timer fires share one registration. It reads the fields only then,
    // so the last values win.
    if (!isScheduled(kRegisterTimer)) scheduleOnce(kRegisterTimer, 0, [this] { registerTouch(); });
}

void TouchDelegateSingle::registerTouch() {
    // The old registration is dropped first, so that the new one starts afresh with the current
    // priority and mode.
    setTouchEnabled(false);
    enableTouches(m_priority, m_swallow ? TouchMode::Swallow : TouchMode::Share);
}

bool TouchDelegateSingle::IsTouchMe(const Touch& touch) const {
    // The position is in the parent's space and has to be converted; without a parent it is taken
    // as it stands. The box's size is not scaled. Centred on (200, 100), a box of 50 x 50 starts
    // at (175, 75).
    const Vec2 center = parent() ? parent()->toWorld(position()) : position();
    return Rect(center - m_touchSize.center(), m_touchSize).contains(touch.location);
}

void TouchDelegateSingle::DebugDrawEnable(bool enabled) {
    if (!enabled) return removeChildByTag(kDebugTag);
    if (childByTag(kDebugTag)) return;
    // Moved back by half its size so that its middle lies on the node's own origin, as the touch
    // box does.
    addChild(create<ColorLayer>(kDebugColor, m_touchSize), kDebugZ, kDebugTag)->setPosition(-m_touchSize.center());
}

void TouchDelegateSingle::onEnter() {
    registerTouch();
    Layer::onEnter();
}

bool TouchDelegateSingle::onTouchBegan(const Touch& touch) {
    // A disabled, absent or hidden box refuses the touch before the listener is asked.
    if (!m_enabled || !isOnStage() || !isVisibleInTree()) return false;
    const bool claimed = m_listener && m_listener->TouchDelegateSingle_TouchBegin_Pre(*this, touch);
    if (!claimed && !IsTouchMe(touch)) return false;

    const int64_t now = Clock::sharedInstance().steadyMillis();
    m_beginPosition = touch.location;
    m_isDouble = m_lastTouchMillis && now - *m_lastTouchMillis <= m_doubleTapMillis;
    // A double tap clears the time, so a third quick touch starts a new count. With 500 ms,
    // touches at 0, 300 and 600 are single, double and single.
    m_lastTouchMillis = m_isDouble ? std::nullopt : std::optional(now);
    // Without a listener the touch is still claimed, so a swallowing box goes on blocking what
    // lies below.
    if (!m_listener) return true;
    if (m_isDouble) {
        m_listener->TouchDelegateSingle_TouchDouble(*this, touch);
    } else {
        m_listener->TouchDelegateSingle_TouchBegin(*this, touch);
    }
    return true;
}

void TouchDelegateSingle::onTouchMoved(const Touch& touch) {
    // The enabled flag is not checked again after the start, so a touch already claimed still
    // reports its moves and its end once the box is disabled.
    if (m_listener) m_listener->TouchDelegateSingle_TouchMoved(*this, touch);
}

void TouchDelegateSingle::onTouchEnded(const Touch& touch) {
    if (m_listener) m_listener->TouchDelegateSingle_TouchEnded(*this, touch);
}

void TouchDelegateSingle::onTouchCancelled(const Touch& touch) {
    if (m_listener) m_listener->TouchDelegateSingle_TouchCancelled(*this, touch);
}

}  // namespace qan
