/*
 * Exposes the game to its host as plain functions that forward to the engine's singletons and to
 * one `Application`. The host's surface start creates that object; until then, frames and
 * background or foreground changes are ignored. Afterwards `warcore_frame` drives the director,
 * while touches and text go straight to their dispatchers.
 */
#include "warcore.h"

#include <vector>

#include "Application.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/script/ScriptModules.h"
#include "engine/text/Keyboard.h"

using engine::Director;
using engine::TouchPhase;

namespace {

constexpr int kNativeInterfaceVersion = 0x10004;

// `warcore_touch` casts the host's phase without a table, so the two enumerations must keep equal
// values; a mismatch stops the build here.
static_assert(TouchPhase{WARCORE_TOUCH_BEGAN} == TouchPhase::Began &&
              TouchPhase{WARCORE_TOUCH_MOVED} == TouchPhase::Moved &&
              TouchPhase{WARCORE_TOUCH_ENDED} == TouchPhase::Ended &&
              TouchPhase{WARCORE_TOUCH_CANCELLED} == TouchPhase::Cancelled);

/// Null until the surface has started.
Application* application = nullptr;

}  // namespace

int warcore_load(void* virtual_machine) {
    engine::platformMachine() = virtual_machine;
    return kNativeInterfaceVersion;
}

void warcore_set_folders(const char* resource_root, const char* writable_path) {
    engine::FileUtils::getInstance()->setResourceRoot(resource_root);
    engine::FileUtils::getInstance()->setWritablePath(writable_path);
}

void warcore_set_verbose(int verbose) {
    engine::Log::setVerbose(verbose != 0);
}

void warcore_surface_start(int width, int height) {
    // With a view already in place, a repeated start does nothing, not even take the new size;
    // size changes go through `warcore_surface_resize`.
    if (Director::getInstance()->getView()) return;
    // The frame size is set first, so that it is already known when `didFinishLaunching` runs.
    warcore_surface_resize(width, height);
    application = new Application;
    application->didFinishLaunching();
}

void warcore_surface_resize(int width, int height) {
    engine::View::getInstance()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

double warcore_frame_interval() {
    return Director::getInstance()->getFrameInterval();
}

void warcore_frame(float seconds) {
    if (application) Director::getInstance()->runFrame(seconds);
}

int warcore_save_screenshot(const char* path) {
    const auto frame = Director::getInstance()->captureFrame();
    // Gives 0 both when no frame could be captured and when the picture could not be written.
    return frame && frame->savePng(path);
}

void warcore_touch(warcore_touch_phase phase, const warcore_finger* fingers, int count) {
    std::vector<engine::Finger> event;
    // Copies the fingers, so the host's array is not needed by the event. `fingers` must hold
    // `count` entries; a count of 0 still dispatches an event, with no fingers.
    for (int i = 0; i < count; ++i) event.push_back({fingers[i].id, {fingers[i].x, fingers[i].y}});
    engine::TouchDispatcher::getInstance()->dispatch(static_cast<TouchPhase>(phase), event);
}

int warcore_wants_text() {
    return engine::Keyboard::getInstance()->isWanted();
}

void warcore_insert_text(const char* text) {
    engine::Keyboard::getInstance()->insertText(text);
}

void warcore_delete_backward() {
    engine::Keyboard::getInstance()->deleteBackward();
}

void warcore_enter_background() {
    // The host may report this before the surface has started, when there is no application to
    // tell.
    if (application) application->didEnterBackground();
}

void warcore_enter_foreground() {
    if (application) application->willEnterForeground();
}
