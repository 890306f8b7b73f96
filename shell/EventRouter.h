#pragma once

#include "WindowShake.h"
#include "core/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace qan {
enum class TouchPhase;
}

namespace qan::shell {

class Window;

/// Turns the desktop's events into a phone's: the left mouse button is a finger, a minimised window is a game in the
/// background, and the shake key shakes the window as a phone is shaken.
class EventRouter {
public:
    explicit EventRouter(Window& window);

    void route(const SDL_Event& event);

    bool isClosed() const { return m_closed; }
    bool isMinimised() const { return m_minimised; }

private:
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    /// Whether the key was the shake key.
    bool onShakeKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void touch(TouchPhase phase, Vec2 place);
    void compose(const char* text);
    void setMinimised(bool minimised);

    const Window& m_window;
    WindowShake m_shake;
    int m_shakeKey;
    bool m_pressed = false;
    bool m_composing = false;
    bool m_minimised = false;
    bool m_closed = false;
};

}  // namespace qan::shell
