// A seated guest's pose, computed for every drawn frame of up to four figures.
#include "poker_guest_gesture.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Fills the gesture by hand, with both keyframes and a head motion clip, so that the pose has each
// of them to work with.
PokerGuestGesture joyWithClip() {
    PokerGuestGesture gesture;
    gesture.pace = 1.07;
    gesture.direction = -1;
    gesture.initialPose = {0.01F, 0.002F, -0.01F, 0.004F, {0.003F, 0.001F}, 0.3F};
    gesture.keyframes = PokerGuestGesture::keyframesFor(ClubReaction::joy, gesture.direction);
    for (int point = 0; point < 48; ++point) {
        // Dividing by 47, the last index, makes t run from 0 to 1 inclusive; the second sine
        // therefore starts at 0 and ends close to 0.
        const float t = static_cast<float>(point) / 47;
        gesture.headMotion.push_back({0.004F * std::sin(6 * t), -0.008F * std::sin(3.14F * t)});
    }
    return gesture;
}

void guestPoseAtAFrame(benchmark::State& state) {
    const PokerGuestGesture gesture = joyWithClip();
    auto instant = gesture.start;
    const auto frame = std::chrono::microseconds(16'667);
    for (auto _ : state) {
        instant += frame;
        // Going back to the start keeps each measured instant between start and end, however many
        // iterations run.
        if (instant > gesture.end()) {
            instant = gesture.start;
        }
        benchmark::DoNotOptimize(gesture.pose(instant));
    }
}
BENCHMARK(guestPoseAtAFrame);

} // namespace
