/*
 * Polls a condition between steps until it holds or a steady-clock deadline passes.
 */
#include "support/Waiting.h"

#include <thread>

#include "engine/base/MainThread.h"

namespace support {

bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& condition,
                 std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition comes first, so one that already holds returns true without a single step.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        step();
    }
    return true;
}

bool runPostedTasksUntil(const std::function<bool()>& condition) {
    return repeatUntil(engine::runPostedTasks, condition);
}

}  // namespace support
