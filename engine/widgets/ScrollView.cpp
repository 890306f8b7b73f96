#include "widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr std::string_view kMotionTimer = "scroll motion";
constexpr std::string_view kVelocityTimer = "scroll velocity";

constexpr float kFramesPerSecond = 60;
/// A finger that moves less than this is tapping.
constexpr float kDragDistance = 10;
/// How much of the finger's movement the content follows past its ends.
constexpr float kOverscrollShare = 0.45f;
/// How much a frame's movement counts in the finger's speed, which is smoothed because events come unevenly.
constexpr float kVelocityWeight = 0.5f;
/// The share of a fling's speed that is left after a frame past the end.
constexpr float kKeptPastEnd = 0.5f;
/// The share of a fling's speed that is left after a frame within the ends, unless a view says otherwise.
constexpr float kKeptPerFrame = 0.95f;
/// A fling ends once a frame moves it no more points than this.
constexpr float kLastStep = 1;

float easeOut(float progress) {
    return progress * (2 - progress);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) : m_keptPerFrame(kKeptPerFrame), m_lastStep(kLastStep) {
    Layer::setSize(viewSize);
    setContainer(container);
}

bool ScrollView::init() {
    // Shared, so that a list inside another scrolls one way while the outer one scrolls the other.
    enableTouches(0, TouchMode::Share);
    return true;
}

void ScrollView::setContainer(Node* container) {
    removeChild(m_container);
    m_container = container ? container : create<Node>();
    m_container->setAnchor({});
    m_container->setPosition({});
    addChild(m_container);
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_clips) return Layer::visit(renderer, parentToWorld);
    const ClipScope clip(renderer, (parentToWorld * toParentTransform()).bounds({{}, size()}));
    Layer::visit(renderer, parentToWorld);
}

Vec2 ScrollView::minOffset() const {
    return {std::min(0.0f, size().width - contentSize().width), size().height - contentSize().height};
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(0.0f, minOffset().y)};
}

Vec2 ScrollView::alongAxis(Vec2 vector) const {
    return m_direction == ScrollDirection::Horizontal ? Vec2(vector.x, 0) : Vec2(0, vector.y);
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 within{std::clamp(offset.x, minOffset().x, maxOffset().x),
                      std::clamp(offset.y, minOffset().y, maxOffset().y)};
    return m_direction == ScrollDirection::Horizontal ? Vec2(within.x, offset.y) : Vec2(offset.x, within.y);
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMotion();
    moveTo(offset);
}

void ScrollView::animateContentOffset(Vec2 offset, float duration) {
    if (duration <= 0) return setContentOffset(offset);
    stopMotion();
    schedule(kMotionTimer, 0, [this, from = contentOffset(), offset, duration, time = 0.0f](float elapsed) mutable {
        time += elapsed;
        time < duration ? moveTo(mix(from, offset, easeOut(time / duration))) : setContentOffset(offset);
    });
}

void ScrollView::scrollToStart() {
    setContentOffset(alongAxis({0, minOffset().y}));
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 target = clamped(contentOffset());
    if (target != contentOffset()) animateContentOffset(target, animated ? kSpringDuration : 0);
}

void ScrollView::moveTo(Vec2 offset) {
    m_container->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (m_scrollDelegate) m_scrollDelegate->scrollViewDidScroll(*this);
}

void ScrollView::stopMotion() {
    unschedule(kMotionTimer);
    m_velocity = {};
}

bool ScrollView::isDrag(Vec2 travel) const {
    const Vec2 along = alongAxis(travel);
    return along.length() > kDragDistance && along.length() >= (travel - along).length();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (m_finger || !isShownAt(*this, touch.location)) return false;
    m_finger = Finger{.last = touch.location, .caughtFling = m_velocity != Vec2()};
    if (m_finger->caughtFling) stopMotion();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_finger) return;
    if (!m_finger->drags) {
        if (!isDrag(touch.location - touch.start)) return;
        m_finger->drags = true;
        stopMotion();
        schedule(kVelocityTimer, 0, [this](float elapsed) { sampleVelocity(elapsed); });
    }
    const Vec2 step = alongAxis(toLocal(touch.location) - toLocal(std::exchange(m_finger->last, touch.location)));
    m_finger->movedThisFrame += step;

    // Where the content would be if nothing held it back past its ends.
    const Vec2 inside = clamped(contentOffset());
    const Vec2 unresisted = inside + (contentOffset() - inside) / kOverscrollShare + step;
    moveTo(mix(clamped(unresisted), unresisted, m_bounces ? kOverscrollShare : 0));
}

void ScrollView::onTouchEnded(const Touch&) {
    liftFinger(true);
}

void ScrollView::onTouchCancelled(const Touch&) {
    liftFinger(false);
}

void ScrollView::sampleVelocity(float elapsed) {
    if (!m_finger || elapsed <= 0) return;
    m_velocity = mix(m_velocity, std::exchange(m_finger->movedThisFrame, {}) / elapsed, kVelocityWeight);
}

void ScrollView::liftFinger(bool flings) {
    const std::optional<Finger> finger = std::exchange(m_finger, std::nullopt);
    if (!finger || (!finger->drags && !finger->caughtFling)) return;
    unschedule(kVelocityTimer);
    if (flings && finger->drags) {
        schedule(kMotionTimer, 0, [this](float elapsed) { coast(elapsed); });
    } else {
        stopMotion();
        comeToRest();
    }
}

void ScrollView::coast(float elapsed) {
    const Vec2 target = contentOffset() + m_velocity * elapsed;
    const bool pastEnd = target != clamped(target);
    m_velocity = m_velocity * std::pow(pastEnd ? kKeptPastEnd : m_keptPerFrame, elapsed * kFramesPerSecond);
    const bool stops = m_velocity.length() <= m_lastStep * kFramesPerSecond || (pastEnd && !m_bounces);
    if (stops) stopMotion();
    moveTo(m_bounces ? target : clamped(target));
    if (stops) comeToRest();
}

}  // namespace qan
