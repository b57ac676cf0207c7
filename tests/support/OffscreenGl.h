#pragma once

struct SDL_Window;

namespace support {

/// A current OpenGL ES 2 context that needs no display, the same all through the process, on a surface of its own.
/// Aborts the test when there is none to be had.
class OffscreenGl {
public:
    /// In pixels.
    explicit OffscreenGl(int width = 1280, int height = 720);
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl();

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace support
