#include "support/OffscreenGl.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include <SDL.h>

namespace support {

OffscreenGl::OffscreenGl(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_LoadLibrary(nullptr);  // Otherwise the driver is unloaded with the last window.
        window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL);
    }
    // One context for the process, as the game has, since the renderer and the texture cache keep what they made in
    // it: shader programs and textures of an earlier test stay valid. Each test draws on a surface of its own size.
    static void* const context = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (context && SDL_GL_MakeCurrent(window_, context) == 0) return;
    std::fprintf(stderr, "no offscreen OpenGL ES context: %s\n", SDL_GetError());
    std::abort();
}

// The video subsystem and the context stay: unloading the driver would hide its allocations' owners from the leak
// checker.
OffscreenGl::~OffscreenGl() {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_DestroyWindow(window_);
}

}  // namespace support
