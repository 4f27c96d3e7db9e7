/*
 * Interpolates two poses field by field with one shared eased step, so the whole figure moves in
 * phase.
 */
#include "poker_guest_pose.h"

namespace {

float clampedAmount(float amount) {
    // Written as a negation because NaN fails every ordered comparison and so also lands on 0.
    if (!(amount > 0)) {
        return 0;
    }
    return amount < 1 ? amount : 1;
}

float mix(float from, float to, float step) {
    return from + step * (to - from);
}

} // namespace

PokerGuestPose PokerGuestPose::blend(const PokerGuestPose& from, const PokerGuestPose& to, float amount) {
    const float t = clampedAmount(amount);
    // At t = 0.25 the step is about 0.104, at 0.5 it is 0.5.
    const float step = t * t * t * (t * (6 * t - 15) + 10);
    return {mix(from.sway, to.sway, step),
            mix(from.lift, to.lift, step),
            mix(from.tilt, to.tilt, step),
            mix(from.lean, to.lean, step),
            {mix(from.head.x, to.head.x, step), mix(from.head.y, to.head.y, step)},
            mix(from.expression, to.expression, step)};
}
