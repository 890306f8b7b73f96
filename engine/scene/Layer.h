#pragma once

#include "input/TouchHandler.h"
#include "scene/Node.h"
#include "scene/Viewport.h"

namespace qan {

/// A node that can take touches. It starts as large as the window, placed by its lower left corner and pivoting about
/// its middle. While its touches are enabled it is registered for as long as it is on stage, before its children.
///
///     bool Curtain::init() { enableTouches(-200); return true; }
///     bool Curtain::onTouchBegan(const Touch& touch) { return containsWorldPoint(touch.location); }
class Layer : public Node, public TouchHandler {
public:
    Layer();

    void enableTouches(int priority, TouchMode mode = TouchMode::Swallow);
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    void setTouchMode(TouchMode mode);

    /// Takes the layer out of the touch dispatch, and puts it back, without changing whether its touches are enabled.
    void suspendTouches();
    void resumeTouches();

    void onEnter() override;
    void onExit() override;

private:
    void refreshRegistration();

    int m_touchPriority = 0;
    TouchMode m_touchMode = TouchMode::Swallow;
    bool m_touchEnabled = false;
};

}  // namespace qan
