/*
 * Computes a guest's pose at any instant from a gesture's start, pace, keyframes and head clip.
 * The starting function makes all random choices once, so pose is a pure function of time and can
 * be asked at any frame rate. The body follows the keyframes, while the head, when there is a
 * clip, is the sum of the clip and the fading offset taken over from the previous gesture.
 */
#include "poker_guest_gesture.h"

#include <algorithm>
#include <cmath>

namespace {

using Keyframe = PokerGuestGesture::Keyframe;

// One row of the keyframe table; sway and tilt are given for direction +1.
struct KeyframeRow {
    double time;
    float sway;
    float lift;
    float tilt;
    float lean;
    float expression;
};

template <std::size_t count>
std::vector<Keyframe> keyframesFrom(const KeyframeRow (&rows)[count], float direction) {
    // The row count comes from the array type. Only sway and tilt are mirrored: with direction -1
    // the first calm row has sway -0.014 but keeps lift 0.005. The head stays zero here, as pose
    // adds it from the clip.
    std::vector<Keyframe> keyframes;
    keyframes.reserve(count);
    for (const KeyframeRow& row : rows) {
        keyframes.push_back(
            {row.time, {row.sway * direction, row.lift, row.tilt * direction, row.lean, {}, row.expression}});
    }
    return keyframes;
}

// In each table the times must start above 0 and rise strictly, because keyframePose divides by
// their differences. The last row is all zero, so the figure ends at rest.
constexpr KeyframeRow calmRows[] = {
    {0.92, 0.014F, 0.005F, 0.02F, 0, 0},
    {1.73, 0.011F, 0.003F, 0.016F, 0, 0},
    {2.91, 0, 0, 0, 0, 0},
};
constexpr KeyframeRow joyRows[] = {
    {0.38, 0, 0.012F, 0.016F, 0.008F, 0.75F},
    {0.79, 0.008F, -0.016F, -0.021F, 0.014F, 0.88F},
    {1.35, 0, 0.004F, -0.01F, 0, 0.42F},
    {2.17, 0, 0, 0, 0, 0},
};
// The first two rows share one pose, which holds the figure still from 0.76 to 1.31 seconds.
constexpr KeyframeRow sadnessRows[] = {
    {0.76, -0.006F, -0.024F, -0.028F, -0.018F, -0.54F},
    {1.31, -0.006F, -0.024F, -0.028F, -0.018F, -0.54F},
    {2.5, 0, 0, 0, 0, 0},
};
constexpr KeyframeRow irritationRows[] = {
    {0.47, 0.013F, 0, 0.032F, -0.014F, -0.75F},
    {0.96, 0.01F, -0.003F, 0.022F, 0, -0.44F},
    {1.78, 0, 0, 0, 0, 0},
};
constexpr KeyframeRow bluffRows[] = {
    {0.51, 0.009F, 0.013F, 0.018F, -0.017F, 0.46F},
    {1.16, 0.012F, 0.009F, 0.022F, -0.01F, 0.25F},
    {2.05, 0, 0, 0, 0, 0},
};
constexpr KeyframeRow attentionRows[] = {
    {0.65, 0.008F, -0.009F, -0.022F, 0.029F, -0.26F},
    {1.16, 0.008F, -0.009F, -0.022F, 0.029F, -0.26F},
    {2.15, 0, 0, 0, 0, 0},
};

double clampedUnit(double value) {
    // The negated test also catches NaN, which pose would get from 0 / 0 for a gesture without
    // keyframes at its very start.
    if (!(value > 0)) {
        return 0;
    }
    return std::min(value, 1.0);
}

// Cubic Hermite curve: f = 0 gives p0 and f = 1 gives p1, with m0 and m1 as the slopes there. At f
// = 0.5 the weights along, out and in are 0.5, 0.125 and -0.125.
PokerGuestPoint hermite(PokerGuestPoint p0, PokerGuestPoint p1, PokerGuestPoint m0, PokerGuestPoint m1,
                        float f) {
    const float f2 = f * f;
    const float f3 = f2 * f;
    const float along = 3 * f2 - 2 * f3;
    const float out = f3 - 2 * f2 + f;
    const float in = f3 - f2;
    return {p0.x + (p1.x - p0.x) * along + m0.x * out + m1.x * in,
            p0.y + (p1.y - p0.y) * along + m0.y * out + m1.y * in};
}

PokerGuestPoint halfDifference(PokerGuestPoint to, PokerGuestPoint from) {
    return {(to.x - from.x) / 2, (to.y - from.y) / 2};
}

} // namespace

std::vector<Keyframe> PokerGuestGesture::keyframesFor(ClubReaction reaction, float direction) {
    switch (reaction) {
    case ClubReaction::calm:
        return keyframesFrom(calmRows, direction);
    case ClubReaction::joy:
        return keyframesFrom(joyRows, direction);
    case ClubReaction::sadness:
        return keyframesFrom(sadnessRows, direction);
    case ClubReaction::irritation:
        return keyframesFrom(irritationRows, direction);
    case ClubReaction::bluff:
        return keyframesFrom(bluffRows, direction);
    case ClubReaction::attention:
        return keyframesFrom(attentionRows, direction);
    }
    return keyframesFrom(calmRows, direction);
}

