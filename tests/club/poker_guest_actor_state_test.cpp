/*
 * Follows a guest figure from a reaction event to a gesture, its changing pose and its return to
 * rest. Setters schedule a task, so a test calls scheduler.runDue() before it looks for a gesture;
 * after that, time moves the pose and ends the gesture. Idle figures also start calm gestures by
 * themselves after a random wait, which a fixed random source makes exact to the millisecond.
 * Reduced motion, the application's phase and the render look are settings outside the figure that
 * stop or slow it, and the tests switch them while figures live.
 */
#include "application_state.h"
#include "club_render_look.h"
#include "full_look_switch.h"
#include "manual_scheduler.h"
#include "poker_guest_actor_state.h"
#include "reduce_motion_override.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Every draw gives the same word: 0 makes the shortest idle wait, pace 0.9 and direction +1; all ones
// the longest wait and pace 1.15.
class SameWord final : public RandomSource {
public:
    explicit SameWord(std::uint64_t value)
        : word(value) {}
    std::uint64_t nextWord() override {
        ++draws;
        return word;
    }
    // Open to change, so a test can move from the shortest wait to the longest between two
    // figures.
    std::uint64_t word;
    int draws = 0;
};

class PokerGuestActorStateTest : public testing::Test {
protected:
    // The phase override is shared by the whole process. A test that ended in another phase would
    // otherwise keep the figures of the next one still.
    void TearDown() override { ApplicationState::shared().setOverride(ApplicationState::Phase::active); }

    // A figure on screen with the given reaction and event.
    std::unique_ptr<PokerGuestActorState> figure(ClubReaction reaction, qint64 event, bool idle = false) {
        auto made = std::make_unique<PokerGuestActorState>(scheduler, random, library, landmarks);
        made->setMember(QStringLiteral("mira"));
        made->setReaction(reaction);
        made->setEvent(event);
        made->setAllowsIdleMotion(idle);
        // These two calls stand in for the QML engine, which makes them around setting an
        // element's properties. The values are in place before componentComplete(), and runDue()
        // then runs the first task, so an event other than 0 can start a gesture before the figure
        // is returned.
        made->classBegin();
        made->componentComplete();
        scheduler.runDue();
        return made;
    }

    // The fixture's members outlive the figures, which tests hold in local variables.
    ManualScheduler scheduler;
    SameWord random{0};
    // Joy is given exactly one head motion, so a test can say which one a joy gesture must carry
    // whatever the random draw.
    PokerGuestHeadMotionLibrary library{{ClubReaction::joy, {{{0, 0}, {0.01F, 0.02F}}}}};
    PokerGuestMouthLandmarks landmarks{{"mira", {0.5F, 0.45F, 0.03F, 0.017F}}};
};

} // namespace

TEST_F(PokerGuestActorStateTest, ANewReactionEventStartsAGestureAndANewSerialStartsAFreshOne) {
    auto guest = figure(ClubReaction::joy, 0);
    EXPECT_FALSE(guest->gestureRunning());

    guest->setEvent(4);
    EXPECT_FALSE(guest->gestureRunning()) << "the task runs on the scheduler, after the change";
    scheduler.runDue();
    ASSERT_TRUE(guest->gestureRunning());
    EXPECT_TRUE(guest->animating());
    // The fixed word 0 gives direction +1, hence the 1 passed here.
    EXPECT_EQ(guest->gesture()->keyframes, PokerGuestGesture::keyframesFor(ClubReaction::joy, 1));
    EXPECT_EQ(guest->gesture()->headMotion, library.at(ClubReaction::joy).front());
    const auto firstStart = guest->gesture()->start;

    scheduler.advance(milliseconds(500));
    // A copy taken at the moment of replacement, to compare with the starting pose of the next
    // gesture.
    const PokerGuestPose during = guest->pose();
    EXPECT_NE(during, PokerGuestPose::zero());
    guest->setEvent(5);
    scheduler.runDue();
    ASSERT_TRUE(guest->gestureRunning());
    // The reaction is the same as before, so the later start time is what tells a fresh gesture
    // from the old one still running.
    EXPECT_GT(guest->gesture()->start, firstStart);
    // The fresh gesture carries on from the pose of the one it replaced.
    EXPECT_EQ(guest->gesture()->initialPose, during);
}

