#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "LocalServer.h"
#include "support/LoggedErrors.h"
#include "support/Paths.h"
#include "support/Stage.h"
#include "support/Target.h"

namespace qan {
class Application;
class QNSceneLayer;
enum class TouchPhase;
namespace shell {
class DesktopDevice;
}
}  // namespace qan

namespace qan::test {

class OffscreenSurface;

/// In pixels.
struct ScreenSize {
    int width = 1136;
    int height = 640;
};

/// Thrown when the player cannot go on. It tells what was done last and what is on the screen.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the real game, with the real package, against a local server of its own, in a fresh data folder.
///
/// Game time moves by whole frames, as fast as the machine allows, and nothing is drawn unless it is looked at. Before
/// each frame the driver waits in real time for whatever is on the wire, so a reply takes the same number of frames on
/// any machine, while a silent server lets the game run on to its time-out. All durations are in game seconds.
class GameDriver {
public:
    /// When every run begins, for game and server alike: a Wednesday, 12:00 UTC. It also seeds the game's chance.
    static constexpr int64_t kStartTime = 1'718'193'600;
    /// How long the player waits for something before giving up: longer than the link's time-out.
    static constexpr float kPatience = 30;

    /// Whether the server keeps the requests that it has, for `server().requests()`. The game's own server keeps none.
    enum class Requests { Kept, Unkept };

    /// Starts the server and prepares the device, but does not launch the game.
    explicit GameDriver(ScreenSize size = {}, Requests requests = Requests::Kept);
    ~GameDriver();

    // Starting and stopping.

    void launch();
    /// Launches with an empty scene in place of the first screen, and with the static data open.
    Scene& launchBare();
    /// The same with a blank running screen, which pop-ups, dialogs and toasts need.
    QNSceneLayer& launchBlankScreen();
    /// Ends the game. The data folder, the server and the time go on; the device is a new object.
    void quit();
    void relaunch();

    // What a player does. A target is waited for until it is shown and at rest; of several, the topmost is taken.
    // The touch goes to its place on the screen, so whatever covers it gets the touch instead.

    void tap(const Target& target) { tapAt(placeOf(target)); }
    /// Points are in the game's window, from its lower left.
    void tapAt(Vec2 point) { holdAt(point, kFrame); }
    void hold(const Target& target, float seconds) { holdAt(placeOf(target), seconds); }
    void holdAt(Vec2 point, float seconds);
    /// The finger stops before it lifts, so nothing coasts on.
    void drag(Vec2 from, Vec2 to);
    void drag(const Target& target, Vec2 offset);
    void dragOnto(const Target& target, const Target& destination);
    /// The finger lifts at full speed.
    void flick(const Target& target, Vec2 offset);
    /// Into the field that has the focus. "\n" is the return key and "\b" the backspace.
    void type(std::string_view text);
    void shake(float seconds);
    /// One event of the finger, for gestures of a test's own.
    void touch(TouchPhase phase, Vec2 point);

    // Letting time pass. A wait that runs out throws.

    void step(int frames = 1);
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, float patience = kPatience);
    Node& waitFor(const Target& target, float patience = kPatience);
    void waitForText(const std::string& words, float patience = kPatience) { waitFor(containing(words), patience); }
    void waitUntilGone(const Target& target, float patience = kPatience);
    /// Until every request, and those that follow from it, has been answered or has timed out.
    void waitForReplies();

    // Looking. What lies under a pop-up still counts as seen.

    bool sees(const Target& target) const { return count(target) > 0; }
    ScreenSize size() const { return m_size; }
    int count(const Target& target) const { return static_cast<int>(target.shown().size()); }
    /// The topmost T that is shown; null when there is none.
    template <class T>
    T* find(const Target& target = ofClass<T>()) const {
        const std::vector<Node*> nodes = target.shown();
        return nodes.empty() ? nullptr : dynamic_cast<T*>(nodes.back());
    }
    template <class T>
    T& waitFor(float patience = kPatience) {
        return dynamic_cast<T&>(waitFor(ofClass<T>(), patience));
    }
    /// What the target's label reads; with several labels in it, their texts parted by blanks.
    std::string textOf(const Target& target);
    Vec2 placeOf(const Target& target);
    /// Draws the present frame.
    OffscreenSurface& draw();
    /// The surface that frames are drawn on, made and made current on first use.
    OffscreenSurface& surface();

    /// Replaces what each frame does once the wire is quiet, which is the game's step alone. A benchmark steps, draws
    /// and times the frame there; null goes back to the step.
    void setFrameWork(std::function<void()> work) { m_frameWork = std::move(work); }

    // Behind the scenes.

    server::LocalServer& server() { return *m_server; }
    shell::DesktopDevice& device() { return *m_device; }
    std::filesystem::path dataDir() const { return m_folder.path() / "game"; }
    /// Where the resources of an update lie, which the game finds before the package's.
    std::filesystem::path resourcesDir() const { return dataDir() / "resources"; }
    /// The errors that were logged since the last call.
    std::vector<std::string> takeErrors() { return m_errors.take(); }
    bool isRunning() const { return m_running; }
    /// The player's last acts and the texts on the screen.
    std::string report() const;

private:
    void prepareDevice();
    void start(const std::function<std::unique_ptr<Application>()>& makeApplication);
    void slide(Vec2 from, Vec2 to, int frames, int framesAtRest);
    void waitUntil(const std::function<bool()>& condition, float patience, const std::string& what);
    void waitForWire();
    bool isWireQuiet();
    void note(std::string act);
    [[noreturn]] void fail(const std::string& what) const;

    ScreenSize m_size;
    LoggedErrors m_errors;
    TempDir m_folder;
    std::unique_ptr<server::LocalServer> m_server;
    std::unique_ptr<OffscreenSurface> m_surface;
    shell::DesktopDevice* m_device = nullptr;
    int64_t m_frames = 0;
    bool m_running = false;
    std::deque<std::string> m_acts;
    std::function<void()> m_frameWork;
    std::chrono::steady_clock::time_point m_lastFrame;
};

}  // namespace qan::test
