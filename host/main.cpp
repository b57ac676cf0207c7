#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "host/Input.h"
#include "host/Options.h"
#include "host/Window.h"
#include "warcore.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, and does not leap.
constexpr Seconds kLongestStep{0.25};

/// Nobody sees a headless frame, and rasterising it in software would take most of the time.
constexpr SDL_Point kUnseenSurface{16, 9};

/// Keeps a window's frames to the game's interval.
class FrameClock {
public:
    /// Waits until the next frame is due, and gives the time since the last.
    Seconds awaitFrame(Seconds interval) {
        due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(due_);
        const Clock::time_point previous = std::exchange(last_, Clock::now());
        return std::min<Seconds>(last_ - previous, kLongestStep);
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

/// Covers a script's `os.exit` as well as the end of the frame loop.
void saveScreenshotAtExit(const std::string& file, const Window& window) {
    static const Window& surface = window;
    static const std::string path = file;
    std::at_quick_exit([] {
        warcore_surface_resize(surface.surfaceSize().x, surface.surfaceSize().y);
        if (!warcore_save_screenshot(path.c_str())) fail("cannot write the screenshot " + path);
    });
}

void runFrames(const Options& options, const Window& window) {
    Input input(window);
    FrameClock clock;
    for (uint64_t frames = 0; frames != options.frames && !input.isClosed();) {
        const Seconds interval{warcore_frame_interval()};
        const Seconds step = options.headless ? interval : clock.awaitFrame(interval);
        input.poll();
        if (input.isInBackground()) continue;
        warcore_frame(static_cast<float>(step.count()));
        window.present();
        ++frames;
    }
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    auto options = host::Options::parse({argv + std::min(argc, 1), argv + argc});
    host::prepareFolders(options);
    const host::Window window(options.headless);
    if (!options.screenshot.empty()) host::saveScreenshotAtExit(options.screenshot, window);

    warcore_load(nullptr);
    warcore_set_verbose(options.verbose);
    warcore_set_folders(options.resources.c_str(), options.data.c_str());
    const SDL_Point size = options.headless ? host::kUnseenSurface : window.surfaceSize();
    warcore_surface_start(size.x, size.y);
    host::runFrames(options, window);

    // As on a phone, the library has no way out but the end of the process: its threads may still be at work.
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}