TEST_F(PokerGuestActorStateTest, FiguresComingOnScreenAfterAnEventPlayIt) {
    // The event is set before the figure is completed, so no change follows later; the first task
    // alone has to start the gesture.
    auto guest = figure(ClubReaction::bluff, 3);
    EXPECT_TRUE(guest->gestureRunning());
}

TEST_F(PokerGuestActorStateTest, EventsThatStartNoGesture) {
    struct Case {
        const char* name;
        ClubReaction reaction;
        qint64 event;
        bool reduceMotion;
        ApplicationState::Phase phase;
    };
    const Case cases[] = {
        {"calm reaction", ClubReaction::calm, 7, false, ApplicationState::Phase::active},
        {"event 0", ClubReaction::joy, 0, false, ApplicationState::Phase::active},
        {"reduce motion", ClubReaction::joy, 7, true, ApplicationState::Phase::active},
        {"inactive", ClubReaction::joy, 7, false, ApplicationState::Phase::inactive},
        {"background", ClubReaction::irritation, 7, false, ApplicationState::Phase::background},
    };
    for (const Case& item : cases) {
        const ReduceMotionOverride motion(item.reduceMotion);
        ApplicationState::shared().setOverride(item.phase);
        // Each case starts from a resting figure and changes it afterwards, so the event reaches a
        // live figure as it does in play. The phase and the motion setting are already in force by
        // then.
        auto guest = figure(ClubReaction::calm, 0);
        guest->setReaction(item.reaction);
        guest->setEvent(item.event);
        scheduler.runDue();
        EXPECT_FALSE(guest->gestureRunning()) << item.name;
        EXPECT_FALSE(guest->animating()) << item.name;
        ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    }
}

TEST_F(PokerGuestActorStateTest, AGestureIsClearedWhenItsLastKeyframeHasPassed) {
    auto guest = figure(ClubReaction::joy, 1);
    ASSERT_TRUE(guest->gestureRunning());
    // Joy lasts 2.17 s of gesture time; at pace 0.9, 1.953 s.
    scheduler.advance(milliseconds(1952));
    EXPECT_TRUE(guest->gestureRunning());
    // The end itself counts as over: at 1952 milliseconds the gesture still runs, at 1953 it is
    // gone.
    scheduler.advance(milliseconds(1));
    EXPECT_FALSE(guest->gestureRunning());
    EXPECT_FALSE(guest->animating());
    EXPECT_EQ(guest->pose(), PokerGuestPose::zero());
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "a figure at rest schedules nothing";
}

TEST_F(PokerGuestActorStateTest, AReplacedGesturesEndDoesNotClearItsSuccessor) {
    auto guest = figure(ClubReaction::irritation, 1);
    // Irritation: 1.78 s × 0.9 = 1.602 s. A sadness at 1 s lasts 2.5 × 0.9 = 2.25 s, until 3.25 s.
    scheduler.advance(seconds(1));
    guest->setReaction(ClubReaction::sadness);
    guest->setEvent(2);
    scheduler.runDue();
    // The clock now stands at 1.7 seconds, past the 1.602 at which the irritation would have
    // ended. If its end were still scheduled, it would have cleared the sadness by now.
    scheduler.advance(milliseconds(700));
    EXPECT_TRUE(guest->gestureRunning());
    // 1700 + 1549 = 3249 milliseconds, one short of the sadness's own end at 3250.
    scheduler.advance(milliseconds(1549));
    EXPECT_TRUE(guest->gestureRunning());
    scheduler.advance(milliseconds(1));
    EXPECT_FALSE(guest->gestureRunning());
}

