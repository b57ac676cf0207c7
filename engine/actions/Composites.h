#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Null entries are left out, so that a missing effect needs no special case.
using ActionList = std::vector<Ref<IntervalAction>>;

/// Runs actions one after the other.
class Sequence : public IntervalAction {
public:
    static Sequence* create(const ActionList& actions);

private:
    void onStart(Node& target) override;
    void onStop() override;
    void update(Node& target, float progress) override;

    ActionList actions_;
    size_t current_ = 0;
    double currentStart_ = 0;
    bool currentHasStarted_ = false;
};

/// Runs actions side by side, for as long as the longest takes.
class Spawn : public IntervalAction {
public:
    static Spawn* create(const ActionList& actions);

private:
    void onStart(Node& target) override;
    void onStop() override;
    void update(Node& target, float progress) override;

    ActionList actions_;
};

/// Runs an action slowly at both ends (a rate above 1) or quickly there (below 1). Null without an action.
class EaseInOut : public IntervalAction {
public:
    static EaseInOut* create(IntervalAction* action, float rate);

private:
    void onStart(Node& target) override { action_->start(target); }
    void onStop() override { action_->stop(); }
    void update(Node& target, float progress) override;

    Ref<IntervalAction> action_;
    float rate_ = 1;
};

/// Starts an action again whenever it ends, at most once a frame. Null without an action.
class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);

    void step(float seconds) override;
    bool isDone() const override { return false; }

private:
    void onStart(Node& target) override { action_->start(target); }
    void onStop() override { action_->stop(); }

    Ref<IntervalAction> action_;
};

/// Runs an action at a speed that may change on the way. Null without an action.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);

    /// A speed that is negative or not finite holds the action still.
    void setSpeed(float speed);

    void step(float seconds) override { action_->step(seconds * speed_); }
    bool isDone() const override { return action_->isDone(); }

private:
    void onStart(Node& target) override { action_->start(target); }
    void onStop() override { action_->stop(); }

    Ref<Action> action_;
    float speed_ = 1;
};

}  // namespace engine
