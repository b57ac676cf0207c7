#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/Object.h"

/// Carries one update channel's reports to the main thread, where it delivers one a frame. What is still queued when
/// it dies is dropped.
class UpdateMessenger : public engine::Object {
public:
    using Message = std::function<void()>;

    UpdateMessenger();

    /// Any thread may call this.
    void post(Message message);

private:
    void deliverNext();

    std::mutex mutex_;
    std::deque<Message> messages_;
};
