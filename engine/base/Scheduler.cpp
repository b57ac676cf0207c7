#include "engine/base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "<update>";
constexpr int kTimerPriority = std::numeric_limits<int>::max();

}  // namespace

Scheduler& Scheduler::main() {
    static auto* instance = new Scheduler;
    return *instance;
}

template <class Visit>
void Scheduler::forEachOf(const Object* target, Visit visit) const {
    const auto [first, last] = byTarget_.equal_range(target);
    for (auto it = first; it != last; ++it) {
        if (it->second->isLive()) visit(*it->second);
    }
}

Scheduler::Entry* Scheduler::find(const Object* target, std::string_view key) const {
    Entry* found = nullptr;
    forEachOf(target, [&](Entry& entry) {
        if (entry.key == key) found = &entry;
    });
    return found;
}

void Scheduler::add(Object* target, std::string_view key, Callback callback, Kind kind, float interval, int priority) {
    if (!target || !callback) return;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->address = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->kind = kind;
    entry->priority = priority;
    entry->interval = interval > 0 ? interval : 0;
    forEachOf(target, [&](Entry& sibling) {
        entry->paused = sibling.paused;
        if (sibling.key == key) sibling.cancelled = true;
    });
    byTarget_.emplace(target, entry.get());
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
    scheduleUpdate(&other, tickOther, priority);
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleUpdate(const Object* target) {
    unschedule(target, kUpdateKey);
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    if (Entry* entry = find(target, key)) entry->cancelled = true;
}

void Scheduler::unscheduleTarget(const Object* target) {
    forEachOf(target, [](Entry& entry) { entry.cancelled = true; });
}

void Scheduler::unscheduleAll() {
    for (const auto& item : byTarget_) item.second->cancelled = true;
}

void Scheduler::pauseTarget(const Object* target) {
    forEachOf(target, [](Entry& entry) { entry.paused = true; });
}

void Scheduler::resumeTarget(const Object* target) {
    forEachOf(target, [](Entry& entry) { entry.paused = false; });
}

void Scheduler::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Scheduler::tick(float seconds) {
    if (ticking_) return;
    const Ref<Scheduler> keepAlive(this);
    ticking_ = true;
    admitNewEntries();
    const float scaled = seconds * timeScale_;
    for (const auto& entry : entries_) {
        if (entry->isLive() && !entry->paused) advance(*entry, scaled);
    }
    dropDeadEntries();
    ticking_ = false;
}

void Scheduler::advance(Entry& entry, float seconds) {
    entry.phase += seconds;
    entry.sinceCall += seconds;
    if (entry.phase + kTimeTolerance < entry.interval) return;

    // A late call shortens the next wait, but missed calls are not made up.
    entry.phase = std::min(entry.phase - entry.interval, entry.interval);
    entry.cancelled = entry.kind == Kind::Once;
    const Ref<Object> keepAlive(entry.target.get());
    entry.callback(static_cast<float>(std::exchange(entry.sinceCall, 0)));
}

void Scheduler::admitNewEntries() {
    if (newEntries_.empty()) return;
    const auto runsEarlier = [](const auto& a, const auto& b) { return a->priority < b->priority; };
    std::stable_sort(newEntries_.begin(), newEntries_.end(), runsEarlier);
    const auto firstNew = entries_.insert(entries_.end(), std::make_move_iterator(newEntries_.begin()),
                                          std::make_move_iterator(newEntries_.end()));
    std::inplace_merge(entries_.begin(), firstNew, entries_.end(), runsEarlier);
    newEntries_.clear();
}

void Scheduler::dropDeadEntries() {
    // Destroyed last: what a callback captured may call back into the scheduler as it dies.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& entry : entries_) {
        if (entry->isLive()) continue;
        const auto [first, last] = byTarget_.equal_range(entry->address);
        byTarget_.erase(std::find_if(first, last, [&](const auto& item) { return item.second == entry.get(); }));
        dead.push_back(std::move(entry));
    }
    if (!dead.empty()) std::erase(entries_, nullptr);
}

}  // namespace engine
