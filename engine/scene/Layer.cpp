/*
 * Keeps a node's entry in the shared touch dispatcher in step with its enabled flag and its time
 * on stage. The setters act only on a real change, and a new priority or mode reaches the
 * dispatcher by removing the entry and adding it again.
 */
#include "scene/Layer.h"

#include "input/TouchDispatcher.h"

namespace qan {

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor(kAnchorCenter);
    setIgnoresAnchor(true);
}

void Layer::enableTouches(int priority, TouchMode mode) {
    setTouchPriority(priority);
    setTouchMode(mode);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled) return;
    enabled ? resumeTouches() : suspendTouches();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority) refreshRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) != mode) refreshRegistration();
}

void Layer::refreshRegistration() {
    // A layer off stage or suspended stays unregistered; its next add reads the new values.
    if (!TouchDispatcher::sharedInstance().contains(*this)) return;
    suspendTouches();
    resumeTouches();
}

void Layer::suspendTouches() {
    TouchDispatcher::sharedInstance().remove(*this);
}

void Layer::resumeTouches() {
    if (m_touchEnabled && isOnStage()) TouchDispatcher::sharedInstance().add(*this, m_touchPriority, m_touchMode);
}

void Layer::onEnter() {
    // The base call below sets the on-stage state, so resumeTouches() would still add nothing
    // here.
    if (m_touchEnabled) TouchDispatcher::sharedInstance().add(*this, m_touchPriority, m_touchMode);
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    suspendTouches();
}

}  // namespace qan
