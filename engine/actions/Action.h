#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Something that a node does over time, started with `Node::runAction`. Time is the main scheduler's.
class Action : public Object {
public:
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Null unless the action is running.
    Node* getTarget() const { return target_; }

    // For nodes and for the actions that contain others.
    void start(Node& target);
    void stop();
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

protected:
    /// The place to note the state that the action starts from.
    virtual void onStart(Node& /*target*/) {}
    virtual void onStop() {}

    /// Changes with every start and stop, so that an action can tell that a callback has done either to it.
    unsigned getRun() const { return run_; }
    /// Notes that `inner` becomes a part of this action; false for null and for absurdly deep nesting.
    bool nest(const Action* inner);

private:
    WeakRef<Node> target_;
    int tag_ = kNoTag;
    int nesting_ = 0;  ///< How many levels of actions this one contains.
    unsigned run_ = 0;
};

/// An action of a fixed duration, which may be 0.
class IntervalAction : public Action {
public:
    float getDuration() const { return duration_; }
    /// The seconds by which the last step ran past the end.
    float getOvershoot() const { return static_cast<float>(elapsed_ - duration_); }

    void step(float seconds) final;
    bool isDone() const final { return done_ && timedRun_ == getRun(); }
    /// Shows the state at a progress from 0 to 1.
    void seek(float progress);

protected:
    explicit IntervalAction(float duration = 0) { setDuration(duration); }

    /// A duration that is negative or not a number counts as 0, an infinite one as years.
    void setDuration(float seconds);
    /// An action that runs to its end gets a progress of exactly 1.
    virtual void update(Node& target, float progress) = 0;

private:
    float duration_ = 0;
    double elapsed_ = 0;
    unsigned timedRun_ = 0;
    bool done_ = false;
};

}  // namespace engine
