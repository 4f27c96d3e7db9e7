/*
 * Pins down the numbers of the gesture animation: the curve that blends two poses, the keyframe
 * table of each reaction, the head clip laid over the keyframes, and the way a new gesture takes
 * over the pose of a running one. Most tests build a gesture by hand with fixed pace and
 * direction, then ask for its pose at an instant counted from the gesture's start. The last two go
 * through the random draws instead, fed with scripted values so that each outcome is known
 * beforehand.
 */
#include "poker_guest_gesture.h"
#include "poker_guest_motion_data.h"
#include "scripted_random_source.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Instant = PokerGuestGesture::Instant;
using std::chrono::duration_cast;

// The cast cuts the seconds down to whole clock ticks, so an instant can fall a tick short of the
// decimal written in a test. That is why poses at scaled times are compared with a tolerance.
Instant at(double seconds) {
    return Instant{} + duration_cast<Instant::duration>(std::chrono::duration<double>(seconds));
}

// Fills the fields directly, so no random source is involved. The direction is needed twice: the
// keyframes come out of the table already mirrored, while the clip is stored as given and mirrored
// only when a pose is computed. Setting just one of them would send body and head opposite ways.
PokerGuestGesture gesture(ClubReaction reaction, float direction, double pace = 1,
                          PokerGuestPose initial = PokerGuestPose::zero(),
                          std::vector<PokerGuestPoint> clip = {}) {
    PokerGuestGesture made;
    made.start = at(0);
    made.initialPose = initial;
    made.pace = pace;
    made.direction = direction;
    made.keyframes = PokerGuestGesture::keyframesFor(reaction, direction);
    made.headMotion = std::move(clip);
    return made;
}

// Compares field by field because EXPECT_EQ on poses is exact. The default tolerance lies above
// float rounding for values of this size, yet far below the smallest keyframe offsets, which are a
// few thousandths.
void expectNear(const PokerGuestPose& actual, const PokerGuestPose& expected, float tolerance = 1e-6F) {
    EXPECT_NEAR(actual.sway, expected.sway, tolerance);
    EXPECT_NEAR(actual.lift, expected.lift, tolerance);
    EXPECT_NEAR(actual.tilt, expected.tilt, tolerance);
    EXPECT_NEAR(actual.lean, expected.lean, tolerance);
    EXPECT_NEAR(actual.head.x, expected.head.x, tolerance);
    EXPECT_NEAR(actual.head.y, expected.head.y, tolerance);
    EXPECT_NEAR(actual.expression, expected.expression, tolerance);
}

// No field is zero, so a starting pose that loses one of its parts on the way shows up in a
// comparison.
const PokerGuestPose leaning{0.02F, -0.01F, 0.03F, 0.015F, {0.012F, -0.007F}, 0.6F};

} // namespace

TEST(PokerGuestPose, BlendIsTheQuinticSmootherStepOfAClampedAmount) {
    // The sway runs from 0 to 1 and so reads out the curve itself; the expression starts at -1,
    // which shows that the start value enters the mix too.
    const PokerGuestPose from{0, 0, 0, 0, {0, 0}, -1};
    const PokerGuestPose to{1, 2, -1, 4, {1, -2}, 1};
    EXPECT_EQ(PokerGuestPose::blend(from, to, 0), from);
    EXPECT_EQ(PokerGuestPose::blend(from, to, 1), to);
    // Below 0, not a number: the start; above 1, infinite: the end.
    EXPECT_EQ(PokerGuestPose::blend(from, to, -3), from);
    // A plain std::clamp lets a NaN through, since its comparisons are all false, so this case
    // needs a rule of its own.
    EXPECT_EQ(PokerGuestPose::blend(from, to, std::numeric_limits<float>::quiet_NaN()), from);
    EXPECT_EQ(PokerGuestPose::blend(from, to, 7), to);
    EXPECT_EQ(PokerGuestPose::blend(from, to, std::numeric_limits<float>::infinity()), to);
    // s(1/2) = 1/2 by symmetry; s(1/4) = 0.103515625 exactly.
    expectNear(PokerGuestPose::blend(from, to, 0.5F), {0.5F, 1, -0.5F, 2, {0.5F, -1}, 0});
    // With 6t^5 - 15t^4 + 10t^3 the terms at 1/4 are 0.005859375 - 0.05859375 + 0.15625. The cubic
    // step 3t^2 - 2t^3 gives 0.15625 there, though it agrees at 0, 1/2 and 1.
    EXPECT_FLOAT_EQ(PokerGuestPose::blend(from, to, 0.25F).sway, 0.103515625F);
    // Flat at both ends: a tiny step moves far less than linearly.
    EXPECT_LT(PokerGuestPose::blend(from, to, 0.01F).sway, 1e-4F);
    // At a distance of 0.01 from either end the curve is about 1e-5 away from the end value, well
    // inside the bound; the cubic step would be about 3e-4 away and fail.
    EXPECT_GT(PokerGuestPose::blend(from, to, 0.99F).sway, 1 - 1e-4F);
}

