#pragma once

#include <optional>

#include "scene/Layer.h"

namespace qan {

class TouchDelegateSingle;

class TouchDelegateSingleListener {
public:
    /// Asked first: true claims the touch wherever it is.
    virtual bool TouchDelegateSingle_TouchBegin_Pre(TouchDelegateSingle&, const Touch&) { return false; }
    /// A claimed touch begins with one of these two.
    virtual void TouchDelegateSingle_TouchBegin(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchDouble(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchMoved(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchEnded(TouchDelegateSingle&, const Touch&) {}
    virtual void TouchDelegateSingle_TouchCancelled(TouchDelegateSingle&, const Touch&) {}

protected:
    ~TouchDelegateSingleListener() = default;
};

/// An invisible box, in window points and centred on the node's position, that tells a listener of each phase of a
/// touch and of double taps. At first it is 50 x 50, and swallows at priority 0.
class TouchDelegateSingle : public Layer {
public:
    TouchDelegateSingle() { setSize({}); }

    bool IsTouchEnable() const { return m_enabled; }
    void SetTouchEnable(bool enabled) { m_enabled = enabled; }
    /// Counts from the next registration. False when nothing has changed.
    bool SetTouchPrioritySwallow(int priority, bool swallow);
    /// Registers again on the next frame, which also puts the box ahead of the others of its priority.
    void ReRegisterTouch(int priority, bool swallow);

    Size GetTouchSize() const { return m_touchSize; }
    void SetTouchSize(Size size) { m_touchSize = size; }
    bool IsTouchMe(const Touch& touch) const;
    Vec2 GetTouchBeginPosition() const { return m_beginPosition; }

    /// Whether the latest touch completed a double tap.
    bool IsDoubleTouch() const { return m_isDouble; }
    void SetDoubleTouchInternalTime(unsigned milliseconds) { m_doubleTapMillis = milliseconds; }
    /// The next touch cannot complete a double tap.
    void ResetLastTouchTime() { m_lastTouchMillis.reset(); }

    TouchDelegateSingleListener* GetListener() const { return m_listener; }
    void SetListener(TouchDelegateSingleListener* listener) { m_listener = listener; }
    /// Shows the box.
    void DebugDrawEnable(bool enabled);

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void registerTouch();

    bool m_enabled = true;
    int m_priority = 0;
    bool m_swallow = true;
    Size m_touchSize{50, 50};
    Vec2 m_beginPosition;
    int64_t m_doubleTapMillis = 500;
    std::optional<int64_t> m_lastTouchMillis;
    bool m_isDouble = false;
    TouchDelegateSingleListener* m_listener = nullptr;
};

}  // namespace qan
