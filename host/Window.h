#pragma once

#include <SDL.h>

namespace host {

/// The surface and its OpenGL ES 2 context. Both last until the process ends.
class Window {
public:
    /// Does not return when there is no context to be had. A headless window needs no display.
    explicit Window(bool headless);

    /// In pixels.
    SDL_Point surfaceSize() const;
    /// From the units of mouse events, which are larger than pixels on a dense display.
    SDL_FPoint toPixel(int x, int y) const;
    void present() const;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace host
