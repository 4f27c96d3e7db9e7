#pragma once

#include "club_reaction.h"
#include "poker_guest_pose.h"
#include "random_source.h"

#include <chrono>
#include <map>
#include <vector>

// Recorded head clips by reaction; every clip has at least two points.
using PokerGuestHeadMotionLibrary = std::map<ClubReaction, std::vector<std::vector<PokerGuestPoint>>>;

// One short movement of a seated guest: keyframed poses after a reaction, taking over from the pose
// the figure had when it began, plus an optional recorded head clip. Plain arithmetic on the monotonic
// clock; a pose costs a walk over at most four keyframes and allocates nothing.
struct PokerGuestGesture {
    using Instant = std::chrono::steady_clock::time_point;

    struct Keyframe {
        double time = 0; // seconds of gesture time
        PokerGuestPose pose;

        friend bool operator==(const Keyframe&, const Keyframe&) = default;
    };

    Instant start{};
    PokerGuestPose initialPose;
    double pace = 1; // real seconds per second of gesture time
    std::vector<Keyframe> keyframes;
    std::vector<PokerGuestPoint> headMotion;
    float direction = 1; // +1 or -1: mirrors sway, tilt and the head clip's second coordinate

    // The fixed keyframes of a reaction; the last one is always the zero pose.
    static std::vector<Keyframe> keyframesFor(ClubReaction reaction, float direction);

    // A new gesture for the reaction at now, starting from the running gesture's pose (the zero pose
    // without one). Draws the pace, the direction and a head clip of the reaction, in that order.
    static PokerGuestGesture starting(ClubReaction reaction, Instant now, const PokerGuestGesture* running,
                                      const PokerGuestHeadMotionLibrary& library, RandomSource& source);

    PokerGuestPose pose(Instant instant) const;
    PokerGuestPose keyframePose(double gestureTime) const;
    // A Catmull-Rom sample of the head clip at a position from 0 to its point count - 1.
    PokerGuestPoint headMotionSample(double position) const;

    double lastKeyframeTime() const { return keyframes.empty() ? 0 : keyframes.back().time; }
    // The real time the gesture lasts, and the instant it ends.
    double duration() const { return lastKeyframeTime() * pace; }
    Instant end() const;
};

// A uniform double from low to high, both included, from 53 random bits of one word.
double randomInClosedRange(double low, double high, RandomSource& source);
