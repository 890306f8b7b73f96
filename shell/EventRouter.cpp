/*
 * Takes SDL's events one at a time and turns them into calls on the shared activity: touches,
 * text, a new surface size, pause and resume. What one event means can depend on those before it,
 * so the router remembers whether the finger is down, whether an input method is composing and
 * whether the window is minimised. A key press goes to the shake key first, then to a composition
 * under way, and only then edits text.
 */
#include "EventRouter.h"

#include <SDL.h>

#include "Window.h"
#include "scene/Activity.h"

namespace qan::shell {
namespace {

Activity& activity() {
    return Activity::sharedInstance();
}

}  // namespace

// The shake's callback keeps a reference to the window, so the window must outlive the router.
EventRouter::EventRouter(Window& window)
    : m_window(window),
      m_shake([&window](Vec2 offset) { window.setShakeOffset(offset); }),
      m_shakeKey(SDL_GetKeyFromName(kShakeKeyName)) {}

void EventRouter::route(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (m_pressed) touch(TouchPhase::Moved, {event.motion.x, event.motion.y});
            break;
        case SDL_KEYDOWN: onKey(event.key); break;
        case SDL_KEYUP: onShakeKey(event.key); break;
        case SDL_TEXTINPUT:
            // The committed text takes the place of the composition, which is emptied first so
            // that the two do not stand side by side.
            if (m_composing) compose("");
            activity().insertText(event.text.text);
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text);
            // SDL hands over ownership of the extended text, so it is freed here, after its last
            // use.
            SDL_free(event.editExt.text);
            break;
    }
}

void EventRouter::onButton(const SDL_MouseButtonEvent& event) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    // A release that follows setMinimised finds m_pressed already cleared and is dropped, so no
    // touch ends that is not under way.
    if (event.button != SDL_BUTTON_LEFT || pressed == m_pressed) return;
    m_pressed = pressed;
    // A click ends the typing, and the input method does not always say that it has given up.
    if (m_composing) compose("");
    touch(pressed ? TouchPhase::Began : TouchPhase::Ended, {event.x, event.y});
}

bool EventRouter::onShakeKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym != m_shakeKey) return false;
    if (event.type == SDL_KEYUP) {
        // Auto-repeat is swallowed without a second press, yet still counts as the shake key.
        m_shake.release();
    } else if (!event.repeat) {
        m_shake.press();
    }
    return true;
}

void EventRouter::onKey(const SDL_KeyboardEvent& event) {
    // The shake key is no input method's, and its release must not be lost to one.
    if (onShakeKey(event)) return;
    if (m_composing) return;  // The keys are the input method's.
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) activity().deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) activity().insertText("\n");
}

void EventRouter::onWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Size size = m_window.pixelSize();
        activity().surfaceResized(static_cast<int>(size.width), static_cast<int>(size.height));
    }
}

void EventRouter::touch(TouchPhase phase, Vec2 place) {
    // SDL gives the mouse in window units and the activity takes pixels: at 2 pixels to the unit,
    // a click at (100, 50) becomes (200, 100).
    const TouchPoint finger{0, place * m_window.pixelsPerUnit()};
    activity().touches(phase, {&finger, 1});
}

void EventRouter::compose(const char* text) {
    m_composing = *text != '\0';
    activity().composeText(text);
}

void EventRouter::setMinimised(bool minimised) {
    // A window that was merely maximised is also reported as restored. This check keeps pause and
    // resume in pairs.
    if (minimised == m_minimised) return;
    m_minimised = minimised;
    // The button or the key may be let go while the window is away and its release never arrive,
    // so both are dropped here.
    m_pressed = false;
    m_shake.release();
    if (minimised) {
        activity().pause();
    } else {
        activity().resume();
    }
}

}  // namespace qan::shell