TEST(PokerGuestGesture, KeyframeTableEndsInTheZeroPoseAtEachReactionsLength) {
    // The lengths are compared exactly, so they must be the same literals as in the table. They
    // hold for pace 1.
    const std::vector<std::pair<ClubReaction, double>> lengths{
        {ClubReaction::calm, 2.91},       {ClubReaction::joy, 2.17},   {ClubReaction::sadness, 2.5},
        {ClubReaction::irritation, 1.78}, {ClubReaction::bluff, 2.05}, {ClubReaction::attention, 2.15}};
    for (const auto& [reaction, length] : lengths) {
        const auto keyframes = PokerGuestGesture::keyframesFor(reaction, 1);
        // back() on an empty vector is undefined, so the loop must stop here rather than go on.
        ASSERT_FALSE(keyframes.empty());
        EXPECT_EQ(keyframes.back().time, length) << caseName(reaction);
        EXPECT_EQ(keyframes.back().pose, PokerGuestPose::zero());
        // Strictly increasing: two keyframes at one time would leave a segment without length to
        // blend over.
        for (std::size_t index = 1; index < keyframes.size(); ++index) {
            EXPECT_LT(keyframes[index - 1].time, keyframes[index].time);
        }
    }
    const auto joy = PokerGuestGesture::keyframesFor(ClubReaction::joy, 1);
    ASSERT_EQ(joy.size(), 4u);
    EXPECT_EQ(joy[1].time, 0.79);
    EXPECT_EQ(joy[1].pose, (PokerGuestPose{0.008F, -0.016F, -0.021F, 0.014F, {}, 0.88F}));
    const auto irritation = PokerGuestGesture::keyframesFor(ClubReaction::irritation, 1);
    EXPECT_EQ(irritation[0].pose, (PokerGuestPose{0.013F, 0, 0.032F, -0.014F, {}, -0.75F}));
}

TEST(PokerGuestGesture, MirroredDirectionFlipsOnlySwayTiltAndTheClipsSecondCoordinate) {
    const std::vector<PokerGuestPoint> clip{{0.004F, 0.006F}, {0.002F, -0.003F}, {0.001F, 0.002F}};
    // Both start from the zero pose, because an initial pose is taken over as it is and not
    // mirrored; with any sway in it the two sides would not be opposites.
    const auto right = gesture(ClubReaction::bluff, 1, 1, PokerGuestPose::zero(), clip);
    const auto left = gesture(ClubReaction::bluff, -1, 1, PokerGuestPose::zero(), clip);
    for (const double seconds : {0.0, 0.3, 0.51, 0.9, 1.6}) {
        const PokerGuestPose a = right.pose(at(seconds));
        const PokerGuestPose b = left.pose(at(seconds));
        EXPECT_FLOAT_EQ(b.sway, -a.sway);
        EXPECT_FLOAT_EQ(b.tilt, -a.tilt);
        EXPECT_FLOAT_EQ(b.lift, a.lift);
        EXPECT_FLOAT_EQ(b.lean, a.lean);
        EXPECT_FLOAT_EQ(b.expression, a.expression);
        EXPECT_FLOAT_EQ(b.head.x, a.head.x);
        EXPECT_FLOAT_EQ(b.head.y, -a.head.y);
    }
    // Without this the sign checks would also pass for a gesture that never sways, since 0 equals
    // -0.
    EXPECT_NE(right.pose(at(0.51)).sway, 0);
}

TEST(PokerGuestGesture, AtTheStartThePoseIsTheInitialPoseWithTheClipsFirstPoint) {
    EXPECT_EQ(gesture(ClubReaction::joy, 1).pose(at(0)), PokerGuestPose::zero());
    // Direction -1 leaves the inherited pose untouched: it is where the figure already is, not
    // part of the new movement.
    EXPECT_EQ(gesture(ClubReaction::joy, -1, 1.1, leaning).pose(at(0)), leaning);

    const auto withClip = gesture(ClubReaction::joy, -1, 1.1, leaning, {{0.003F, 0.005F}, {0, 0}});
    PokerGuestPose expected = leaning;
    // The clip is added to the inherited head, its second coordinate mirrored: 0.012 + 0.003 =
    // 0.015 and -0.007 - 0.005 = -0.012.
    expected.head = {leaning.head.x + 0.003F, leaning.head.y - 0.005F};
    expectNear(withClip.pose(at(0)), expected);
}

