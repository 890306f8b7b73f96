#pragma once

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

/// Turns the desktop's events into a phone's: the left mouse button is a finger, and a minimised window is a game in
/// the background.
class EventRouter {
public:
    explicit EventRouter(const Window& window) : m_window(window) {}

    void route(const SDL_Event& event);

    bool isClosed() const { return m_closed; }
    bool isMinimised() const { return m_minimised; }

private:
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void touch(TouchPhase phase, Vec2 place);
    void compose(const char* text);
    void setMinimised(bool minimised);

    const Window& m_window;
    bool m_pressed = false;
    bool m_composing = false;
    bool m_minimised = false;
    bool m_closed = false;
};

}  // namespace qan::shell
