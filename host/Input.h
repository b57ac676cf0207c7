#pragma once

#include <optional>

#include "host/Window.h"
#include "warcore.h"

namespace host {

/// Turns the desktop's events into those of a phone.
class Input {
public:
    explicit Input(const Window& window) : window_(window) {}

    /// Hands the waiting events to the game.
    void poll();

    bool isClosed() const { return closed_; }
    bool isInBackground() const { return background_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setBackground(bool background);
    void moveFinger(warcore_touch_phase phase, SDL_FPoint pixel);
    void pinch(float notches) const;

    const Window& window_;
    std::optional<SDL_FPoint> finger_;  ///< While the left button is down.
    bool closed_ = false;
    bool background_ = false;
};

}  // namespace host
