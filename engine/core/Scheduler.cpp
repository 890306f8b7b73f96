/*
 * Advances timers by game time once per tick, after running the tasks posted since the last one. A
 * timer's state is shared by its handle and the scheduler's list: the handle only sets flags, and
 * `tick` drops finished entries at its end.
 */
#include "core/Scheduler.h"

#include <algorithm>

namespace qan {

struct Timer::State {
    TimerCallback callback;
    float interval = 0;
    bool repeats = false;
    bool active = true;
    bool paused = false;
    double elapsed = 0;
};

Timer& Timer::operator=(Timer&& other) noexcept {
    // The replaced timer is cancelled when this local goes, with the new state already in place.
    const Timer previous(std::exchange(m_state, std::move(other.m_state)));
    return *this;
}

void Timer::cancel() {
    if (const auto state = std::exchange(m_state, nullptr)) state->active = false;
}

void Timer::setPaused(bool paused) {
    if (m_state) m_state->paused = paused;
}

bool Timer::isActive() const {
    return m_state && m_state->active;
}

Scheduler::~Scheduler() {
    // A callback may own the object that owns its timer.
    for (const auto& timer : m_timers) {
        timer->active = false;
        timer->callback = nullptr;
    }
}

Timer Scheduler::every(float interval, TimerCallback callback) {
    return start(interval, true, std::move(callback));
}

Timer Scheduler::after(float delay, std::function<void()> callback) {
    return start(delay, false, [callback = std::move(callback)](float) { callback(); });
}

Timer Scheduler::start(float interval, bool repeats, TimerCallback callback) {
    return Timer(m_timers.emplace_back(new Timer::State{std::move(callback), interval, repeats}));
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(task));
}

void Scheduler::runPostedTasks() {
    // Tasks run outside the lock, so one may call `post` without deadlock; what it posts waits for
    // the next tick.
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(m_postedMutex);
        tasks.swap(m_posted);
    }
    for (const auto& task : tasks) task();
}

void Scheduler::tick(float realSeconds) {
    ++m_frame;
    const float step = realSeconds * m_timeScale;
    const size_t count = m_timers.size();
    runPostedTasks();
    for (size_t i = 0; i < count; ++i) {
        // A callback may start timers and so reallocate the list; the state itself stays where it
        // is.
        Timer::State& timer = *m_timers[i];
        if (!timer.active || timer.paused) continue;
        timer.elapsed += step;
        if (timer.elapsed + kTimeTolerance < timer.interval) continue;
        // Set before the call, so that a `cancel` inside the callback is not undone.
        timer.active = timer.repeats;
        // A late timer fires once and carries nothing over: interval 0.1 with a step of 0.25 gives
        // one call with 0.25.
        timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }

    // Dropping a callback can run destructors, which may start timers: do it before the list is compacted.
    for (size_t i = 0; i < m_timers.size(); ++i) {
        if (!m_timers[i]->active) std::exchange(m_timers[i]->callback, nullptr);
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->callback; });
}

}  // namespace qan
