/*
 * Checks the lifetime of reference-counted objects, the log and the scheduler. The scheduler tests
 * advance time by hand in frames of 1/60 s, and their callbacks count or append marks, so the
 * expected string gives the exact order of the calls. Objects die as soon as their last reference
 * goes, and several tests rely on that to remove a target at a chosen moment.
 */
#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Thing : Object {};

void tick(Scheduler& scheduler, int frames) {
    while (frames-- > 0) scheduler.tick(1.0F / 60);
}

TEST(Object, LivesToTheEndOfTheFrameUnlessItIsHeld) {
    const WeakRef<Thing> dropped = makeAutoreleased<Thing>();
    Ref<Thing> held = makeAutoreleased<Thing>();
    const WeakRef<Thing> watched = held.get();
    EXPECT_TRUE(dropped);

    // Until the drain the pool itself holds both objects. Afterwards only the one with a Ref is
    // left, and it goes when that Ref is cleared.
    drainAutoreleasePool();
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(watched);
    held = nullptr;
    EXPECT_FALSE(watched);
}

TEST(Object, DiesOnceEvenIfItsDestructorReferencesIt) {
    struct Clingy : Object {
        explicit Clingy(int& counter) : deaths(counter) {}
        ~Clingy() override {
            // Taking and dropping a reference here brings the count back to zero while the
            // destructor runs, which must not start a second deletion. Weak references already see
            // the object as gone.
            const Ref<Clingy> self(this);
            EXPECT_FALSE(WeakRef<Clingy>(this));
            ++deaths;
        }
        int& deaths;
    };
    int deaths = 0;
    makeRef<Clingy>(deaths);
    EXPECT_EQ(deaths, 1);
}

TEST(Log, ASinkHearsEveryLineAndStderrTheErrorsUnlessVerboseAllInUtf8) {
    testing::internal::CaptureStderr();
    // This line relies on the default, so nothing in the process may have turned verbose off
    // before it. The test turns it on again at the end.
    LOG_INFO("verbose until told otherwise");
    Log::setVerbose(false);
    LOG_INFO("quiet");
    LOG_ERROR("loud");
    Log::setVerbose(true);
    LOG_INFO("verbose");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "verbose until told otherwise\nerror: loud\nverbose\n");

    const support::LogCapture log;
    const std::string longText(5000, 'x');
    // Bytes that form no UTF-8 character are written as escapes: d5 has no continuation byte after
    // it, and e4 b8 is a three-byte character cut short. The 5c between them is a plain backslash
    // and stays, and the final line break is dropped.
    LOG_INFO("中%s\n", "\xd5\x5c\xe4\xb8");
    LOG_ERROR("%s", longText.c_str());
    EXPECT_THAT(log.lines(), ElementsAre("中\\xd5\\\\xe4\\xb8", longText));
}

TEST(Scheduler, KeepsToItsIntervalsUnderBothTimeScales) {
    const auto outer = makeRef<Scheduler>();
    const auto inner = makeRef<Scheduler>();
    const auto target = makeRef<Thing>();
    outer->drive(*inner);
    int calls = 0;
    inner->schedule(
        target, "beat", [&](float) { ++calls; }, 0.5F);

    tick(*outer, 29);
    EXPECT_EQ(calls, 0);
    tick(*outer, 1);
    EXPECT_EQ(calls, 1);

    // At scale 7 the 300 frames last 35 s, which is 70 beats and 71 in total; waits rounded up to
    // 5 frames would give only 60. The outer scale of 0.2 then leaves 7 s, so 14 more beats make
    // 85.
    inner->setTimeScale(7);  // 4.3 frames a beat, so rounding each wait up would lose many.
    tick(*outer, 300);
    EXPECT_EQ(calls, 71);

    outer->setTimeScale(0.2F);
    tick(*outer, 300);
    EXPECT_EQ(calls, 85);

    inner->pauseTarget(target);
    tick(*outer, 300);
    EXPECT_EQ(calls, 85);
}

TEST(Scheduler, LetsACallbackChangeEverythingInMidTick) {
    const auto scheduler = makeRef<Scheduler>();
    const auto first = makeRef<Thing>();
    auto doomed = makeRef<Thing>();
    std::string calls;
    const auto note = [&](char mark) { return [&calls, mark](float) { calls += mark; }; };

    // Runs in the middle of the first tick. It cancels one timer that is due, frees the target of
    // another and reuses its own key, all while the scheduler goes through its timers.
    const auto upset = [&](float) {
        scheduler->unschedule(first, "cancelled");
        scheduler->scheduleOnce(first, "upset", note('n'), 0);
        doomed = nullptr;
        calls += 'u';
    };
    scheduler->scheduleOnce(first, "upset", upset, 0);
    scheduler->schedule(first, "cancelled", note('c'), 0);
    scheduler->schedule(doomed, "dead", note('d'), 0);
    scheduler->scheduleUpdate(first, note('1'), 1);
    scheduler->scheduleUpdate(doomed, note('0'), 0);

    tick(*scheduler, 3);
    // The ticks give "01u", "1n" and "1". Updates run in priority order before the timers, the
    // reused key waits for the next tick, and neither c nor d gets a turn.
    EXPECT_EQ(calls, "01u1n1");
}

TEST(Scheduler, APauseHoldsUntilTheTargetsLastTimerGoes) {
    const auto scheduler = makeRef<Scheduler>();
    const auto target = makeRef<Thing>();
    std::string calls;
    const auto note = [&](char mark) { return [&calls, mark](float) { calls += mark; }; };

    scheduler->pauseTarget(target);  // Nothing to pause yet.
    scheduler->schedule(target, "a", note('a'), 0);
    tick(*scheduler, 1);
    scheduler->pauseTarget(target);
    // A timer added to a paused target starts paused, and replacing one does not lift the pause
    // either. Removing "a" leaves "b", so the pause lasts until "b" goes too; then "c" runs, once.
    scheduler->schedule(target, "b", note('b'), 0);
    scheduler->schedule(target, "a", note('A'), 0);
    tick(*scheduler, 1);
    EXPECT_TRUE(scheduler->isScheduled(target, "a"));
    scheduler->unschedule(target, "a");
    EXPECT_FALSE(scheduler->isScheduled(target, "a"));
    tick(*scheduler, 1);
    scheduler->unschedule(target, "b");
    scheduler->scheduleOnce(target, "c", note('c'), 0);
    tick(*scheduler, 2);
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(scheduler->isScheduled(target, "c"));
}

}  // namespace
