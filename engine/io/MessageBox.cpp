/*
 * Logs the message in every case, then looks for a window to show it in.
 */
#include "io/MessageBox.h"

#include <SDL.h>

#include <string_view>

#include "core/Log.h"

namespace qan {

void showMessageBox(const std::string& message, const std::string& title) {
    log::error("{}: {}", title, message);
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives no driver until its video is initialised.
    if (!driver || std::string_view(driver) == "offscreen") return;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), window);
    }
}

}  // namespace qan
