/*
 * Opens SDL's video, then a resizable window, then a GL ES context, and closes them in the reverse
 * order, which the order of the members ensures. A step that fails throws a StartupError with
 * SDL's own message, and the steps before it are undone. Once open, the window shows frames,
 * places the input method and moves when shaken, converting between desktop units, pixels and the
 * game's points.
 */
#include "Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "GlDriver.h"
#include "StartupError.h"
#include "render/Image.h"
#include "scene/Viewport.h"

namespace qan::shell {
namespace {

constexpr char kTitle[] = "Qan";

void require(bool succeeded, const char* what) {
    if (!succeeded) throw StartupError(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void chooseVideoDrivers() {
    // A driver named in the environment is left to SDL, even when no display variable is set.
    if (isSet("SDL_VIDEODRIVER")) return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Wayland goes first, since only it tells a program of a high-density screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
}

SDL_Window* openWindow(int width, int height) {
    requestGlEs2();
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window, "open a window");
    return window;
}

}  // namespace

/// SDL's video and events. From their start, SIGINT and SIGTERM arrive as a request to quit.
struct Window::Video {
    Video() {
        // The hints come before SDL_InitSubSystem, which reads the choice of driver as it starts.
        chooseVideoDrivers();
        SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
        // The click that brings the window to the front also reaches the game as a touch.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, which EventRouter handles
        // and frees.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // A game in a window has no business with the desktop's effects or its screen saver.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct Window::Context {
    explicit Context(SDL_Window* window) : handle(SDL_GL_CreateContext(window)) {
        require(handle, "start OpenGL ES 2");
    }
    ~Context() { SDL_GL_DeleteContext(handle); }

    SDL_GLContext handle;
};

Window::Window(int width, int height)
    : m_video(std::make_unique<Video>()),
      m_window(openWindow(width, height), SDL_DestroyWindow),
      m_context(std::make_unique<Context>(m_window.get())) {
    // The driver is in memory only now that the context exists; any earlier there would be nothing
    // to pin.
    keepGlDriverLoaded();
    SDL_SetWindowMinimumSize(m_window.get(), kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    // On a desktop SDL starts with text input on, so it is turned off until switchKeyboard is
    // given a field.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::setIcon(Image icon) {
    constexpr int kBitsPerPixel = 32;
    // The surface borrows the icon's pixels rather than copying them. The icon, held by value,
    // outlives it, and SDL keeps its own copy for the window.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes().data(), icon.width(), icon.height(), kBitsPerPixel,
                                           icon.width() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    return {width, height};
}

float Window::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(m_window.get(), &width, nullptr);
    // A window 1136 units wide with 2272 pixels gives 2. A width of zero gives 1, so callers can
    // divide by the result.
    return width > 0 ? pixelSize().width / static_cast<float>(width) : 1;
}

void Window::switchKeyboard(std::optional<Rect> field) {
    if (!field) return SDL_StopTextInput();
    const Viewport& viewport = Viewport::sharedInstance();
    // SDL's rectangle starts at its top left corner, which is the field's least x and greatest y
    // in the game's points.
    const Vec2 corner = viewport.toSurface({field->minX(), field->maxY()}) / pixelsPerUnit();
    // Points become pixels and then units: with a scale of 3 and 2 pixels to the unit, a field 100
    // points wide covers 150 units.
    const Size size = field->size * (viewport.pixelScale() / pixelsPerUnit());
    SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
                  static_cast<int>(size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::setShakeOffset(Vec2 offset) {
    // Offsets count from the remembered home, not from the last place, so they do not add up: from
    // x 300, an offset of 12 gives 312 and a following -12 gives 288.
    if (!m_home) {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(m_window.get(), &x, &y);
        m_home = Vec2(static_cast<float>(x), static_cast<float>(y));
    }
    const Vec2 place = *m_home + offset;
    SDL_SetWindowPosition(m_window.get(), static_cast<int>(std::lround(place.x)),
                          static_cast<int>(std::lround(place.y)));
    // A zero offset has just put the window back. Forgetting the home makes the next shake start
    // from wherever the player has since dragged the window.
    if (offset == Vec2()) m_home.reset();
}

}  // namespace qan::shell
