/*
 * Combines actions by driving the children's start, seek, step and stop from the parent's own.
 * Interval composites turn their progress into a progress for each child; RepeatForever and Speed
 * pass on seconds instead. Each create function offers its children to nest first and leaves out
 * or gives up on those it refuses. A child can run code that stops or restarts its parent, so the
 * loops compare getRun before and after and leave when it has changed.
 */
#include "engine/actions/Composites.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(const ActionList& actions) {
    auto* sequence = makeAutoreleased<Sequence>();
    sequence->actions_.reserve(actions.size());
    for (const auto& action : actions) {
        if (!sequence->nest(action)) continue;
        sequence->actions_.push_back(action);
        sequence->setDuration(sequence->getDuration() + action->getDuration());
    }
    return sequence;
}

void Sequence::onStart(Node& /*target*/) {
    current_ = 0;
    currentStart_ = 0;
    currentHasStarted_ = false;
}

void Sequence::onStop() {
    // The flag is cleared before the call, so that a nested stop does not stop the child twice.
    if (std::exchange(currentHasStarted_, false)) actions_[current_]->stop();
}

void Sequence::update(Node& target, float progress) {
    const double now = static_cast<double>(progress) * getDuration();
    const unsigned run = getRun();
    while (current_ < actions_.size()) {
        IntervalAction& action = *actions_[current_];
        if (!std::exchange(currentHasStarted_, true)) action.start(target);

        const double duration = action.getDuration();
        // Children of 1 s and 2 s at progress 0.5: now is 1.5, so the first ends and the second
        // gets (1.5 - 1) / 2 = 0.25. Progress 1 ends every child even if the summed durations
        // round past now, and the zero test avoids a division by zero.
        const bool reachesEnd = progress >= 1 || duration == 0 || now >= currentStart_ + duration;
        action.seek(reachesEnd ? 1 : static_cast<float>(std::max(0.0, (now - currentStart_) / duration)));
        if (!reachesEnd || getRun() != run) return;

        action.stop();
        currentHasStarted_ = false;
        currentStart_ += duration;
        ++current_;
    }
}

Spawn* Spawn::create(const ActionList& actions) {
    auto* spawn = makeAutoreleased<Spawn>();
    for (const auto& action : actions) {
        if (!spawn->nest(action)) continue;
        spawn->actions_.push_back(action);
        spawn->setDuration(std::max(spawn->getDuration(), action->getDuration()));
    }
    return spawn;
}

void Spawn::onStart(Node& target) {
    for (const auto& action : actions_) action->start(target);
}

void Spawn::onStop() {
    for (const auto& action : actions_) {
        if (action->getTarget()) action->stop();
    }
}

void Spawn::update(Node& /*target*/, float progress) {
    const float now = progress * getDuration();
    const unsigned run = getRun();
    for (const auto& action : actions_) {
        // A child without a target has already ended.
        if (!action->getTarget()) continue;
        // This also holds for a zero duration, so the division below never has a zero divisor.
        const bool reachesEnd = now >= action->getDuration();
        action->seek(reachesEnd ? 1 : now / action->getDuration());
        if (getRun() != run) return;
        if (reachesEnd) action->stop();
    }
}

EaseInOut* EaseInOut::create(IntervalAction* action, float rate) {
    auto* ease = makeAutoreleased<EaseInOut>();
    if (!ease->nest(action)) return nullptr;
    ease->action_ = action;
    ease->rate_ = rate > 0 ? rate : 1;
    ease->setDuration(action->getDuration());
    return ease;
}

void EaseInOut::update(Node& /*target*/, float progress) {
    const bool firstHalf = progress < 0.5F;
    // Both halves share one curve, mirrored. At rate 2, progress 0.25 gives 0.5 squared / 2 =
    // 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    const float fromNearerEnd = std::pow(2 * (firstHalf ? progress : 1 - progress), rate_) / 2;
    action_->seek(firstHalf ? fromNearerEnd : 1 - fromNearerEnd);
}

RepeatForever* RepeatForever::create(IntervalAction* action) {
    auto* repeat = makeAutoreleased<RepeatForever>();
    if (!repeat->nest(action)) return nullptr;
    repeat->action_ = action;
    return repeat;
}

void RepeatForever::step(float seconds) {
    const unsigned run = getRun();
    action_->step(seconds);
    if (getRun() != run || !getTarget() || !action_->isDone()) return;

    const float overshoot = action_->getOvershoot();
    action_->start(*getTarget());
    // Time past the end carries over, less whole passes: an overshoot of 1.2 s on a 0.5 s action
    // leaves 0.2 s. With a zero duration fmod would give NaN.
    if (action_->getDuration() > 0) action_->step(std::fmod(overshoot, action_->getDuration()));
}

Speed* Speed::create(Action* action, float speed) {
    auto* wrapper = makeAutoreleased<Speed>();
    if (!wrapper->nest(action)) return nullptr;
    wrapper->action_ = action;
    wrapper->setSpeed(speed);
    return wrapper;
}

void Speed::setSpeed(float speed) {
    // NaN fails the first test. Infinity is refused because, times a frame of zero seconds, it
    // would give NaN.
    speed_ = speed > 0 && std::isfinite(speed) ? speed : 0;
}

}  // namespace engine
