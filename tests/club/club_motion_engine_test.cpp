/*
 * Runs the motion engine and the frame ticker on time that is moved by hand, so positions and
 * frame counts come out the same on each run. The engine works out where its nodes stand from the
 * clock when it is advanced; the ticker calls back on a fixed grid of frames until the callback
 * returns false.
 */
#include "club_frame_ticker.h"
#include "club_motion_engine.h"
#include "manual_scheduler.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class MotionEngine : public ::testing::Test {
protected:
    // Takes the time since the clock's zero, not a step, so calls in a test go forward. The clock
    // must move before the engine advances, or the engine would still see the old time.
    void at(double seconds, bool step = true) {
        clock.advanceTo(Clock::TimePoint{} +
                        std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
        if (step) {
            engine.advance();
        }
    }

    // Declared before the engine, which is constructed from it: members are initialised in order
    // of declaration.
    ManualClock clock;
    ClubMotionEngine engine{clock};
    ClubNodeGroup group;
    ClubNodeRef node = std::make_shared<ClubSceneNode>();
};

TEST_F(MotionEngine, ASequenceRunsItsStepsOnTheClocksTimeline) {
    group.add(node);
    node->opacity = 0;
    // The wait ends at 0.5, the fade at 0.7 and the move at 1.1, when the node leaves its group.
    // At 0.6 the fade is half done, hence the opacity of 0.5.
    engine.run(node,
               ClubAction::sequence({ClubAction::wait(0.5), ClubAction::fadeIn(0.2),
                                     ClubAction::moveTo({1, 0, 0}, 0.4), ClubAction::removeFromParent()}));
    at(0.4);
    EXPECT_EQ(node->opacity, 0);
    at(0.6);
    EXPECT_NEAR(node->opacity, 0.5, 1e-9);
    at(0.7001);
    EXPECT_EQ(node->opacity, 1);
    EXPECT_LT(node->position.x, 0.001);
    at(1.0999);
    EXPECT_NEAR(node->position.x, 1, 1e-3);
    EXPECT_EQ(node->group(), &group);
    at(1.1);
    EXPECT_EQ(node->group(), nullptr);
    EXPECT_TRUE(engine.isIdle());
}

TEST_F(MotionEngine, AFrameThatSkipsStepsStillFinishesThemInOrder) {
    engine.run(node, ClubAction::sequence({ClubAction::moveTo({2, 0, 0}, 0.1),
                                           ClubAction::moveTo({2, 3, 0}, 0.1), ClubAction::wait(1)}));
    // Both moves, due to end at 0.1 and 0.2, fall within this single advance, while the wait keeps
    // the sequence running.
    at(0.25);
    EXPECT_EQ(node->position, (ClubVector{2, 3, 0}));
}

TEST_F(MotionEngine, TurnsAddUpToExactlyTheirAngleWhateverTheFrames) {
    engine.run(node, ClubAction::group({ClubAction::rotateBy({0, 1.3, 0}, 0.86), ClubAction::fadeOut(0.1)}));
    // The uneven frames split the turn into odd parts; the tolerance of 1e-12 leaves room for
    // rounding but not for an angle lost or added between frames.
    for (double time = 0.013; time < 1; time += 0.0317) {
        at(time);
    }
    at(1);
    EXPECT_NEAR(node->eulerAngles.y, 1.3, 1e-12);
    EXPECT_EQ(node->opacity, 0);
    EXPECT_TRUE(engine.isIdle());
}

TEST_F(MotionEngine, EaseOutIsQuickAtFirstAndSettlesIntoTheTarget) {
    EXPECT_EQ(clubEaseOut(0), 0);
    EXPECT_NEAR(clubEaseOut(1), 1, 1e-9);
    // cubic-bezier(0, 0, 0.58, 1): x(t) = 1.74 t^2 - 0.74 t^3 is 0.5 at t = 0.6257, where y = 3 t^2 - 2 t^3.
    EXPECT_NEAR(clubEaseOut(0.5), 0.6846, 1e-3);
    double last = 0;
    for (double progress = 0.05; progress <= 1; progress += 0.05) {
        EXPECT_GT(clubEaseOut(progress), last);
        last = clubEaseOut(progress);
    }
}

TEST_F(MotionEngine, RemovedActionsLeaveTheirNodesWhereTheyStand) {
    engine.run(node, ClubAction::moveTo({1, 0, 0}, 1));
    const ClubNodeRef other = std::make_shared<ClubSceneNode>();
    engine.run(other, ClubAction::moveTo({0, 1, 0}, 1));
    at(0.5);
    const ClubVector halfWay = node->position;
    // Only the listed node's actions are dropped, so the other one still reaches its target.
    engine.removeAllActions({node});
    at(2);
    EXPECT_EQ(node->position, halfWay);
    EXPECT_EQ(other->position, (ClubVector{0, 1, 0}));
}

TEST(ClubFrameTicker, TicksOnAThirtyHertzGridUntilTheWorkIsDone) {
    ManualScheduler scheduler;
    int frames = 0;
    // The 45th call returns false and is itself counted, so the ticker stops after one and a half
    // seconds.
    ClubFrameTicker ticker(scheduler, [&] { return ++frames < 45; });
    ticker.start();
    // A second start must not double the frames.
    ticker.start();
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(frames, 30);
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(frames, 45);
    EXPECT_FALSE(ticker.isRunning());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(ClubFrameTicker, TickersStartedApartShareTheirFramesAndASlowerRateTicksLess) {
    ManualScheduler scheduler;
    std::vector<Clock::TimePoint> first;
    std::vector<Clock::TimePoint> second;
    std::vector<Clock::TimePoint> slow;
    ClubFrameTicker firstTicker(scheduler, [&] {
        first.push_back(scheduler.clock().now());
        return true;
    });
    ClubFrameTicker secondTicker(scheduler, [&] {
        second.push_back(scheduler.clock().now());
        return true;
    });
    ClubFrameTicker slowTicker(
        scheduler,
        [&] {
            slow.push_back(scheduler.clock().now());
            return true;
        },
        15);
    firstTicker.start();
    scheduler.advance(std::chrono::milliseconds(110));
    secondTicker.start();
    slowTicker.start();
    scheduler.advance(std::chrono::milliseconds(890));
    // Frames fall on the shared grid rather than being counted from each start. By 110 ms three
    // have passed, at about 33, 67 and 100 ms, which leaves 27 of the 30 for the second ticker.
    ASSERT_EQ(first.size(), 30u);
    ASSERT_EQ(second.size(), 27u);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), first.end() - 27));
    // At 15 a second only the tick at about 67 ms has passed by then, which leaves 14 of 15.
    EXPECT_EQ(slow.size(), 14u);
    for (const auto& at : slow) {
        EXPECT_NE(std::find(first.begin(), first.end(), at), first.end());
    }
}

} // namespace
