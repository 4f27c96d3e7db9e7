/*
 * Checks the splash's life under a hand-driven scheduler: start() begins a wait, at its end
 * showSplash turns false, and splashPresent follows once the fade is over. The timing test runs
 * with and without Reduce Motion and probes both sides of each deadline; the others cover
 * cancelling, starting twice and early destruction.
 */
#include "manual_scheduler.h"
#include "poker_startup.h"
#include "reduce_motion.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The wait counts from start() and the fade from the end of the wait.
struct SplashTiming {
    bool reduceMotion;
    Scheduler::Duration hidesAfter;
    Scheduler::Duration fade;
};

// GoogleTest finds this through the parameter's type and prints the words in place of raw bytes.
void PrintTo(const SplashTiming& timing, std::ostream* out) {
    *out << (timing.reduceMotion ? "reduce motion" : "full motion");
}

class PokerStartupTimingTest : public ::testing::TestWithParam<SplashTiming> {};

} // namespace

TEST_P(PokerStartupTimingTest, TheSplashHidesAfterItsWaitAndLeavesAfterItsFade) {
    const auto timing = GetParam();
    ManualScheduler scheduler;
    ReduceMotion reduceMotion;
    reduceMotion.setOverride(timing.reduceMotion);
    PokerStartup startup{scheduler, reduceMotion};
    QSignalSpy hidden{&startup, &PokerStartup::showSplashChanged};

    EXPECT_TRUE(startup.showSplash());
    startup.start();
    // Stopping 1 ms short, then adding it, pins the deadline: still shown at 579 ms, hidden at
    // 580.
    scheduler.advance(timing.hidesAfter - 1ms);
    EXPECT_TRUE(startup.showSplash());
    EXPECT_TRUE(startup.splashPresent());

    scheduler.advance(1ms);
    EXPECT_FALSE(startup.showSplash());
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(startup.fadeMilliseconds(), timing.fade.count());
    // With a zero fade there is nothing to step through: splashPresent must already be false in
    // the step that hid the splash.
    if (timing.fade > 0ms) {
        EXPECT_TRUE(startup.splashPresent()) << "the splash is still fading out";
        scheduler.advance(timing.fade - 1ms);
        EXPECT_TRUE(startup.splashPresent());
        scheduler.advance(1ms);
    }
    EXPECT_FALSE(startup.splashPresent());

    // Never back: starting again or waiting changes nothing.
    startup.start();
    scheduler.advance(10s);
    EXPECT_FALSE(startup.showSplash());
    EXPECT_EQ(hidden.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motion, PokerStartupTimingTest,
                         ::testing::Values(SplashTiming{false, 580ms, 230ms},
                                           SplashTiming{true, 200ms, 0ms}));

TEST(PokerStartupTest, ACancelledSplashTaskLeavesTheSplashUnchanged) {
    ManualScheduler scheduler;
    ReduceMotion reduceMotion;
    PokerStartup startup{scheduler, reduceMotion};
    startup.start();
    scheduler.advance(300ms);
    startup.cancel();
    scheduler.advance(10s);
    EXPECT_TRUE(startup.showSplash());
    EXPECT_TRUE(startup.splashPresent());
}

TEST(PokerStartupTest, StartingTwiceKeepsTheFirstWait) {
    ManualScheduler scheduler;
    ReduceMotion reduceMotion;
    PokerStartup startup{scheduler, reduceMotion};
    startup.start();
    scheduler.advance(400ms);
    startup.start();
    // 400 + 180 = 580 ms from the first start. Had the second start begun a new wait, the splash
    // would stay until 980 ms.
    scheduler.advance(180ms);
    EXPECT_FALSE(startup.showSplash());
}

TEST(PokerStartupTest, DestroyedBeforeTheWaitEndsNothingRuns) {
    ManualScheduler scheduler;
    ReduceMotion reduceMotion;
    {
        PokerStartup startup{scheduler, reduceMotion};
        startup.start();
    }
    // Leaving the scope destroys the startup in mid-wait. An empty queue shows that its task went
    // with it, so the advance below has nothing to call on a dead object.
    EXPECT_EQ(scheduler.pendingCount(), 0U);
    scheduler.advance(1s);
}
