#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "core/Singleton.h"
#include "input/TouchDispatcher.h"

namespace qan {

/// Posted when the GL context has been lost and everything has been loaded into the new one.
inline constexpr std::string_view kComeToForegroundEvent = "event_come_to_foreground";

/// What the game gives the engine: its start, and what it does when the player turns away and comes back.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

/// The one door through which a shell drives the game, on the thread that has the GL context. Places are in surface
/// pixels from the top left. `purgeSingletons` ends the game.
///
///     activity.surfaceCreated(width, height, makeApplication);
///     while (open) { activity.touches(...); activity.frame(); swapBuffers(); }
class Activity : public Singleton<Activity> {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    /// The first call launches the application. A later one means a new GL context, which is filled again.
    bool surfaceCreated(int width, int height, const ApplicationFactory& makeApplication);
    void surfaceResized(int width, int height);

    /// One step of the game and its picture; nothing while the director is stopped.
    void frame();
    /// The picture alone.
    void draw();

    void pause();
    void resume();

    void touches(TouchPhase phase, std::span<const TouchPoint> pixels);
    void insertText(std::string_view text);
    void composeText(std::string_view text);
    void deleteBackward();
    void accelerate(double x, double y, double z, double timestamp);

private:
    std::unique_ptr<Application> m_application;
};

}  // namespace qan
