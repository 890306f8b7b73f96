/*
 * Makes the basic actions, each of them a Tween: when it begins, a function makes a pose from the
 * node, and each seek then applies that pose to the node at the current progress. fromStart serves
 * the poses that depend on the node's state at the beginning, posed those that do not. As the pose
 * is made anew at each begin, a repeated action goes on from wherever the node is by then.
 */
#include "actions/Actions.h"

#include <limits>
#include <numbers>

#include "scene/Node.h"
#include "scene/Viewport.h"

namespace qan::act {
namespace {

/// Sets a node to its state at some progress.
using Pose = std::function<void(Node&, float progress)>;

/// An action whose pose is made when it begins, from the state that the node is in then.
class Tween : public Action {
public:
    Tween(float duration, std::function<Pose(Node&)> makePose) : Action(duration), m_makePose(std::move(makePose)) {}

    // Has to come before the first seek, since m_pose is empty until then and calling an empty
    // std::function throws.
    void begin(Node& node) override { m_pose = m_makePose(node); }
    void seek(Node& node, double time) override { m_pose(node, progress(time)); }

private:
    std::function<Pose(Node&)> m_makePose;
    Pose m_pose;
};

ActionPtr fromStart(float duration, std::function<Pose(Node&)> makePose) {
    return makeRef<Tween>(duration, std::move(makePose));
}

/// Each run gets a fresh copy of the pose, which may therefore keep state.
ActionPtr posed(float duration, Pose pose) {
    return fromStart(duration, [pose = std::move(pose)](Node&) { return pose; });
}

/// Moves the node along `path`, which gives the offset from the start, while allowing for whatever else moves it.
Pose along(Node& node, std::function<Vec2(float)> path) {
    return [path = std::move(path), start = node.position(), last = node.position()](Node& node, float t) mutable {
        // Whatever moved the node since the last step is added to the start. With a path of 10 to
        // the right, the node is at 5 halfway; if something else pushes it to 8, the start becomes
        // 3 and the move ends at 13.
        start += node.position() - last;
        node.setPosition(start + path(t));
        last = node.position();
    };
}

ActionPtr fade(float duration, uint8_t from, uint8_t to) {
    return posed(duration, [=](Node& node, float t) { node.setOpacity(toChannel(mix<float>(from, to, t))); });
}

}  // namespace

ActionPtr call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionPtr callWith(std::function<void(Node&)> callback) {
    // With a duration of 0 the runner's first step is also the last, so the callback comes once
    // per run.
    return posed(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

ActionPtr show() {
    return callWith([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return callWith([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return callWith([](Node& node) { node.removeFromParent(); });
}

ActionPtr delay(float duration) {
    return posed(duration, [](Node&, float) {});
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return fromStart(duration, [=](Node& node) { return along(node, [=](float t) { return offset * t; }); });
}

ActionPtr moveTo(float duration, Vec2 position) {
    return fromStart(duration, [=](Node& node) {
        // The offset is fixed at the beginning, so other moves on the way shift the end by as much
        // as they add.
        return along(node, [offset = position - node.position()](float t) { return offset * t; });
    });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    const auto path = [=](float t) {
        // The phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) peaks at 1 in
        // its middle. With two jumps, t = 0.25 gives phase 0.5 and the full height, while t = 0.5
        // and t = 1 give phase 0, on the ground.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
    };
    return fromStart(duration, [=](Node& node) { return along(node, path); });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, {scale, scale});
}

ActionPtr scaleTo(float duration, Vec2 scale) {
    return fromStart(duration, [=](Node& node) {
        // The end is set as given and not through mix, so rounding cannot leave the scale slightly
        // off.
        return [=, from = node.scale()](Node& node, float t) { node.setScale(t == 1 ? scale : mix(from, scale, t)); };
    });
}

ActionPtr rotateBy(float duration, float degrees) {
    return fromStart(duration, [=](Node& node) {
        // Drops whole turns from the start, 730 becoming 10, so that endless repeats do not let
        // the angle grow and lose precision.
        return [=, from = std::fmod(node.rotation(), 360.0f)](Node& node, float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

ActionPtr fadeIn(float duration) {
    return fade(duration, 0, 255);
}

ActionPtr fadeOut(float duration) {
    return fade(duration, 255, 0);
}

ActionPtr fadeTo(float duration, uint8_t opacity) {
    return fromStart(duration, [=](Node& node) {
        return [=, from = node.opacity()](Node& node, float t) {
            node.setOpacity(toChannel(mix<float>(from, opacity, t)));
        };
    });
}

ActionPtr tintTo(float duration, Color color) {
    return fromStart(duration, [=](Node& node) {
        return [=, from = node.color()](Node& node, float t) { node.setColor(mix(from, color, t)); };
    });
}

ActionPtr blink(float duration, int times) {
    return fromStart(duration, [=](Node& node) {
        return [=, wasVisible = node.isVisible()](Node& node, float t) {
            // Each blink is hidden in its first half and shown in its second: with two, the node
            // is hidden up to t = 0.25 and shown until just before 0.5.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

ActionPtr spin(float duration) {
    return fromStart(duration, [](Node& node) {
        return [width = node.scale().x](Node& node, float t) {
            // The width shrinks to nothing at a quarter turn, is mirrored at half, and returns to
            // its start at the end.
            node.setScaleX(width * std::cos(2 * std::numbers::pi_v<float> * t));
        };
    });
}

ActionPtr follow(Node* subject) {
    // The weak pointer lets the subject die first; the node then stays where it is. With the
    // window's center at (200, 150) and the subject at (500, 150), the node goes to (-300, 0).
    return posed(std::numeric_limits<float>::infinity(), [subject = WeakPtr(subject)](Node& node, float) {
        if (subject) node.setPosition(windowSize().center() - subject->position());
    });
}

}  // namespace qan::act
