#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Real time, for the sake of other threads, and enough for a busy machine under a sanitizer.
inline constexpr std::chrono::seconds kPatience{60};

/// Repeats the step until the condition holds; false when it does not within the limit.
[[nodiscard]] bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& condition,
                               std::chrono::seconds limit = kPatience);

/// The same for the tasks that other threads post to the main thread.
[[nodiscard]] bool runPostedTasksUntil(const std::function<bool()>& condition);

}  // namespace support
