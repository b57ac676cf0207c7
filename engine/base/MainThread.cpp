/*
 * Collects tasks under a lock and runs them in batches on the thread that calls runPostedTasks.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct TaskQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

TaskQueue& queue() {
    static auto* instance = new TaskQueue;
    return *instance;
}

}  // namespace

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(queue().mutex);
        // Taking the whole batch lets tasks run unlocked; any they post wait for the next call.
        tasks.swap(queue().tasks);
    }
    for (const auto& task : tasks) task();
}

}  // namespace engine
