#pragma once

#include <memory>
#include <optional>

#include "core/Geometry.h"

struct SDL_Window;

namespace qan {
class Image;
}

namespace qan::shell {

/// The desktop window and its GL ES context, which is current for as long as the window lives.
class Window {
public:
    static constexpr int kLeastWidth = 480;
    static constexpr int kLeastHeight = 320;

    /// In the desktop's units. Throws a `StartupError` when there is no display or no GL.
    Window(int width, int height);
    ~Window();

    void setIcon(Image icon);
    /// Shows what has been drawn.
    void present();

    /// On a high-density screen there are more pixels than units.
    Size pixelSize() const;
    float pixelsPerUnit() const;

    /// Lets the keyboard and its input method type, beside a field given in the game's points; or ends the typing.
    void switchKeyboard(std::optional<Rect> field);

    /// Moves the window this far from where it stood before it began to shake, in the desktop's units; nothing when
    /// the desktop does not let programs place their windows.
    void setShakeOffset(Vec2 offset);

private:
    struct Video;
    struct Context;

    std::unique_ptr<Video> m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<Context> m_context;
    /// Where the window stood before it began to shake; nothing while it stands still.
    std::optional<Vec2> m_home;
};

}  // namespace qan::shell