PokerGuestGesture PokerGuestGesture::starting(ClubReaction reaction, Instant now,
                                              const PokerGuestGesture* running,
                                              const PokerGuestHeadMotionLibrary& library,
                                              RandomSource& source) {
    PokerGuestGesture gesture;
    gesture.start = now;
    // Taking the pose at now, head included, lets the new gesture begin without a jump.
    gesture.initialPose = running ? running->pose(now) : PokerGuestPose::zero();
    gesture.pace = randomInClosedRange(0.9, 1.15, source);
    gesture.direction = randomBelow(2, source) == 0 ? 1.0F : -1.0F;
    // The third draw is made only when the reaction has clips, so the number of words taken from
    // the source depends on the library. The chosen clip is copied into the gesture.
    if (const auto clips = library.find(reaction); clips != library.end() && !clips->second.empty()) {
        const auto count = static_cast<std::int64_t>(clips->second.size());
        gesture.headMotion = clips->second[static_cast<std::size_t>(randomBelow(count, source))];
    }
    gesture.keyframes = keyframesFor(reaction, gesture.direction);
    return gesture;
}

PokerGuestPose PokerGuestGesture::keyframePose(double gestureTime) const {
    double previousTime = 0;
    PokerGuestPose previousPose = initialPose;
    for (const Keyframe& keyframe : keyframes) {
        if (gestureTime <= keyframe.time) {
            // The share of the way from the previous keyframe, or from the initial pose before the
            // first. For calm at 1.325 the neighbours are 0.92 and 1.73, so the amount is 0.405 /
            // 0.81 = 0.5.
            const double amount = (gestureTime - previousTime) / (keyframe.time - previousTime);
            return PokerGuestPose::blend(previousPose, keyframe.pose, static_cast<float>(amount));
        }
        previousTime = keyframe.time;
        previousPose = keyframe.pose;
    }
    return PokerGuestPose::zero();
}

PokerGuestPoint PokerGuestGesture::headMotionSample(double position) const {
    const std::size_t count = headMotion.size();
    if (count < 2) {
        return count == 1 ? headMotion.front() : PokerGuestPoint{};
    }
    const double last = static_cast<double>(count - 1);
    const double u = position > 0 ? std::min(position, last) : 0;
    // The cap keeps i + 1 inside the clip: with 5 points, position 4 gives i = 3 and f = 1, and
    // position 2.25 gives i = 2 and f = 0.25.
    const std::size_t i = std::min(count - 2, static_cast<std::size_t>(u));
    const auto f = static_cast<float>(u - static_cast<double>(i));
    // Inner points take half the difference of their neighbours as slope; the first and last
    // points take zero, so the head eases in and out.
    const PokerGuestPoint m0 =
        i > 0 ? halfDifference(headMotion[i + 1], headMotion[i - 1]) : PokerGuestPoint{};
    const PokerGuestPoint m1 =
        i + 1 < count - 1 ? halfDifference(headMotion[i + 2], headMotion[i]) : PokerGuestPoint{};
    return hermite(headMotion[i], headMotion[i + 1], m0, m1, f);
}

PokerGuestPose PokerGuestGesture::pose(Instant instant) const {
    const double elapsed = std::chrono::duration<double>(instant - start).count();
    // Real time becomes gesture time here: at pace 1.15 the 2.17 seconds of joy take about 2.5
    // real seconds.
    PokerGuestPose base = keyframePose(elapsed / pace);
    if (headMotion.empty()) {
        return base;
    }
    // The inherited head offset has its own fade, which reaches zero at 0.28 real seconds whatever
    // the pace.
    const PokerGuestPoint inherited =
        PokerGuestPose::blend(initialPose, PokerGuestPose::zero(), static_cast<float>(elapsed / 0.28)).head;
    // Spreads the clip over the whole gesture, however many points it has.
    const double progress = clampedUnit(elapsed / (pace * lastKeyframeTime()));
    const PokerGuestPoint sample = headMotionSample(static_cast<double>(headMotion.size() - 1) * progress);
    base.head = {inherited.x + sample.x, inherited.y + sample.y * direction};
    return base;
}

PokerGuestGesture::Instant PokerGuestGesture::end() const {
    return start + std::chrono::duration_cast<Instant::duration>(std::chrono::duration<double>(duration()));
}

double randomInClosedRange(double low, double high, RandomSource& source) {
    constexpr double largest = 9007199254740991.0; // 2^53 - 1
    // Dividing by 2^53 - 1 instead of 2^53 makes high itself reachable. A unit of 0.5 between 20
    // and 44 gives 32.
    const double unit = static_cast<double>(source.nextWord() >> 11) / largest;
    return low + (high - low) * unit;
}
