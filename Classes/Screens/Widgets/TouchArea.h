#pragma once

#include <functional>
#include <optional>
#include <span>

#include "scene/Layer.h"

namespace qan {

/// The touches of a node that is no widget itself, such as a screen, a figure or a story dialog: the node says what a
/// touch does, and the area follows the finger for it. The area draws nothing. At first it claims the touches that
/// begin where the player sees its parent.
///
///     TouchArea* area = TouchArea::addTo(*this, kDefaultTouchPriority);
///     area->onTap([this] { open(); });
///     area->onMiss([this](Vec2) { close(); });  // a touch that begins elsewhere goes on below
class TouchArea : public Layer {
public:
    using HitTest = std::function<bool(Vec2 world)>;

    /// One by one, a claimed touch goes no further in `Swallow` mode, and on to the handlers after the area in `Share`
    /// mode. All at once, the area sees the touches that no handler has swallowed, and follows the first of them.
    explicit TouchArea(int priority, TouchMode mode = TouchMode::Swallow);
    /// Adds an area to `owner` behind all its children, so that it hears of touches when the owner itself would, after
    /// the widgets on the owner that share its priority.
    static TouchArea* addTo(Node& owner, int priority, TouchMode mode = TouchMode::Swallow);

    /// Which touches the area claims, by where they begin.
    void setHitTest(HitTest test) { m_hitTest = std::move(test); }
    /// Hit tests for an area that claims every touch, and for one that claims none and only hears of them by `onMiss`.
    static bool everywhere(Vec2) { return true; }
    static bool nowhere(Vec2) { return false; }
    /// How far a tapping finger may go (see `endsTap`).
    void setSlack(float longestStep, float longestTravel = 40) {
        m_slack = longestStep;
        m_travel = longestTravel;
    }

    /// A claimed touch begins.
    void onPress(std::function<void(Vec2 world)> press) { m_onPress = std::move(press); }
    /// Each move of a claimed touch.
    void onDrag(std::function<void(const Touch&)> drag) { m_onDrag = std::move(drag); }
    /// A claimed touch ends, however far it went.
    void onRelease(std::function<void(Vec2 world)> release) { m_onRelease = std::move(release); }
    /// A claimed touch ends without having become a drag, after `onRelease`.
    void onTap(std::function<void()> tap) { m_onTap = std::move(tap); }
    /// A touch begins that the area does not claim.
    void onMiss(std::function<void(Vec2 world)> miss) { m_onMiss = std::move(miss); }

    bool onTouchBegan(const Touch& touch) override { return begin(touch); }
    void onTouchMoved(const Touch& touch) override { move(touch); }
    void onTouchEnded(const Touch& touch) override { end(touch); }
    void onTouchCancelled(const Touch& touch) override { cancel(touch); }
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void onTouchesCancelled(std::span<const Touch> touches) override;

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    void cancel(const Touch& touch);

    HitTest m_hitTest;
    float m_slack = 5;
    float m_travel = 40;
    std::function<void(Vec2)> m_onPress;
    std::function<void(const Touch&)> m_onDrag;
    std::function<void(Vec2)> m_onRelease;
    std::function<void()> m_onTap;
    std::function<void(Vec2)> m_onMiss;

    std::optional<int> m_touchId;  // the claimed touch
    bool m_tapping = false;
};

}  // namespace qan
