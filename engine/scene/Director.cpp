/*
 * Runs the game in steps and draws what is on stage. Pushing, replacing and popping only edit
 * `m_stack` and set removed scenes aside; `switchScene` later compares the top of the stack with
 * `m_running` and makes the exit, cleanup and enter calls. While a transition runs, `m_outgoing`
 * keeps the old scene alive to be drawn beside the new one. `recordFrame` must come before
 * `submitFrame`, which shows what it recorded.
 */
#include "scene/Director.h"

#include <utility>

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "input/TouchDispatcher.h"
#include "render/Renderer.h"
#include "scene/Scene.h"
#include "scene/Transition.h"

namespace qan {
namespace {

/// After a stall the game goes on from where it was, and does not leap.
constexpr float kLongestStep = 0.25f;

}  // namespace

Director::Director() : m_renderer(std::make_unique<Renderer>()) {}

Director::~Director() {
    if (m_running) m_running->onExit();
    for (Scene* scene : m_discarded) scene->cleanup();
    for (Scene* scene : m_stack) scene->cleanup();
}

void Director::pushScene(Scene* scene) {
    m_stack.emplace_back(scene);
    m_nextTransition = nullptr;
}

void Director::replaceScene(Scene* scene, Transition* transition) {
    if (m_stack.empty()) return pushScene(scene);
    m_discarded.push_back(std::exchange(m_stack.back(), scene));
    m_nextTransition = transition;
}

void Director::popScene() {
    if (m_stack.size() < 2) return;
    m_discarded.push_back(m_stack.back());
    m_stack.pop_back();
    m_nextTransition = nullptr;
}

Scene* Director::runningScene() const {
    return m_running;
}

void Director::stop() {
    m_stopped = true;
    m_lastStepMicros.reset();
}

void Director::step() {
    if (m_stopped) return;
    const int64_t now = Clock::sharedInstance().steadyMicros();
    // The first step, and the first after `stop`, has no earlier time and so lasts zero seconds.
    const int64_t last = std::exchange(m_lastStepMicros, now).value_or(now);
    step(std::min(static_cast<float>(now - last) / 1e6f, kLongestStep));
}

void Director::step(float seconds) {
    Scheduler::sharedInstance().tick(seconds);
    advanceTransition(seconds);
    switchScene();
    drainAutoreleasePool();
    // The list is emptied before it runs, so work that queues more work leaves that for the next
    // step.
    for (const auto& work : std::exchange(m_afterSwitch, {})) work();
}

void Director::switchScene() {
    const RefPtr<Scene> previous = m_running;
    const RefPtr<Scene> next = m_stack.empty() ? nullptr : m_stack.back();
    // Taken out before any scene is called, so that a change asked for in `onExit`, `cleanup` or
    // `onEnter` waits for the next step.
    const auto discarded = std::exchange(m_discarded, {});
    const auto transition = std::exchange(m_nextTransition, nullptr);

    if (previous && previous != next) previous->onExit();
    // A scene pushed and popped within one step is cleaned up without ever having entered.
    for (Scene* scene : discarded) scene->cleanup();
    if (previous == next) return;

    // Adding a full duration ends a transition still running. This must come first, since it turns
    // touches on again and the new transition turns them off.
    if (m_transition) advanceTransition(m_transition->duration());
    if (transition && previous) {
        m_transition = transition;
        m_outgoing = previous;
        m_transitionTime = 0;
        TouchDispatcher::sharedInstance().setEnabled(false);
    }
    m_running = next;
    next->onEnter();
}

void Director::advanceTransition(float seconds) {
    if (!m_transition) return;
    m_transitionTime += seconds;
    if (m_transitionTime + kTimeTolerance < m_transition->duration()) return;
    m_transition = nullptr;
    m_outgoing = nullptr;
    TouchDispatcher::sharedInstance().setEnabled(true);
}

void Director::recordFrame() {
    m_renderer->begin({windowSize(), Viewport::sharedInstance().pixelScale()});
    record(*m_renderer);
}

void Director::submitFrame() {
    const auto [origin, size] = Viewport::sharedInstance().pixelArea();
    m_renderer->submit({static_cast<int>(origin.x), static_cast<int>(origin.y), static_cast<int>(size.width),
                        static_cast<int>(size.height)});
}

void Director::record(Renderer& renderer) {
    if (m_transition) {
        m_transition->draw(renderer, *m_outgoing, *m_running, m_transitionTime / m_transition->duration());
    } else if (m_running) {
        m_running->visit(renderer, {});
    }
}

}  // namespace qan
