/*
 * Calls back by elapsed time. A new entry waits in newEntries_ until the next tick merges it into
 * entries_ by priority, advances the live, unpaused entries and sweeps out the dead ones. The two
 * vectors own the entries, while byTarget_ holds bare pointers to them. Cancelling therefore sets
 * a flag and drops the pointer, and the entry stays until a sweep, so a callback can cancel itself
 * or another in mid-tick. An entry must leave byTarget_ before it is destroyed, or the pointer
 * there would dangle.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

// Shares the key space of the timers, so a target has at most one update, and a timer scheduled
// under this key would replace it.
constexpr std::string_view kUpdateKey = "<update>";
constexpr int kTimerPriority = std::numeric_limits<int>::max();

}  // namespace

Scheduler& Scheduler::main() {
    static auto* instance = new Scheduler;
    return *instance;
}

Scheduler::TargetEntries* Scheduler::entriesOf(const Object* target) {
    const auto found = byTarget_.find(target);
    // The map goes by bare address, so a new object can meet the record of a dead one; the weak
    // reference shows that the record is not its own.
    return found != byTarget_.end() && found->second.target ? &found->second : nullptr;
}

const Scheduler::TargetEntries* Scheduler::entriesOf(const Object* target) const {
    const auto found = byTarget_.find(target);
    return found != byTarget_.end() && found->second.target ? &found->second : nullptr;
}

void Scheduler::forget(Entry& entry) {
    entry.cancelled = true;
    const auto found = byTarget_.find(entry.address);
    if (found == byTarget_.end()) return;
    auto& keys = found->second.byKey;
    // The address may belong to a newer target by now, with keys of its own.
    if (const auto slot = keys.find(entry.key); slot != keys.end() && slot->second == &entry) keys.erase(slot);
    if (keys.empty()) byTarget_.erase(found);
}

void Scheduler::forgetTarget(const Object* target) {
    const auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (const auto& item : found->second.byKey) item.second->cancelled = true;
    byTarget_.erase(found);
}

void Scheduler::add(Object* target, std::string_view key, Callback callback, Kind kind, float interval, int priority) {
    if (!target || !callback) return;
    // What is left under this address belongs to a target that has died; a new one starts unpaused.
    if (!entriesOf(target)) forgetTarget(target);
    TargetEntries& siblings = byTarget_[target];
    siblings.target = target;

    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->address = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->kind = kind;
    entry->priority = priority;
    entry->interval = interval > 0 ? interval : 0;
    // setPaused() returns early when the target's flag already matches, so a new entry must start
    // in step with it.
    entry->paused = siblings.paused;
    if (const auto slot = siblings.byKey.find(key); slot != siblings.byKey.end()) {
        slot->second->cancelled = true;
        slot->second = entry.get();
    } else {
        siblings.byKey.emplace(key, entry.get());
    }
    // Not straight into entries_: a callback may be adding this during a tick, and growing that
    // vector would invalidate the loop.
    newEntries_.push_back(std::move(entry));
}

void Scheduler::scheduleUpdate(Object* target, Callback callback, int priority) {
    add(target, kUpdateKey, std::move(callback), Kind::Update, 0, priority);
}

void Scheduler::schedule(Object* target, std::string_view key, Callback callback, float interval) {
    add(target, key, std::move(callback), Kind::Repeating, interval, kTimerPriority);
}

void Scheduler::scheduleOnce(Object* target, std::string_view key, Callback callback, float delay) {
    add(target, key, std::move(callback), Kind::Once, delay, kTimerPriority);
}

void Scheduler::drive(Scheduler& other, int priority) {
    auto tickOther = [&other](float seconds) { other.tick(seconds); };
    // With the other scheduler as the target, its death ends the entry before the captured
    // reference could be used.
    scheduleUpdate(&other, tickOther, priority);
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    const TargetEntries* siblings = entriesOf(target);
    return siblings && siblings->byKey.contains(key);
}

void Scheduler::unscheduleUpdate(const Object* target) {
    unschedule(target, kUpdateKey);
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    TargetEntries* siblings = entriesOf(target);
    if (!siblings) return;
    if (const auto slot = siblings->byKey.find(key); slot != siblings->byKey.end()) forget(*slot->second);
}

void Scheduler::unscheduleTarget(const Object* target) {
    if (entriesOf(target)) forgetTarget(target);
}

void Scheduler::unscheduleAll() {
    for (const auto& item : byTarget_) {
        for (const auto& keyed : item.second.byKey) keyed.second->cancelled = true;
    }
    byTarget_.clear();
}

void Scheduler::pauseTarget(const Object* target) {
    setPaused(target, true);
}

void Scheduler::resumeTarget(const Object* target) {
    setPaused(target, false);
}

void Scheduler::setPaused(const Object* target, bool paused) {
    TargetEntries* siblings = entriesOf(target);
    // Each of the target's callbacks is as paused as the target, so only a change needs them all; a node outside the
    // scene pauses itself on every timer that it adds.
    if (!siblings || siblings->paused == paused) return;
    siblings->paused = paused;
    for (const auto& item : siblings->byKey) item.second->paused = paused;
}

void Scheduler::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Scheduler::tick(float seconds) {
    // A callback can get back here, directly or through schedulers that drive each other; a nested
    // pass would change entries_ under the outer loop.
    if (ticking_) return;
    const Ref<Scheduler> keepAlive(this);
    ticking_ = true;
    admitNewEntries();
    const float scaled = seconds * timeScale_;
    for (const auto& entry : entries_) {
        // Tested at each entry's turn, so one that an earlier callback has cancelled or paused is
        // skipped in this same tick.
        if (entry->isLive() && !entry->paused) advance(*entry, scaled);
    }
    dropDeadEntries();
    ticking_ = false;
}

// The phase carries the remainder of a wait over, while sinceCall is what the callback receives.
// With an interval of 1 and ticks of 0.4, the third tick calls with 1.2 and leaves a phase of 0.2,
// so the next call comes two ticks later with 0.8. A first tick of 3.5 makes one call and caps the
// phase at 1, so the following tick calls again.
void Scheduler::advance(Entry& entry, float seconds) {
    entry.phase += seconds;
    entry.sinceCall += seconds;
    if (entry.phase + kTimeTolerance < entry.interval) return;

    // A late call shortens the next wait, but missed calls are not made up.
    entry.phase = std::min(entry.phase - entry.interval, entry.interval);
    // Comes before the call, so that the callback can schedule the same key again without losing
    // it afterwards.
    if (entry.kind == Kind::Once) forget(entry);
    const Ref<Object> keepAlive(entry.target.get());
    entry.callback(static_cast<float>(std::exchange(entry.sinceCall, 0)));
}

void Scheduler::admitNewEntries() {
    if (newEntries_.empty()) return;
    const auto runsEarlier = [](const auto& a, const auto& b) { return a->priority < b->priority; };
    std::stable_sort(newEntries_.begin(), newEntries_.end(), runsEarlier);
    const auto firstNew = entries_.insert(entries_.end(), std::make_move_iterator(newEntries_.begin()),
                                          std::make_move_iterator(newEntries_.end()));
    // Ties keep the older entry in front: priorities 0 and 5 joined by new ones of 5 and 0 give
    // old 0, new 0, old 5, new 5.
    std::inplace_merge(entries_.begin(), firstNew, entries_.end(), runsEarlier);
    newEntries_.clear();
}

void Scheduler::dropDeadEntries() {
    // Destroyed last: what a callback captured may call back into the scheduler as it dies.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& entry : entries_) {
        if (entry->isLive()) continue;
        if (!entry->cancelled) forget(*entry);  // Its target has died.
        dead.push_back(std::move(entry));
    }
    if (!dead.empty()) std::erase(entries_, nullptr);
}

}  // namespace engine
