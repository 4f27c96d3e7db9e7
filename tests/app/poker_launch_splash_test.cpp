/*
 * Checks the splash's loading bar, first as a pure function of elapsed seconds and then as an
 * object redrawn by a hand-driven scheduler. Time counts from the splash's construction, and
 * Reduce Motion holds the bar at offset 0 and stops the redraws.
 */
#include "manual_scheduler.h"
#include "poker_launch_splash.h"
#include "reduce_motion.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace std::chrono_literals;

TEST(PokerLaunchSplashTest, TheBarSwingsBetweenTheTrackEnds) {
    // The offset follows -28 cos(4.3 t), so a full swing takes about 1.46 s and the bar crosses
    // the middle after a quarter of that.
    constexpr double period = 2 * std::numbers::pi / 4.3;
    struct Case {
        double seconds;
        double offset;
    };
    for (const auto& [seconds, offset] :
         {Case{0, -28}, Case{period / 4, 0}, Case{period / 2, 28}, Case{3 * period / 4, 0}, Case{period, -28},
          Case{10 * period + period / 2, 28}}) {
        EXPECT_NEAR(PokerLaunchSplash::loadingBarOffset(seconds, false), offset, 1e-9) << seconds;
        EXPECT_EQ(PokerLaunchSplash::loadingBarOffset(seconds, true), 0.0) << seconds;
    }
}

TEST(PokerLaunchSplashTest, RedrawsAtMostThirtyTimesASecondFromTheMomentItWasMade) {
    ManualScheduler scheduler;
    // The clock is moved off zero first: a splash timed from the clock's start would begin near
    // 24.7 instead of -28.
    scheduler.advance(5s);
    ReduceMotion reduceMotion;
    PokerLaunchSplash splash{scheduler, reduceMotion};
    EXPECT_DOUBLE_EQ(splash.barOffset(), -28.0) << "the pill starts at the left end";
    QSignalSpy redrawn{&splash, &PokerLaunchSplash::barOffsetChanged};

    scheduler.advance(1s);
    // At 34 ms a redraw, 29 fit into the second, the last at 986 ms.
    EXPECT_LE(redrawn.count(), 30);
    EXPECT_GE(redrawn.count(), 29);

    // Each redraw shows the bar for the time elapsed since the splash was made.
    const std::chrono::duration<double> elapsed =
        PokerLaunchSplash::redrawInterval * static_cast<int>(redrawn.count());
    EXPECT_NEAR(splash.barOffset(), -28.0 * std::cos(4.3 * elapsed.count()), 1e-9);
}

TEST(PokerLaunchSplashTest, UnderReduceMotionThePillRestsInTheMiddleWithoutRedraws) {
    ManualScheduler scheduler;
    ReduceMotion reduceMotion;
    reduceMotion.setOverride(true);
    PokerLaunchSplash splash{scheduler, reduceMotion};
    EXPECT_EQ(splash.barOffset(), 0.0);
    EXPECT_FALSE(splash.animating());
    EXPECT_EQ(scheduler.pendingCount(), 0U);

    // Turned off while showing, the bar moves again from where its time has got to; on again, it rests.
    scheduler.advance(PokerLaunchSplash::redrawInterval * 10);
    reduceMotion.setOverride(false);
    EXPECT_TRUE(splash.animating());
    // Ten intervals of 34 ms passed while the bar rested, so it resumes at 0.34 s, about -3.04,
    // and not at the left end.
    EXPECT_NEAR(splash.barOffset(), -28.0 * std::cos(4.3 * 0.34), 1e-9);
    reduceMotion.setOverride(true);
    EXPECT_EQ(splash.barOffset(), 0.0);
    scheduler.advance(1s);
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}
