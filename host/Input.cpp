/*
 * Translates SDL events into the touches, text and life-cycle calls of the warcore library. poll
 * empties the queue through handle, then brings SDL's text input in line with what the game wants.
 * The left button acts as one finger, whose last position in finger_ also tells whether it is
 * down; the wheel plays a whole pinch within one event.
 */
#include "host/Input.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

enum FingerId { kMouseFinger, kLeftPinchFinger, kRightPinchFinger };

constexpr float kPinchReachPixels = 100;
constexpr float kSpreadPerNotch = 1.1F;
constexpr float kMostNotches = 5;

// Only keys that SDL does not report as typed text belong here; characters arrive through
// SDL_TEXTINPUT and would otherwise be entered twice.
void pressKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) warcore_delete_backward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) warcore_insert_text("\n");
}

/// An input method must show its candidates only while they have somewhere to go.
void followTextField() {
    const bool wanted = warcore_wants_text() != 0;
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace

void Input::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    followTextField();
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        moveFinger(event.button.state == SDL_PRESSED ? WARCORE_TOUCH_BEGAN : WARCORE_TOUCH_ENDED,
                   window_.toPixel(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: moveFinger(WARCORE_TOUCH_MOVED, window_.toPixel(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: pinch(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: warcore_insert_text(event.text.text); break;
    case SDL_KEYDOWN: pressKey(event.key.keysym.sym); break;
    default: break;
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Asks for the drawable size because the event carries window units, which differ from pixels
    // on a dense display.
    case SDL_WINDOWEVENT_SIZE_CHANGED: warcore_surface_resize(window_.surfaceSize().x, window_.surfaceSize().y); break;
    case SDL_WINDOWEVENT_MINIMIZED: setBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setBackground(false); break;
    default: break;
    }
}

void Input::setBackground(bool background) {
    // SDL may report the same state twice, as with restored and then maximised; the library hears
    // only of changes.
    if (background == background_) return;
    background_ = background;
    // Must come before the switch to the background, so that no touch stays held while the game
    // rests.
    if (finger_) moveFinger(WARCORE_TOUCH_CANCELLED, *finger_);
    background ? warcore_enter_background() : warcore_enter_foreground();
}

void Input::moveFinger(warcore_touch_phase phase, SDL_FPoint pixel) {
    // Drops hovering, and the release that follows a touch already cancelled by setBackground.
    if (!finger_ && phase != WARCORE_TOUCH_BEGAN) return;
    finger_ = pixel;
    // The position was passed by value, so it outlives this reset and can still be sent.
    if (phase == WARCORE_TOUCH_ENDED || phase == WARCORE_TOUCH_CANCELLED) finger_.reset();
    const warcore_finger finger{kMouseFinger, pixel.x, pixel.y};
    warcore_touch(phase, &finger, 1);
}

void Input::pinch(float notches) const {
    // A held finger rules out a pinch, and purely sideways scrolling has zero notches.
    if (finger_ || notches == 0) return;
    SDL_Point mouse{};
    SDL_GetMouseState(&mouse.x, &mouse.y);
    const SDL_FPoint center = window_.toPixel(mouse.x, mouse.y);
    const auto send = [center](warcore_touch_phase phase, float reach) {
        const warcore_finger fingers[] = {{kLeftPinchFinger, center.x - reach, center.y},
                                          {kRightPinchFinger, center.x + reach, center.y}};
        warcore_touch(phase, fingers, SDL_arraysize(fingers));
    };
    // One notch moves each finger from 100 to 110 pixels off the centre, minus one to about 91;
    // ten notches count as five, about 161.
    const float reach = kPinchReachPixels * std::pow(kSpreadPerNotch, std::clamp(notches, -kMostNotches, kMostNotches));
    send(WARCORE_TOUCH_BEGAN, kPinchReachPixels);
    send(WARCORE_TOUCH_MOVED, reach);
    // Lifting the fingers would press whatever button they have landed on.
    send(WARCORE_TOUCH_CANCELLED, reach);
}

}  // namespace host