TEST(PokerGuestGesture, CalmReachesItsFirstKeyframeAndRestsOnTimeForItsPace) {
    const PokerGuestPose first{0.014F, 0.005F, 0.02F, 0, {}, 0};
    const auto steady = gesture(ClubReaction::calm, 1);
    expectNear(steady.pose(at(0.92)), first);
    EXPECT_EQ(steady.pose(at(2.91)), PokerGuestPose::zero());
    EXPECT_DOUBLE_EQ(steady.duration(), 2.91);

    // Pace stretches time: the keyframe at 0.92 is reached at 0.92 * 1.15 = 1.058 seconds, and the
    // end at 2.91 * 1.15 = 3.3465. A larger pace therefore means a slower gesture.
    const auto slow = gesture(ClubReaction::calm, -1, 1.15);
    expectNear(slow.pose(at(1.058)), {-0.014F, 0.005F, -0.02F, 0, {}, 0});
    expectNear(slow.pose(at(3.3465)), PokerGuestPose::zero());
    EXPECT_NEAR(std::chrono::duration<double>(slow.end() - slow.start).count(), 3.3465, 1e-6);
    // Halfway to the first keyframe it is halfway there.
    expectNear(steady.pose(at(0.46)), {0.007F, 0.0025F, 0.01F, 0, {}, 0});
}

TEST(PokerGuestGesture, SadnessHoldsOnePoseBetweenItsTwoKeyframes) {
    const auto sadness = gesture(ClubReaction::sadness, 1, 1, leaning);
    const PokerGuestPose held = sadness.keyframes[0].pose;
    EXPECT_EQ(held, (PokerGuestPose{-0.006F, -0.024F, -0.028F, -0.018F, {}, -0.54F}));
    expectNear(sadness.pose(at(0.76)), held);
    for (const double seconds : {0.8, 1.0, 1.2, 1.3}) {
        // Exact equality on purpose: inside the hold nothing may tremble, not even by a rounding
        // error. It also shows that the head inherited from the starting pose is gone by then, as
        // the held pose has none.
        EXPECT_EQ(sadness.pose(at(seconds)), held) << seconds;
    }
    expectNear(sadness.pose(at(1.31)), held);
    EXPECT_NE(sadness.pose(at(1.5)), held);
}

TEST(PokerGuestGesture, PastTheLastKeyframeOrAtNoTimeTheKeyframePoseIsZero) {
    // Starts from a pose that isn't zero, so that falling back to the start and falling back to
    // rest give different answers. Not-a-number time means rest here, whereas in blend it means
    // the start.
    const auto attention = gesture(ClubReaction::attention, 1, 1, leaning);
    EXPECT_EQ(attention.keyframePose(2.16), PokerGuestPose::zero());
    EXPECT_EQ(attention.keyframePose(1e9), PokerGuestPose::zero());
    EXPECT_EQ(attention.keyframePose(std::numeric_limits<double>::quiet_NaN()), PokerGuestPose::zero());
    // Before the start the gesture still shows where it came from.
    EXPECT_EQ(attention.keyframePose(-1), leaning);
}

