/*
 * Drives KeyedTask through a ManualScheduler, so waits of up to 45 s pass without real time.
 * Setting a key schedules the work; the work receives a Run, and waits made through that Run are
 * dropped once the key changes, the task stops or the task is destroyed. Nothing happens inside
 * setKey itself, so each test moves the scheduler before it looks at the results. Results are
 * recorded as key and time, which shows both which run acted and when.
 */
#include "keyed_task.h"
#include "manual_scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A task like a computer turn: keyed by the move counter, it waits 720 ms and then acts on the key it
// was started with.
struct TurnTask {
    // Declared first because members are built in this order: start and task both use the
    // scheduler. It is also destroyed last, after task has cancelled its waits there.
    ManualScheduler scheduler;
    std::vector<std::pair<int, Scheduler::Duration>> moves;
    Clock::TimePoint start = scheduler.now();
    int key = 0;
    KeyedTask<int> task{scheduler, [this](const KeyedTask<int>::Run& run) {
                            // Copied when the run starts, so the recorded move names the key of
                            // that run even if key has changed before the 720 ms are over.
                            const int startedWith = key;
                            run.after(720ms, [this, startedWith] {
                                moves.emplace_back(
                                    startedWith,
                                    std::chrono::duration_cast<Scheduler::Duration>(scheduler.now() - start));
                            });
                        }};

    void setKey(int value) {
        // Stored before the task is told, so the work finds the new value in key whenever it
        // starts.
        key = value;
        task.setKey(value);
    }
};

} // namespace

TEST(KeyedTaskTest, ANewKeyRestartsTheWorkAndTheOldRunsWaitDoesNothing) {
    TurnTask turn;
    turn.setKey(1);
    turn.scheduler.advance(500ms);
    turn.setKey(2);
    turn.scheduler.advance(500ms);
    EXPECT_TRUE(turn.moves.empty()) << "the run of key 1 was due at 720 ms but is stale";
    // Key 2 was set at 500 ms, so its wait ends at 500 + 720 = 1220 ms, exactly where 500 + 500 +
    // 220 lands.
    turn.scheduler.advance(220ms);
    EXPECT_EQ(turn.moves, (std::vector<std::pair<int, Scheduler::Duration>>{{2, 1220ms}}));
    EXPECT_EQ(turn.scheduler.pendingCount(), 0U);
}

TEST(KeyedTaskTest, TheSameKeyAgainKeepsTheRunningWork) {
    TurnTask turn;
    turn.setKey(7);
    turn.scheduler.advance(500ms);
    turn.setKey(7);
    // 500 + 220 = 720 ms counts from the first setKey. A restart at 500 ms would be due at 1220 ms
    // and leave moves empty.
    turn.scheduler.advance(220ms);
    EXPECT_EQ(turn.moves, (std::vector<std::pair<int, Scheduler::Duration>>{{7, 720ms}}));
}

TEST(KeyedTaskTest, TheWorkStartsOnTheSchedulerNotInsideSetKey) {
    ManualScheduler scheduler;
    std::vector<std::string> order;
    KeyedTask<std::string> task{scheduler, [&](const auto&) { order.push_back("work"); }};
    task.setKey("a");
    order.push_back("after setKey");
    scheduler.runDue();
    EXPECT_EQ(order, (std::vector<std::string>{"after setKey", "work"}));

    // Two changes before the scheduler runs start the work once, for the last key.
    task.setKey("b");
    task.setKey("c");
    scheduler.runDue();
    // The two entries from above plus one more "work"; a start for each change would make four.
    EXPECT_EQ(order.size(), 3U);
}

TEST(KeyedTaskTest, StopEndsTheRunAndTheNextKeyStartsAnewEvenIfEqual) {
    TurnTask turn;
    turn.setKey(3);
    turn.scheduler.advance(100ms);
    turn.task.stop();
    EXPECT_FALSE(turn.task.isRunning());
    turn.scheduler.advance(1s);
    EXPECT_TRUE(turn.moves.empty());

    // The same key as before the stop. On a running task this would change nothing, so the single
    // move shows that stop() also forgets the key.
    turn.setKey(3);
    turn.scheduler.advance(720ms);
    EXPECT_EQ(turn.moves.size(), 1U);
}

TEST(KeyedTaskTest, ALoopingRunEndsWithItsKeyAndAStaleRunHandleSchedulesNothing) {
    ManualScheduler scheduler;
    std::vector<std::pair<std::string, int>> flushes;
    std::optional<KeyedTask<std::string>::Run> firstRun;
    std::function<void(const KeyedTask<std::string>::Run&, std::string, int)> flush;
    flush = [&](const KeyedTask<std::string>::Run& run, std::string key, int count) {
        flushes.emplace_back(key, count);
        // Run, key and count are copied because the parameters are gone when the wait ends. flush
        // is held by reference, so it is declared before the task and outlives it.
        run.after(20s, [&flush, run, key, count] { flush(run, key, count + 1); });
    };
    std::string key = "first";
    KeyedTask<std::string> task{scheduler, [&](const KeyedTask<std::string>::Run& run) {
                                    if (!firstRun) {
                                        firstRun = run;
                                    }
                                    flush(run, key, 0);
                                }};
    task.setKey(key);
    // The first run flushes at 0, 20 and 40 s and would flush again at 60 s. The key changes at 45
    // s, so the second run flushes at 45 and 65 s, and the end at 70 s lies past both.
    scheduler.advance(45s);
    key = "second";
    task.setKey(key);
    scheduler.advance(25s);
    EXPECT_EQ(flushes, (std::vector<std::pair<std::string, int>>{
                           {"first", 0}, {"first", 1}, {"first", 2}, {"second", 0}, {"second", 1}}));

    ASSERT_TRUE(firstRun);
    EXPECT_FALSE(firstRun->isCurrent());
    bool ran = false;
    firstRun->after(0ms, [&] { ran = true; });
    scheduler.advance(1s);
    EXPECT_FALSE(ran);
}

TEST(KeyedTaskTest, DestroyingTheTaskCancelsItsPendingWaits) {
    ManualScheduler scheduler;
    bool ran = false;
    {
        KeyedTask<int> task{scheduler, [&](const auto& run) { run.after(1s, [&] { ran = true; }); }};
        task.setKey(1);
        scheduler.runDue();
        EXPECT_EQ(scheduler.pendingCount(), 1U);
    }
    // The count is already zero before time moves, so the wait is removed from the scheduler and
    // not merely ignored when due.
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    scheduler.advance(2s);
    EXPECT_FALSE(ran);
}

TEST(KeyedTaskTest, RunClockFollowsTheManualScheduler) {
    ManualScheduler scheduler;
    std::vector<Clock::Duration> elapsed;
    const auto start = scheduler.now();
    KeyedTask<int> task{scheduler, [&](const auto& run) {
                            run.after(580ms, [&, run] { elapsed.push_back(run.clock().now() - start); });
                        }};
    // Moves the clock before the run starts, so the expected reading is 1000 + 580 = 1580 ms on
    // the scheduler's own time.
    scheduler.advance(1s);
    task.setKey(0);
    scheduler.advance(1s);
    EXPECT_EQ(elapsed, (std::vector<Clock::Duration>{1580ms}));
}