TEST_F(PokerGuestActorStateTest, IdleFiguresMakeACalmGestureAfterTwentyToFortyFourSeconds) {
    auto guest = figure(ClubReaction::calm, 0, true);
    scheduler.advance(milliseconds(19'999));
    EXPECT_FALSE(guest->gestureRunning());
    scheduler.advance(milliseconds(1));
    ASSERT_TRUE(guest->gestureRunning());
    EXPECT_EQ(guest->gesture()->keyframes, PokerGuestGesture::keyframesFor(ClubReaction::calm, 1));

    // The second figure is created at 20 seconds on the same clock, and its wait of 44 seconds
    // counts from there.
    random.word = ~std::uint64_t{0};
    auto slow = figure(ClubReaction::calm, 0, true);
    scheduler.advance(milliseconds(43'999));
    EXPECT_FALSE(slow->gestureRunning());
    scheduler.advance(milliseconds(1));
    EXPECT_TRUE(slow->gestureRunning());
}

TEST_F(PokerGuestActorStateTest, AnIdleWaitThatEndsDuringAGestureStartsNoneAndWaitsAgain) {
    auto guest = figure(ClubReaction::attention, 0, true);
    // One second is left of the idle wait when the reaction starts, so the wait runs out in the
    // middle of that gesture.
    scheduler.advance(milliseconds(19'000));
    guest->setEvent(1);
    scheduler.runDue();
    const auto reactionStart = guest->gesture()->start;
    scheduler.advance(seconds(1));
    ASSERT_TRUE(guest->gestureRunning());
    // An unchanged start time shows that the end of the wait did not replace the running reaction.
    EXPECT_EQ(guest->gesture()->start, reactionStart);
    // The next wait began at 20 seconds, when the first ran out, and ends at 40. By then the
    // reaction is over and the calm gesture can start.
    scheduler.advance(seconds(20));
    ASSERT_TRUE(guest->gestureRunning());
    EXPECT_EQ(guest->gesture()->keyframes, PokerGuestGesture::keyframesFor(ClubReaction::calm, 1));
}

TEST_F(PokerGuestActorStateTest, TurningIdleMotionOffCancelsTheWaitAndOnStartsANewOne) {
    auto guest = figure(ClubReaction::calm, 0, true);
    scheduler.advance(seconds(15));
    guest->setAllowsIdleMotion(false);
    scheduler.runDue();
    // Nothing is left pending, so the wait is really cancelled and not merely ignored when it
    // ends.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(seconds(60));
    EXPECT_FALSE(guest->gestureRunning());

    guest->setAllowsIdleMotion(true);
    scheduler.runDue();
    // A full 20 seconds are needed again. The 15 that passed before the switch are not credited,
    // or the gesture would have started after 5.
    scheduler.advance(milliseconds(19'999));
    EXPECT_FALSE(guest->gestureRunning());
    scheduler.advance(milliseconds(1));
    EXPECT_TRUE(guest->gestureRunning());
}

TEST_F(PokerGuestActorStateTest, IdleGesturesWaitForMotionAndAnActiveApplication) {
    auto guest = figure(ClubReaction::calm, 0, true);
    ApplicationState::shared().setOverride(ApplicationState::Phase::inactive);
    // The first wait ends while the application is inactive and the second, at 40 seconds, under
    // reduced motion. Neither starts a gesture, but each is followed by a new wait, so the third
    // can succeed at 60.
    scheduler.advance(seconds(20));
    EXPECT_FALSE(guest->gestureRunning());
    {
        const ReduceMotionOverride motion(true);
        ApplicationState::shared().setOverride(ApplicationState::Phase::active);
        scheduler.advance(seconds(20));
        EXPECT_FALSE(guest->gestureRunning());
    }
    scheduler.advance(seconds(20));
    EXPECT_TRUE(guest->gestureRunning());
}

TEST_F(PokerGuestActorStateTest, FramesMoveThePoseOnlyWhileTheApplicationIsActive) {
    auto guest = figure(ClubReaction::joy, 1);
    QSignalSpy poses(guest.get(), &PokerGuestActorState::poseChanged);
    scheduler.advance(milliseconds(300));
    EXPECT_GE(poses.count(), 8) << "about 30 frames a second";
    const PokerGuestPose moving = guest->pose();
    EXPECT_EQ(moving, guest->gesture()->pose(scheduler.now()));

    ApplicationState::shared().setOverride(ApplicationState::Phase::inactive);
    EXPECT_FALSE(guest->animating());
    poses.clear();
    scheduler.advance(milliseconds(300));
    EXPECT_EQ(poses.count(), 0);
    // The pose is held where it was, not set back to zero, so the figure does not jump when the
    // application loses focus.
    EXPECT_EQ(guest->pose(), moving);

    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    EXPECT_TRUE(guest->animating());
    scheduler.advance(milliseconds(100));
    // The pose has to match the gesture at the scheduler's current time again, not stay at the one
    // held through the pause.
    EXPECT_EQ(guest->pose(), guest->gesture()->pose(scheduler.now()));
}

TEST_F(PokerGuestActorStateTest, UnderTheLighterLookGesturesMoveTenTimesASecond) {
    const FullLookSwitch unset("");
    ClubRenderLook::shared().setRendererName(QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"));
    auto guest = figure(ClubReaction::joy, 1);
    QSignalSpy poses(guest.get(), &PokerGuestActorState::poseChanged);
    scheduler.advance(milliseconds(600));
    // Ten a second makes six in 600 milliseconds; one either way is allowed for where the first
    // frame falls.
    EXPECT_GE(poses.count(), 5);
    EXPECT_LE(poses.count(), 7);

    // The look changes in the middle of the gesture, and the running figure must take up the
    // faster rate. At 1.2 seconds in all, the joy gesture of 1.953 seconds has not ended before
    // the count is done.
    ClubRenderLook::shared().setRendererName(QString());
    poses.clear();
    scheduler.advance(milliseconds(600));
    EXPECT_GE(poses.count(), 16) << "about 30 frames a second with the full look";
}

TEST_F(PokerGuestActorStateTest, WithReduceMotionTheFigureRestsEvenWhileAGestureRuns) {
    auto guest = figure(ClubReaction::joy, 1);
    scheduler.advance(milliseconds(400));
    ASSERT_NE(guest->pose(), PokerGuestPose::zero());
    // Switched on in mid-gesture. The gesture is not cleared, but the pose reads zero at once,
    // without a scheduler step.
    const ReduceMotionOverride motion(true);
    EXPECT_TRUE(guest->gestureRunning());
    EXPECT_FALSE(guest->animating());
    EXPECT_EQ(guest->pose(), PokerGuestPose::zero());
    scheduler.advance(milliseconds(400));
    EXPECT_EQ(guest->pose(), PokerGuestPose::zero());
}

TEST_F(PokerGuestActorStateTest, ArtworkIsTheTableFigureElseThePortraitElseNothing) {
    auto guest = figure(ClubReaction::calm, 0);
    EXPECT_EQ(guest->artwork(), QStringLiteral("table-mira-calm"));
    EXPECT_DOUBLE_EQ(guest->artworkAspect(), 256.0 / 236.0);
    EXPECT_EQ(guest->mouth(), QVector4D(0.5F, 0.45F, 0.03F, 0.017F));

    // A member with neither artwork nor mouth landmarks gives an empty name and a zero vector, and
    // nothing of the previous member may remain.
    guest->setMember(QStringLiteral("nobody"));
    EXPECT_EQ(guest->artwork(), QString());
    EXPECT_EQ(guest->mouth(), QVector4D());
}
