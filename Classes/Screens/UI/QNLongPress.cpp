#include "UI/QNLongPress.h"

#include "widgets/ScrollView.h"

namespace qan {
namespace {

constexpr std::string_view kHoldTimer = "hold";

}  // namespace

QNLongPress::QNLongPress(Size size, int priority) : m_priority(priority) {
    Node::setSize(size);
}

bool QNLongPress::init() {
    if (!Layer::init()) return false;
    enableTouches(m_priority, TouchMode::Share);
    return true;
}

void QNLongPress::setCallbacks(std::function<void()> onHold, std::function<void()> onRelease) {
    m_onHold = std::move(onHold);
    m_onRelease = std::move(onRelease);
}

bool QNLongPress::isShownAt(Vec2 world) const {
    if (!isVisibleInTree() || !containsWorldPoint(world)) return false;
    // A row scrolled out of its list is still in the tree, but the player cannot see it.
    for (const Node* above = parent(); above; above = above->parent()) {
        if (dynamic_cast<const ScrollView*>(above) && !above->containsWorldPoint(world)) return false;
    }
    return true;
}

bool QNLongPress::onTouchBegan(const Touch& touch) {
    if (!isShownAt(touch.location)) return false;
    m_pressed = true;
    scheduleOnce(kHoldTimer, kHoldDelay, [this] {
        if (!m_pressed || m_held) return;
        m_held = true;
        if (m_onHold) m_onHold();
    });
    return true;
}

void QNLongPress::onTouchMoved(const Touch& touch) {
    if (touch.delta().length() > kSlop) release();
}

void QNLongPress::release() {
    m_pressed = false;
    unschedule(kHoldTimer);
    if (!m_held) return;
    m_held = false;
    if (m_onRelease) m_onRelease();
}

void QNLongPress::onExit() {
    // A row that leaves the stage mid-press takes its description with it.
    release();
    Layer::onExit();
}

}  // namespace qan
