#pragma once

#include <functional>
#include <vector>

#include "actions/Action.h"
#include "core/Color.h"
#include "core/Geometry.h"

/// The actions. Durations are in seconds.
///
///     node->runAction(act::sequence(act::show(), act::easeIn(act::scaleTo(0.3f, 1.1f), 2), act::scaleTo(0.1f, 1)));
namespace qan::act {

// At once.
ActionPtr call(std::function<void()> callback);
/// As `call`, with the node that runs the action.
ActionPtr callWith(std::function<void(Node&)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Over time. Moves and jumps add their steps to the position, so that those which overlap add up.
ActionPtr delay(float duration);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, Vec2 scale);
ActionPtr rotateBy(float duration, float degrees);
/// From transparent to opaque, and the reverse, whatever the opacity was.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, uint8_t opacity);
ActionPtr tintTo(float duration, Color color);
/// Hides and shows the node, and leaves it as it was.
ActionPtr blink(float duration, int times);
/// One turn about the upright axis, as a coin spins.
ActionPtr spin(float duration);
/// Without end, moves the node so that its child `subject` stays in the middle of the window.
ActionPtr follow(Node* subject);

// Made of others.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeExponentialInOut(ActionPtr action);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

template <class... Rest>
ActionPtr together(ActionPtr first, Rest... rest) {
    return together(std::vector<ActionPtr>{std::move(first), std::move(rest)...});
}

}  // namespace qan::act
