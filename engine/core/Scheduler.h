#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/Singleton.h"

namespace qan {

/// Times this close count as equal: thirty steps of 1/30 s must make a second, whatever the rounding.
inline constexpr float kTimeTolerance = 1e-4f;

/// Gets the game time that has passed since its last call, or since its timer was started.
using TimerCallback = std::function<void(float elapsed)>;

/// The handle of a scheduled callback, which is cancelled when the handle goes. That may happen in the callback itself.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();
    /// A paused timer counts no time.
    void setPaused(bool paused);
    /// False once cancelled, and for a one-shot timer from the moment that it fires.
    bool isActive() const;

private:
    friend class Scheduler;
    struct State;
    explicit Timer(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// Calls back as game time passes. Nodes use it through `Node::schedule`, which also pauses them off stage.
///
///     m_heartbeat = Scheduler::sharedInstance().every(10, [this](float) { beat(); });
///
/// A timer fires at most once a frame, in the order of starting, and never in the frame step that started it.
class Scheduler : public Singleton<Scheduler, SingletonRank::Service> {
public:
    ~Scheduler();

    /// First fires one interval from now. An interval of 0 means every frame.
    Timer every(float interval, TimerCallback callback);
    Timer after(float delay, std::function<void()> callback);

    /// Runs a task on the main thread in the next frame. The only member that other threads may call; they must have
    /// got the scheduler from the main thread, and be stopped before it is purged.
    void post(std::function<void()> task);

    /// How many seconds of game time a real second makes, for timers, actions and timelines.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// One frame's step: the posted tasks, then the timers.
    void tick(float realSeconds);
    /// The number of steps begun so far.
    uint64_t frame() const { return m_frame; }

private:
    Timer start(float interval, bool repeats, TimerCallback callback);
    void runPostedTasks();

    std::vector<std::shared_ptr<Timer::State>> m_timers;
    float m_timeScale = 1;
    uint64_t m_frame = 0;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace qan
