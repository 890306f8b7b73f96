#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "scene/Layer.h"

namespace qan {

/// Lets the player move things between places with a finger. A touch that begins where the player sees a draggable
/// thing picks it up once it travels a little, and the thing follows the finger above everything else; a touch that
/// ends before that is a tap on the thing. Let go over a drop target, the thing is first put back where it was and then
/// offered to the target, which takes it or not. Whatever else ends a drag puts the thing back where it was, in its
/// parent, at its place and depth: the touch cancelled, a release outside every target or on one that refuses, the
/// layer leaving the stage (which cancels its touch), or `cancel`.
///
///     auto* drag = grid->addChild(create<DragAndDrop>(kGridTouchPriority));
///     for (Node* figure : figures) drag->addDraggable(*figure);
///     for (Node* slot : slots) drag->addTarget(*slot);
///     drag->onDrop([this](Node& figure, Node& slot) { return moveTo(figure, slot); });
///
/// The layer keeps neither its things nor its targets alive: one that is destroyed drops out of its lists.
class DragAndDrop : public Layer {
public:
    /// Asked on a release over a target: true when the target takes the thing. The thing is back in its place by then,
    /// so the callee may move it, or redraw the places from what it has changed.
    using Drop = std::function<bool(Node& thing, Node& target)>;

    /// Swallows the touches that begin on a thing, at the priority.
    explicit DragAndDrop(int priority = 0);

    void addDraggable(Node& thing);
    void removeDraggable(Node& thing);
    void addTarget(Node& target);
    void removeTarget(Node& target);

    void onDrop(Drop drop) { m_onDrop = std::move(drop); }
    /// A thing touched and let go without a drag.
    void onTap(std::function<void(Node& thing)> tap) { m_onTap = std::move(tap); }
    /// After a drag ended without a drop, with the thing back in its place.
    void onCancel(std::function<void(Node& thing)> cancelled) { m_onCancel = std::move(cancelled); }

    /// The thing on the finger, or null.
    Node* dragged() const;
    /// Puts the thing on the finger back, if any, as a cancelled touch would.
    void cancel();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// Where a picked-up thing came from.
    struct Home {
        WeakPtr<Node> parent;
        Vec2 position;
        int z = 0;
    };

    Node* thingAt(Vec2 world) const;
    Node* targetAt(Vec2 world) const;
    void pickUp(Vec2 world);
    void carry(Vec2 world);
    /// Puts the thing back, and returns it; null when it is gone.
    RefPtr<Node> putBack();
    void endTouch(std::optional<Vec2> release);

    std::vector<WeakPtr<Node>> m_things;
    std::vector<WeakPtr<Node>> m_targets;
    Drop m_onDrop;
    std::function<void(Node&)> m_onTap;
    std::function<void(Node&)> m_onCancel;

    std::optional<int> m_touchId;  // the finger that holds a thing, picked up or not yet
    RefPtr<Node> m_touched;
    Vec2 m_grip;                 // from the finger to the thing's position, in world points
    std::optional<Home> m_home;  // set while the thing is carried
};

}  // namespace qan
