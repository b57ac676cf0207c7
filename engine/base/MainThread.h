#pragma once

#include <functional>

namespace engine {

/// Queues a task from any thread. It runs, and is destroyed, on the main thread at the start of a later frame.
void postToMainThread(std::function<void()> task);

/// Runs the tasks queued so far, oldest first. The director calls this once a frame.
void runPostedTasks();

}  // namespace engine
