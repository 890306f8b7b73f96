/*
 * Sets up an SDL window on the offscreen driver with a GL context, draws node trees into it and
 * reads the pixels back. The constructor goes from hints to video system, window and context, and
 * the destructor takes them down in reverse. The renderer outlives a context, so it is told
 * through contextLost() before the context is destroyed, both here and in replaceContext().
 */
#include "support/OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "GlDriver.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "support/Paths.h"

namespace qan {

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace qan

namespace qan::test {
namespace {

void require(bool succeeded, const char* what) {
    // Appends SDL's last error, so the check has to follow the failed call directly.
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

}  // namespace

class OffscreenSurface::Context {
public:
    explicit Context(SDL_Window* window) : m_handle(SDL_GL_CreateContext(window)) {
        require(m_handle, "make a GL context");
    }
    ~Context() { SDL_GL_DeleteContext(m_handle); }

    SDL_GLContext handle() const { return m_handle; }

private:
    SDL_GLContext m_handle;
};

OffscreenSurface::OffscreenSurface(int width, int height) : m_area{0, 0, width, height} {
    // The override priority makes this win over a video driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the video system");
    shell::requestGlEs2();
    m_window = SDL_CreateWindow("Qan", 0, 0, width, height, SDL_WINDOW_OPENGL);
    require(m_window, "make an offscreen window");
    m_context = std::make_unique<Context>(m_window);
    shell::keepGlDriverLoaded();
}

OffscreenSurface::~OffscreenSurface() {
    m_renderer.contextLost();
    if (Director* director = Director::existingInstance()) director->renderer().contextLost();
    // Members are destroyed after this body, so without the reset the context would be deleted
    // after its window and the video system.
    m_context.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderStatistics OffscreenSurface::render(Node& root, Color background) {
    m_renderer.begin({{m_area.width, m_area.height}, 1, background});
    root.visit(m_renderer, {});
    m_renderer.submit(m_area);
    // Blocks until the GL has finished all the drawing.
    glFinish();
    return m_renderer.statistics();
}

Image OffscreenSurface::read() const {
    return Renderer::readPixels(m_area);
}

Color OffscreenSurface::pixel(int x, int y) const {
    // Reads a rectangle of one pixel, whose own coordinates start at (0, 0).
    return Renderer::readPixels({x, y, 1, 1}).pixel(0, 0);
}

std::filesystem::path OffscreenSurface::saveScreenshot(const std::string& name) const {
    const auto path = screensDir() / fmt::format("{}x{}", m_area.width, m_area.height) / (name + ".png");
    require(read().savePng(path), "save a screenshot");
    return path;
}

void OffscreenSurface::makeCurrent() {
    require(SDL_GL_MakeCurrent(m_window, m_context->handle()) == 0, "make the GL context current");
}

void OffscreenSurface::replaceContext() {
    m_renderer.contextLost();
    // Assigning alone would make the new context while the old one still existed.
    m_context.reset();
    m_context = std::make_unique<Context>(m_window);
}

}  // namespace qan::test
