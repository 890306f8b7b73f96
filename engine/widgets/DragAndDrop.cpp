#include "widgets/DragAndDrop.h"

#include <algorithm>

#include "widgets/HitTest.h"

namespace qan {
namespace {

/// How far a finger goes on a thing before it picks the thing up; a shorter touch is a tap.
constexpr float kPickUpTravel = 10;

void forget(std::vector<WeakPtr<Node>>& nodes, const Node* node) {
    std::erase_if(nodes, [node](const WeakPtr<Node>& kept) { return !kept.get() || kept.get() == node; });
}

void keep(std::vector<WeakPtr<Node>>& nodes, Node& node) {
    forget(nodes, &node);
    nodes.emplace_back(&node);
}

/// Whether `node` is `place` or lies in it, as a thing let go on the place it came from does.
bool holds(const Node& place, const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (at == &place) return true;
    }
    return false;
}

}  // namespace

DragAndDrop::DragAndDrop(int priority) {
    enableTouches(priority);
}

void DragAndDrop::addDraggable(Node& thing) {
    keep(m_things, thing);
}

void DragAndDrop::removeDraggable(Node& thing) {
    if (m_touched == &thing) cancel();
    forget(m_things, &thing);
}

void DragAndDrop::addTarget(Node& target) {
    keep(m_targets, target);
}

void DragAndDrop::removeTarget(Node& target) {
    forget(m_targets, &target);
}

Node* DragAndDrop::dragged() const {
    return m_home ? m_touched.get() : nullptr;
}

Node* DragAndDrop::thingAt(Vec2 world) const {
    // The last added is the one on top where things overlap.
    for (auto it = m_things.rbegin(); it != m_things.rend(); ++it) {
        if (Node* thing = it->get(); thing && isShownAt(*thing, world)) return thing;
    }
    return nullptr;
}

Node* DragAndDrop::targetAt(Vec2 world) const {
    for (auto it = m_targets.rbegin(); it != m_targets.rend(); ++it) {
        if (Node* target = it->get(); target && isShownAt(*target, world)) return target;
    }
    return nullptr;
}

bool DragAndDrop::onTouchBegan(const Touch& touch) {
    if (m_touchId || !isVisibleInTree()) return false;
    Node* thing = thingAt(touch.location);
    if (!thing) return false;
    m_touchId = touch.id;
    m_touched = thing;
    m_grip = (thing->parent() ? thing->parent()->toWorld(thing->position()) : thing->position()) - touch.location;
    return true;
}

void DragAndDrop::onTouchMoved(const Touch& touch) {
    if (touch.id != m_touchId || !m_touched) return;
    if (!m_home) {
        if ((touch.location - touch.start).length() <= kPickUpTravel) return;
        pickUp(touch.location);
    }
    carry(touch.location);
}

void DragAndDrop::onTouchEnded(const Touch& touch) {
    if (touch.id == m_touchId) endTouch(touch.location);
}

void DragAndDrop::onTouchCancelled(const Touch& touch) {
    if (touch.id == m_touchId) endTouch(std::nullopt);
}

void DragAndDrop::cancel() {
    if (m_touchId) endTouch(std::nullopt);
}

void DragAndDrop::pickUp(Vec2 world) {
    Node* parent = m_touched->parent();
    m_home = Home{parent, m_touched->position(), m_touched->zOrder()};
    // Carried in this layer, so that it is drawn above the other places and their things.
    addChild(m_touched.get(), m_touched->zOrder(), m_touched->tag());
    carry(world);
}

void DragAndDrop::carry(Vec2 world) {
    m_touched->setPosition(toLocal(world + m_grip));
}

RefPtr<Node> DragAndDrop::putBack() {
    RefPtr<Node> thing = std::exchange(m_touched, nullptr);
    const std::optional<Home> home = std::exchange(m_home, std::nullopt);
    if (!thing || !home) return thing;
    if (Node* parent = home->parent.get()) {
        parent->addChild(thing.get(), home->z, thing->tag());
        thing->setPosition(home->position);
    } else {
        // Its place went while it was carried, so it has nowhere to go back to.
        thing->removeFromParent();
        return nullptr;
    }
    return thing;
}

void DragAndDrop::endTouch(std::optional<Vec2> release) {
    m_touchId.reset();
    const bool carried = m_home.has_value();
    const RefPtr<Node> thing = putBack();
    if (!thing) return;
    if (!carried) {
        if (release && m_onTap) m_onTap(*thing);
        return;
    }
    Node* target = release ? targetAt(*release) : nullptr;
    const bool taken = target && !holds(*target, *thing) && m_onDrop && m_onDrop(*thing, *target);
    if (!taken && m_onCancel) m_onCancel(*thing);
}

}  // namespace qan