TEST(PokerGuestGesture, HeadClipIsACatmullRomSplineWithFlatEnds) {
    // Sample positions count points, not seconds: 0 is the first point and 1 the second, so 0.5
    // lies midway, at (0.002 + 0.006) / 2 = 0.004.
    auto two = gesture(ClubReaction::joy, 1, 1, PokerGuestPose::zero(), {{0.002F, 0.01F}, {0.006F, -0.004F}});
    EXPECT_FLOAT_EQ(two.headMotionSample(0.5).x, 0.004F);
    EXPECT_FLOAT_EQ(two.headMotionSample(0.5).y, 0.003F);
    EXPECT_FLOAT_EQ(two.headMotionSample(1).x, 0.006F);
    EXPECT_FLOAT_EQ(two.headMotionSample(1).y, -0.004F);
    EXPECT_EQ(two.headMotionSample(0), (PokerGuestPoint{0.002F, 0.01F}));
    // Through the pose: at half the gesture's length the clip is at its middle; at the end at its last
    // point, on top of the (then zero) keyframe head.
    EXPECT_NEAR(two.pose(at(2.17 / 2)).head.x, 0.004F, 1e-6F);
    EXPECT_NEAR(two.pose(at(2.17)).head.x, 0.006F, 1e-6F);
    EXPECT_NEAR(two.pose(at(5)).head.y, -0.004F, 1e-6F);

    // Interior segment of 0, 1, 0, 1 at 1.5: tangents (0 - 0) / 2 = 0 and (1 - 1) / 2 = 0 in y, so the
    // plain smooth step; in x (points 0, 1, 2, 3) both tangents are 1: a straight line.
    auto four = gesture(ClubReaction::joy, 1, 1, PokerGuestPose::zero(), {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    EXPECT_FLOAT_EQ(four.headMotionSample(1.5).x, 1.5F);
    EXPECT_FLOAT_EQ(four.headMotionSample(1.5).y, 0.5F);
    // Tells the spline from a smooth step with flat tangents, which would give 1.15625 here; at
    // 1.5 both give the same x.
    EXPECT_FLOAT_EQ(four.headMotionSample(1.25).x, 1.25F);
    // Out of range positions stay on the clip.
    EXPECT_EQ(four.headMotionSample(-2), (PokerGuestPoint{0, 0}));
    EXPECT_EQ(four.headMotionSample(9), (PokerGuestPoint{3, 1}));
    // Converting a NaN to an integer index is undefined, so it has to be caught before a segment
    // is chosen.
    EXPECT_EQ(four.headMotionSample(std::numeric_limits<double>::quiet_NaN()), (PokerGuestPoint{0, 0}));
}

TEST(PokerGuestGesture, InheritedHeadFadesOutWithinAFractionOfASecond) {
    PokerGuestPose initial;
    initial.head = {0.02F, -0.01F};
    // The clip consists of zeros, so whatever the head shows is the inherited part alone. It has
    // to be exactly gone at 0.28 seconds, early in a gesture that lasts 1.78 * 1.1 = 1.958.
    const auto replaced = gesture(ClubReaction::irritation, 1, 1.1, initial, {{0, 0}, {0, 0}});
    EXPECT_EQ(replaced.pose(at(0)).head, initial.head);
    EXPECT_EQ(replaced.pose(at(0.28)).head, (PokerGuestPoint{0, 0}));
    EXPECT_EQ(replaced.pose(at(0.5)).head, (PokerGuestPoint{0, 0}));
    EXPECT_GT(replaced.pose(at(0.1)).head.x, 0);
    EXPECT_LT(replaced.pose(at(0.1)).head.x, 0.02F);
}

TEST(PokerGuestGesture, StartingDrawsPaceDirectionAndClipAndTakesOverTheRunningPose) {
    PokerGuestHeadMotionLibrary library;
    library[ClubReaction::joy] = {{{0.1F, 0.2F}, {0.3F, 0.4F}}, {{0.5F, 0.6F}, {0.7F, 0.8F}}};
    library[ClubReaction::bluff] = {};

    ScriptedRandomSource lowest{{0}};
    // One raw word for the pace, then two choices out of two: the direction, where 1 means -1, and
    // the clip, where 1 means the second. The check on remaining() proves that nothing scripted is
    // left over.
    lowest.scriptBelow(1, 2);
    lowest.scriptBelow(1, 2);
    const auto first = PokerGuestGesture::starting(ClubReaction::joy, at(3), nullptr, library, lowest);
    EXPECT_EQ(lowest.remaining(), 0u);
    EXPECT_EQ(first.start, at(3));
    EXPECT_DOUBLE_EQ(first.pace, 0.9);
    EXPECT_EQ(first.direction, -1);
    EXPECT_EQ(first.initialPose, PokerGuestPose::zero());
    EXPECT_EQ(first.headMotion, library[ClubReaction::joy][1]);
    EXPECT_EQ(first.keyframes, PokerGuestGesture::keyframesFor(ClubReaction::joy, -1));

    // A reaction with no clips, or none in the library, draws no clip.
    ScriptedRandomSource highest{{~std::uint64_t{0}}};
    // Only the direction is scripted after the pace word; with no clips to choose from, no further
    // choice is drawn.
    highest.scriptBelow(0, 2);
    const auto second = PokerGuestGesture::starting(ClubReaction::bluff, at(3.5), &first, library, highest);
    EXPECT_EQ(highest.remaining(), 0u);
    EXPECT_DOUBLE_EQ(second.pace, 1.15);
    EXPECT_EQ(second.direction, 1);
    EXPECT_TRUE(second.headMotion.empty());
    EXPECT_EQ(second.initialPose, first.pose(at(3.5)));
    // Guards the line above: had the first gesture still been at rest, a pose that was not taken
    // over would go unnoticed.
    EXPECT_NE(second.initialPose, PokerGuestPose::zero());
    // The new gesture continues smoothly from where the old one was.
    EXPECT_EQ(second.pose(at(3.5)), first.pose(at(3.5)));
}

TEST(PokerGuestGesture, RandomPaceStaysInsideItsClosedRange) {
    // The lowest word, the middle one and the highest. Scaling can round past the upper limit, so
    // the top of the range needs its own check.
    for (const std::uint64_t word : {std::uint64_t{0}, std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
        ScriptedRandomSource source{{word}};
        const double value = randomInClosedRange(0.9, 1.15, source);
        EXPECT_GE(value, 0.9);
        EXPECT_LE(value, 1.15);
    }
}
