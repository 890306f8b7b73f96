#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"

namespace qan {

class Renderer;
class Scene;
class Transition;

/// Keeps the stack of scenes and moves the game on by frames.
///
/// A change of the stack takes effect at the end of the next step, so it is safe to ask for one from any callback.
/// A scene that is covered leaves the stage and keeps its actions; one that is popped or replaced is cleaned up.
class Director : public Singleton<Director> {
public:
    Director();
    ~Director();

    void pushScene(Scene* scene);
    /// Touches are off while a transition runs.
    void replaceScene(Scene* scene, Transition* transition = nullptr);
    /// The last scene is never popped.
    void popScene();
    /// The scene that is on stage; null before the first step.
    Scene* runningScene() const;

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// While stopped, the game neither moves nor is drawn, and the time that passes is not made up for.
    void stop();
    void start() { m_stopped = false; }
    bool isStopped() const { return m_stopped; }

    /// Moves the game on by the time that the `Clock` has counted since the last call.
    void step();
    /// Moves the game on: timers and actions, the change of scene, the autorelease pool.
    void step(float seconds);
    /// Runs once at the end of this step or the next, when the scene that left has been let go of and before a frame
    /// shows the new one.
    void afterSceneSwitch(std::function<void()> work) { m_afterSwitch.push_back(std::move(work)); }

    /// Records what is on stage as the frame to be shown. It needs no GL context.
    void recordFrame();
    /// Draws the recorded frame on the current GL context, between black borders where the surface has another shape.
    void submitFrame();
    /// Holds the frame's statistics, and is what to tell of a lost context. A context should outlive the director.
    Renderer& renderer() { return *m_renderer; }
    /// Records what is on stage into a recording that has been begun.
    void record(Renderer& renderer);

private:
    void switchScene();
    void advanceTransition(float seconds);

    std::unique_ptr<Renderer> m_renderer;

    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    std::vector<RefPtr<Scene>> m_discarded;  // taken off the stack since the last step

    RefPtr<Transition> m_nextTransition;
    RefPtr<Transition> m_transition;
    RefPtr<Scene> m_outgoing;
    float m_transitionTime = 0;

    float m_frameInterval = 1.0f / 60;
    std::optional<int64_t> m_lastStepMicros;
    bool m_stopped = false;
    std::vector<std::function<void()>> m_afterSwitch;
};

}  // namespace qan
