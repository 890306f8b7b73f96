/*
 * Asks SDL for an OpenGL ES 2.0 context with eight bits a colour channel, and pins the process's
 * libraries in memory.
 */
#include "GlDriver.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <initializer_list>

namespace qan::shell {

void requestGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

void keepGlDriverLoaded() {
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        // RTLD_NOLOAD loads nothing new; with RTLD_NODELETE it marks a library already present, so
        // a later dlclose leaves it mapped.
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace qan::shell
