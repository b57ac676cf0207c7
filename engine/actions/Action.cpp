/*
 * Keeps the run number that start() and stop() advance, and turns elapsed time into progress;
 * step() compares run numbers to begin again from 0 after a restart.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

/// Stepping and destruction recurse once per level.
constexpr int kMaxNesting = 64;

constexpr float kLongestDuration = 1e9F;

}  // namespace

void Action::start(Node& target) {
    if (target_ != &target) target_ = &target;
    ++run_;
    onStart(target);
}

void Action::stop() {
    target_ = {};
    ++run_;
    onStop();
}

bool Action::nest(const Action* inner) {
    if (!inner || inner->nesting_ >= kMaxNesting) return false;
    nesting_ = std::max(nesting_, inner->nesting_ + 1);
    return true;
}

void IntervalAction::setDuration(float seconds) {
    duration_ = seconds > 0 ? std::min(seconds, kLongestDuration) : 0;
}

void IntervalAction::step(float seconds) {
    if (std::exchange(timedRun_, getRun()) != getRun()) elapsed_ = 0;
    if (seconds > 0) elapsed_ += std::min(seconds, kLongestDuration);
    // With a duration of 0 this holds at the first step, which keeps the division below from a
    // zero divisor.
    done_ = elapsed_ + kTimeTolerance >= duration_;
    seek(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

void IntervalAction::seek(float progress) {
    // The strong reference keeps the node alive through update().
    if (const Ref<Node> target = getTarget()) update(*target, progress);
}

}  // namespace engine
