#include "scene/Node.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "actions/ActionRunner.h"
#include "actions/Actions.h"
#include "render/ShaderProgram.h"

namespace qan {
namespace {

constexpr std::string_view kUpdateTimer = "update";

/// The cosine and sine of a clockwise turn in degrees, as the x axis goes: (cos, -sin) of the angle. Whole quarter
/// turns come out exact. It is taken in double from the degrees themselves, so the float results lie within a float's
/// step of the true values; the library's float functions, given radians rounded to float, are no nearer and cost a
/// node that turns every frame more than the rest of its transform.
Vec2 turnedAxis(float degrees) {
    constexpr double kMostDirect = 1e6;
    double angle = degrees;
    if (!(std::abs(angle) <= kMostDirect)) {
        if (!std::isfinite(angle)) return {std::nanf(""), std::nanf("")};
        angle = std::fmod(angle, 360.0);
    }
    // Adding this much leaves the nearest whole number of quarter turns in the lowest bits.
    constexpr double kRound = 0x1.8p52;
    const double shifted = angle * (1.0 / 90) + kRound;
    const double quarter = shifted - kRound;
    const auto turn = static_cast<std::size_t>(std::bit_cast<std::uint64_t>(shifted) & 3);
    const double r = (angle - quarter * 90) * (std::numbers::pi / 180);
    // Within the eighth of a turn that is left these series are good to about 1e-9, far below a float's step. They
    // are summed in pairs, which a processor works through side by side.
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double r8 = r4 * r4;
    const double sine = r * ((1 - r2 * (1.0 / 6)) + r4 * (1.0 / 120 - r2 * (1.0 / 5040)) + r8 * (1.0 / 362880));
    const double cosine =
        (1 - r2 * 0.5) + r4 * (1.0 / 24 - r2 * (1.0 / 720)) + r8 * (1.0 / 40320 - r2 * (1.0 / 3628800));
    // Quarter turn q reads its cosine q places back in this round, and its sine the place after. An index rather
    // than a branch, as turning sprites come in any quarter.
    const double round[4] = {cosine, sine, -cosine, -sine};
    return {static_cast<float>(round[(4 - turn) & 3]), static_cast<float>(-round[(5 - turn) & 3])};
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoresAnchor(bool ignores) {
    m_ignoresAnchor = ignores;
    m_transformStale = true;
}

void Node::setScale(Vec2 scale) {
    m_scale = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    // Worked out here rather than when drawn: a loop that turns many nodes overlaps their sums, and drawing has
    // enough of its own to wait for.
    m_turnedAxis = degrees != 0 ? turnedAxis(degrees) : Vec2{1, 0};
    m_transformStale = true;
}

const Transform& Node::toParentTransform() const {
    if (!std::exchange(m_transformStale, false)) return m_toParent;

    const Vec2 right = m_turnedAxis;
    m_toParent.xAxis = right * m_scale.x;
    m_toParent.yAxis = Vec2{-right.y, right.x} * m_scale.y;
    const Vec2 pivot = m_size.at(m_anchor);
    m_toParent.origin = (m_ignoresAnchor ? m_position + pivot : m_position) - m_toParent.applyToDirection(pivot);
    return m_toParent;
}

Transform Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::setColor(Color color) {
    m_color = color.withAlpha(m_color.a);
    refreshDisplayedColor();
}

void Node::setOpacity(uint8_t opacity) {
    m_color.a = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeColor(bool cascade) {
    m_cascadeColor = cascade;
    for (Node* child : m_children) child->refreshDisplayedColor();
}

void Node::setCascadeOpacity(bool cascade) {
    m_cascadeOpacity = cascade;
    for (Node* child : m_children) child->refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    Color inherited = kWhite;
    if (m_parent) {
        if (m_parent->m_cascadeColor) inherited = m_parent->m_displayedColor;
        inherited.a = m_parent->m_cascadeOpacity ? m_parent->m_displayedColor.a : 255;
    }
    m_displayedColor = m_color * inherited;
    if (!m_cascadeColor && !m_cascadeOpacity) return;
    for (Node* child : m_children) child->refreshDisplayedColor();
}

ShaderProgram* Node::shader() const {
    return m_shader;
}

void Node::setShader(ShaderProgram* shader) {
    m_shader = shader;
}

const std::vector<RefPtr<Node>>& Node::children() const {
    if (std::exchange(m_childrenUnsorted, false)) {
        std::ranges::stable_sort(m_children, {}, [](const RefPtr<Node>& child) { return child->m_z; });
    }
    return m_children;
}

void Node::attach(Node& child, int z, int tag) {
    child.removeFromParent(Cleanup::No);
    child.m_parent = this;
    child.m_z = z;
    child.m_tag = tag;
    if (!m_children.empty() && z < m_children.back()->m_z) m_childrenUnsorted = true;
    m_children.emplace_back(&child);
    child.refreshDisplayedColor();
    if (m_onStage && !child.m_onStage) child.onEnter();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) return;
    autorelease(child);
    if (child->m_onStage) child->onExit();
    if (cleanup == Cleanup::Yes) child->cleanup();
    if (child->m_parent != this) return;  // its exit has moved it
    child->m_parent = nullptr;
    std::erase(m_children, child);
    child->refreshDisplayedColor();
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(m_children)) removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children(), tag, [](const RefPtr<Node>& child) { return child->m_tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (Node* child : std::vector(children())) child->forEachInTree(visitor);
}

void Node::setZOrder(int z) {
    m_z = z;
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(self, self + 1, siblings.end());
    m_parent->m_childrenUnsorted = true;
}

void Node::onEnter() {
    m_onStage = true;
    resume();
    for (Node* child : std::vector(children())) {
        if (m_onStage && child->m_parent == this && !child->m_onStage) child->onEnter();
    }
}

void Node::onExit() {
    m_onStage = false;
    pause();
    std::exchange(m_stageSubscriptions, {});
    for (Node* child : std::vector(children())) {
        if (child->m_parent == this && child->m_onStage) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : std::vector(m_children)) child->cleanup();
}

void Node::keepWhileOnStage(Subscription subscription) {
    m_stageSubscriptions.push_back(std::move(subscription));
}

void Node::observeWhileOnStage(std::string_view name, std::function<void()> observer) {
    keepWhileOnStage(NotificationCenter::sharedInstance().observe(name, std::move(observer)));
}

void Node::runAction(RefPtr<Action> action, int tag) {
    ActionRunner::sharedInstance().run(*this, std::move(action), tag);
}

void Node::runAfter(float delay, std::function<void()> callback, int tag) {
    runAction(act::sequence(act::delay(delay), act::call(std::move(callback))), tag);
}

void Node::stopAction(int tag) {
    ActionRunner::stop(*this, tag);
}

void Node::stopAllActions() {
    ActionRunner::stop(*this, std::nullopt);
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions, [tag](const Action* action) { return action->tag() == tag; });
}

int Node::actionCount() const {
    return static_cast<int>(m_actions.size());
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback) {
    keepTimer(name, Scheduler::sharedInstance().every(interval, [this, callback = std::move(callback)](float elapsed) {
        const RefPtr<Node> self = this;
        callback(elapsed);
    }));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    keepTimer(name, Scheduler::sharedInstance().after(delay, [this, callback = std::move(callback)] {
        const RefPtr<Node> self = this;
        callback();
    }));
}

void Node::keepTimer(std::string_view name, Timer timer) {
    timer.setPaused(!m_onStage);
    unschedule(name);
    m_timers.push_back({std::string(name), std::move(timer)});
}

void Node::unschedule(std::string_view name) {
    std::erase_if(m_timers, [name](const NamedTimer& entry) { return entry.name == name; });
}

void Node::unscheduleAll() {
    m_timers.clear();
}

bool Node::isScheduled(std::string_view name) const {
    return std::ranges::any_of(
        m_timers, [name](const NamedTimer& entry) { return entry.name == name && entry.timer.isActive(); });
}

void Node::scheduleUpdate() {
    schedule(kUpdateTimer, 0, [this](float elapsed) { update(elapsed); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

void Node::setPaused(bool paused) {
    for (NamedTimer& entry : m_timers) entry.timer.setPaused(paused);
    ActionRunner::setPaused(*this, paused);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_visible) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    auto child = children().begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != m_children.end(); ++child) (*child)->visit(renderer, toWorld);
}

}  // namespace qan
