/*
 * Runs a node's actions and passes its timers to the main scheduler with the node as their target.
 * Stopping an action just empties its slot, and `stepActions` closes the gaps after its loop, so
 * actions may stop or start others while a step is running. Timers set outside the running scene
 * are paused at once, and `onEnter` resumes them.
 */
#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"

namespace engine {

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The previous node may hold the last reference, which `stopAction` drops.
    const Ref<Action> started(action);
    if (Node* previous = action->getTarget()) previous->stopAction(action);
    actions_.push_back(started);
    ActionRunner::getInstance()->add(*this);
    action->start(*this);
    return action;
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find_if(actions_, [&](const Action* a) { return a && a->getTag() == tag; });
    return tag != kNoTag && found != actions_.end() ? found->get() : nullptr;
}

void Node::stopAction(Action* action) {
    const auto slot = std::find(actions_.begin(), actions_.end(), action);
    // A null would match an emptied slot, hence the check. The slot is emptied before `stop` runs,
    // so a nested call does not find the action again.
    if (action && slot != actions_.end()) std::exchange(*slot, nullptr)->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    for (size_t slot = 0; slot < actions_.size(); ++slot) stopAction(actions_[slot]);
}

void Node::stepActions(float seconds) {
    // An action started during this step waits for the next one. Indexes stay valid when such a
    // start makes the list grow, as iterators might not.
    const size_t startedBefore = actions_.size();
    for (size_t slot = 0; slot < startedBefore && running_; ++slot) {
        // Held here, since the action may be stopped during its own step.
        const Ref<Action> action = actions_[slot];
        if (!action) continue;
        action->step(seconds);
        if (action->isDone()) stopAction(action);
    }
    std::erase(actions_, nullptr);
}

void Node::pauseTimersOutsideScene() {
    if (!running_) Scheduler::main().pauseTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdate([this](float seconds) { update(seconds); });
}

void Node::scheduleUpdate(Scheduler::Callback callback) {
    Scheduler::main().scheduleUpdate(this, std::move(callback));
    pauseTimersOutsideScene();
}

void Node::unscheduleUpdate() {
    Scheduler::main().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, Scheduler::Callback callback, float interval) {
    Scheduler::main().schedule(this, key, std::move(callback), interval);
    pauseTimersOutsideScene();
}

void Node::scheduleOnce(std::string_view key, Scheduler::Callback callback, float delay) {
    Scheduler::main().scheduleOnce(this, key, std::move(callback), delay);
    pauseTimersOutsideScene();
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::main().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    Scheduler::main().unschedule(this, key);
}

void Node::update(float /*seconds*/) {}

}  // namespace engine
