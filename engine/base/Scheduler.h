#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// A clock that calls back every tick, at intervals or once.
///
/// Every callback belongs to a target and has a key there; scheduling a key again replaces its callback and starts it
/// anew. The scheduler does not keep a target alive, except during its callback, and forgets it when it dies.
/// A callback may schedule and unschedule anything; what it adds starts with the next tick. Scheduling, cancelling and
/// looking up one callback take constant time, however many a target has.
class Scheduler : public Object {
public:
    /// Receives the scaled seconds since it was scheduled or last called.
    using Callback = std::function<void(float seconds)>;

    /// The scheduler that the director ticks every frame.
    static Scheduler& main();

    /// Per-frame updates run before the timers, lowest priority first, else in the order of scheduling.
    void scheduleUpdate(Object* target, Callback callback, int priority = 0);
    /// Calls at most once a tick, and keeps to the interval on average. One of 0 or below means every tick.
    void schedule(Object* target, std::string_view key, Callback callback, float interval);
    void scheduleOnce(Object* target, std::string_view key, Callback callback, float delay);
    /// Ticks `other` with this scheduler's scaled time until `unscheduleUpdate(&other)` or its death.
    void drive(Scheduler& other, int priority = 0);

    bool isScheduled(const Object* target, std::string_view key) const;
    void unscheduleUpdate(const Object* target);
    void unschedule(const Object* target, std::string_view key);
    void unscheduleTarget(const Object* target);
    void unscheduleAll();

    /// Stops the time of the target's callbacks. The pause ends with the target's last callback.
    void pauseTarget(const Object* target);
    void resumeTarget(const Object* target);

    float getTimeScale() const { return timeScale_; }
    /// A scale that is negative or not finite is ignored.
    void setTimeScale(float scale);

    void tick(float seconds);

private:
    enum class Kind { Update, Repeating, Once };

    struct Entry {
        WeakRef<Object> target;
        const Object* address = nullptr;  ///< The key into `byTarget_`, which outlasts the target.
        std::string key;
        Callback callback;
        Kind kind = Kind::Update;
        int priority = 0;
        double interval = 0;
        double phase = 0;
        double sinceCall = 0;
        bool paused = false;
        bool cancelled = false;

        bool isLive() const { return !cancelled && target; }
    };

    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    /// The callbacks of one target that have not been cancelled, by key. A target whose last one goes is forgotten,
    /// and its pause with it. Those of a dead target linger until the tick drops them.
    struct TargetEntries {
        WeakRef<Object> target;
        bool paused = false;
        std::unordered_map<std::string, Entry*, KeyHash, std::equal_to<>> byKey;
    };

    void add(Object* target, std::string_view key, Callback callback, Kind kind, float interval, int priority);
    /// Null for a target without callbacks, or one that has died.
    TargetEntries* entriesOf(const Object* target);
    const TargetEntries* entriesOf(const Object* target) const;
    /// Cancels the entry and takes it out of its target's keys.
    void forget(Entry& entry);
    void forgetTarget(const Object* target);
    void setPaused(const Object* target, bool paused);
    void admitNewEntries();
    void dropDeadEntries();
    void advance(Entry& entry, float seconds);

    std::vector<std::unique_ptr<Entry>> entries_;  ///< In calling order.
    std::vector<std::unique_ptr<Entry>> newEntries_;
    std::unordered_map<const Object*, TargetEntries> byTarget_;
    float timeScale_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
