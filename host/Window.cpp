#include "host/Window.h"

#include <string>

#include <GLES2/gl2.h>

#include "host/Options.h"

namespace host {
namespace {

constexpr SDL_Point kInitialSize{1280, 720};
constexpr int kBitsPerChannel = 8;

void startVideo(bool headless) {
    // SIGINT and SIGTERM keep their usual meaning, so that they also end a script that never returns.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        // Left to choose, SDL would settle for a window that nobody can see.
        const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") && !isSet("DISPLAY") ? "wayland" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail(std::string("cannot open a display: ") + SDL_GetError() + (headless ? "" : " (--headless needs none)"));
    }
}

}  // namespace

Window::Window(bool headless) {
    startVideo(headless);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    }
    window_ = SDL_CreateWindow("warcore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kInitialSize.x,
                               kInitialSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_ || !SDL_GL_CreateContext(window_)) {
        fail(std::string("cannot create an OpenGL ES 2 context: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(headless ? 0 : 1);
}

void Window::present() const {
    // An offscreen surface ignores the swap, and its frames would pile up in the driver.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

SDL_Point Window::surfaceSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

SDL_FPoint Window::toPixel(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    const float density = static_cast<float>(surfaceSize().x) / static_cast<float>(width);
    return {static_cast<float>(x) * density, static_cast<float>(y) * density};
}

}  // namespace host
