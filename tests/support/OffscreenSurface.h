#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "render/Image.h"
#include "render/Renderer.h"

struct SDL_Window;

namespace qan {

class Node;

void PrintTo(const Color& color, std::ostream* out);

}  // namespace qan

namespace qan::test {

/// A real GL ES context that needs no display, current from its construction. It throws when there is none to be had.
///
///     OffscreenSurface surface(960, 640);
///     surface.render(*panel);  // or have the director draw a frame
///     surface.saveScreenshot("panel");
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    /// Draws one tree without the director, a point to a pixel, and waits until it is there.
    RenderStatistics render(Node& root, Color background = kBlack);

    Image read() const;
    /// The pixel at (x, y) from the bottom left corner, as nodes count.
    Color pixel(int x, int y) const;
    /// Writes build/screens/<width>x<height>/<name>.png, and gives that path.
    std::filesystem::path saveScreenshot(const std::string& name) const;

    void makeCurrent();
    /// Destroys the context with everything in it and makes a new one, as a phone may while the game is paused.
    /// Telling the director is up to the caller.
    void replaceContext();

private:
    class Context;

    PixelRect m_area;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<Context> m_context;
    Renderer m_renderer;
};

}  // namespace qan::test
