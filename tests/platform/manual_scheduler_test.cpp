/*
 * Pins down the rules of ManualScheduler that tests with virtual time build on. Callbacks run only
 * when a test moves time, in order of due time and, for equal times, in the order they were
 * scheduled. While each callback runs, the clock shows that wait's due time, not the end of the
 * advance. Cancelled waits and waits whose context object is gone are dropped.
 */
#include "manual_scheduler.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Turns names into callbacks that record the name and the time since the Trace was built. The
// callbacks hold a pointer to the Trace, so it has to stay in place and alive while they can run.
struct Trace {
    explicit Trace(ManualScheduler& owner)
        : scheduler(owner)
        , start(owner.now()) {}

    ManualScheduler& scheduler;
    std::vector<std::pair<std::string, Scheduler::Duration>> events;
    Clock::TimePoint start;

    std::function<void()> note(std::string name) {
        return [this, name] {
            events.emplace_back(name,
                                std::chrono::duration_cast<Scheduler::Duration>(scheduler.now() - start));
        };
    }
};

using Events = std::vector<std::pair<std::string, Scheduler::Duration>>;

} // namespace

TEST(ManualSchedulerTest, RunsDueWaitsInTimeOrderWithTheClockAtEachDueTime) {
    ManualScheduler scheduler;
    Trace trace{scheduler};
    scheduler.after(720ms, trace.note("computer turn"));
    scheduler.after(230ms, trace.note("fade"));
    scheduler.after(580ms, trace.note("splash"));
    scheduler.after(230ms, trace.note("second at 230"));
    // A negative delay counts as due now: it is scheduled last yet runs first, at 0 ms.
    scheduler.after(-5ms, trace.note("negative delay"));

    EXPECT_TRUE(trace.events.empty()) << "nothing runs before time moves";
    scheduler.advance(600ms);
    EXPECT_EQ(
        trace.events,
        (Events{{"negative delay", 0ms}, {"fade", 230ms}, {"second at 230", 230ms}, {"splash", 580ms}}));
    EXPECT_EQ(scheduler.now() - trace.start, 600ms);
    // The computer turn is due at 720 ms and the clock stands at 600 ms, which leaves 120 ms.
    EXPECT_EQ(scheduler.nextDueIn(), 120ms);

    scheduler.advance(120ms);
    EXPECT_EQ(trace.events.back(), (std::pair<std::string, Scheduler::Duration>{"computer turn", 720ms}));
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    // No value means that nothing is waiting, as distinct from zero for a wait that is due now.
    EXPECT_EQ(scheduler.nextDueIn(), std::nullopt);
}

TEST(ManualSchedulerTest, WaitsScheduledByCallbacksRunInTheSameAdvanceWhenDue) {
    ManualScheduler scheduler;
    Trace trace{scheduler};
    // A loop that works, then sleeps 20 s, as a periodic flush does.
    std::function<void()> loop = [&] {
        // note() only builds the callback; the second pair of parentheses runs it at once.
        trace.note("flush")();
        scheduler.after(20s, loop);
    };
    scheduler.after(0ms, loop);
    scheduler.after(30s, trace.note("other"));

    // A wait due exactly at the end still runs, hence the flush at 60 s. That flush schedules the
    // next for 80 s, the one wait left pending.
    scheduler.advance(60s);
    EXPECT_EQ(trace.events,
              (Events{{"flush", 0ms}, {"flush", 20s}, {"other", 30s}, {"flush", 40s}, {"flush", 60s}}));
    EXPECT_EQ(scheduler.pendingCount(), 1U);
}

TEST(ManualSchedulerTest, ZeroWaitScheduledWhileRunningRunsAfterWaitsAlreadyDueAtThatTime) {
    ManualScheduler scheduler;
    Trace trace{scheduler};
    scheduler.after(100ms, [&] {
        trace.note("first")();
        scheduler.after(0ms, trace.note("follow-up"));
    });
    scheduler.after(100ms, trace.note("second"));
    // One call moves the clock to 100 ms and runs everything due at that time, including the
    // follow-up added on the way.
    scheduler.runNext();
    EXPECT_EQ(trace.events, (Events{{"first", 100ms}, {"second", 100ms}, {"follow-up", 100ms}}));
}

TEST(ManualSchedulerTest, CancelledAndStaleWaitsDoNothing) {
    ManualScheduler scheduler;
    Trace trace{scheduler};
    const auto cancelled = scheduler.after(100ms, trace.note("cancelled"));
    const auto ran = scheduler.after(50ms, trace.note("ran"));
    EXPECT_TRUE(scheduler.isPending(cancelled));
    scheduler.cancel(cancelled);
    EXPECT_FALSE(scheduler.isPending(cancelled));

    scheduler.advance(200ms);
    EXPECT_EQ(trace.events, (Events{{"ran", 50ms}}));

    // Cancelling what already ran, what was cancelled, or an empty handle changes nothing.
    const auto later = scheduler.after(10ms, trace.note("later"));
    // None of these three may disturb "later", the only wait now pending; it still runs at 200 +
    // 10 = 210 ms.
    scheduler.cancel(ran);
    scheduler.cancel(cancelled);
    scheduler.cancel(Scheduler::Wait{});
    scheduler.advance(10ms);
    EXPECT_EQ(trace.events, (Events{{"ran", 50ms}, {"later", 210ms}}));
    EXPECT_FALSE(scheduler.isPending(later));
}

TEST(ManualSchedulerTest, AWaitCanCancelAnotherDueAtTheSameMoment) {
    ManualScheduler scheduler;
    Trace trace{scheduler};
    // Captured by reference and filled in after the first wait is scheduled, which works because
    // no callback runs before advance().
    Scheduler::Wait second;
    scheduler.after(100ms, [&] { scheduler.cancel(second); });
    second = scheduler.after(100ms, trace.note("second"));
    scheduler.advance(1s);
    EXPECT_TRUE(trace.events.empty());
}

TEST(ManualSchedulerTest, ContextDestroyedBeforeTheWaitDropsIt) {
    ManualScheduler scheduler;
    int runs = 0;
    auto context = std::make_unique<QObject>();
    scheduler.after(10ms, context.get(), [&] { ++runs; });
    QObject kept;
    scheduler.after(10ms, &kept, [&] { runs += 10; });
    context.reset();
    scheduler.advance(10ms);
    // Only the wait with the living context ran; had the other run too, the sum would be 11.
    EXPECT_EQ(runs, 10);
}
