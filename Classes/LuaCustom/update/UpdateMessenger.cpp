#include "LuaCustom/update/UpdateMessenger.h"

#include "engine/base/Scheduler.h"

UpdateMessenger::UpdateMessenger() {
    engine::Scheduler::main().scheduleUpdate(this, [this](float) { deliverNext(); });
}

void UpdateMessenger::post(Message message) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

void UpdateMessenger::deliverNext() {
    std::unique_lock lock(mutex_);
    if (messages_.empty()) return;
    const Message message = std::move(messages_.front());
    messages_.pop_front();
    lock.unlock();
    message();
}
