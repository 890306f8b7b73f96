#pragma once

#include <span>

#include "core/Geometry.h"

namespace qan {

/// One finger on the screen. The points are in the window's design space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class TouchMode {
    Swallow,    ///< one by one; a touch that the handler claims goes no further
    Share,      ///< one by one; later handlers are asked too
    AllAtOnce,  ///< every touch that nobody has swallowed, through the `onTouches...` calls
};

/// What the `TouchDispatcher` calls. Any object can be a handler; it is unregistered when it is destroyed.
class TouchHandler {
public:
    virtual ~TouchHandler();

    /// True claims the touch: the handler then gets its moves, and exactly one of its end and its cancellation.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}
};

}  // namespace qan
