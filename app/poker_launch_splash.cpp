/*
 * Keeps the loading bar moving by a chain of one-shot waits: each redraw computes the offset from
 * the time elapsed and books the next, until Reduce Motion or destruction ends the chain.
 */
#include "poker_launch_splash.h"

#include "reduce_motion.h"

#include <chrono>
#include <cmath>

PokerLaunchSplash::PokerLaunchSplash(QObject* parent)
    : PokerLaunchSplash(Scheduler::shared(), ReduceMotion::shared(), parent) {}

PokerLaunchSplash::PokerLaunchSplash(Scheduler& redrawScheduler, ReduceMotion& motion, QObject* parent)
    : QObject(parent)
    , scheduler(redrawScheduler)
    , reduceMotion(motion)
    , began(redrawScheduler.clock().now()) {
    connect(&reduceMotion, &ReduceMotion::enabledChanged, this, &PokerLaunchSplash::followReduceMotion);
    redraw();
}

PokerLaunchSplash::~PokerLaunchSplash() {
    scheduler.cancel(nextRedraw);
}

bool PokerLaunchSplash::animating() const {
    return !reduceMotion.isEnabled();
}

double PokerLaunchSplash::loadingBarOffset(double elapsedSeconds, bool reduceMotionOn) {
    // With motion allowed, 0 s gives -28 and π / 4.3, about 0.73 s, gives +28.
    return reduceMotionOn ? 0.0 : -28.0 * std::cos(4.3 * elapsedSeconds);
}

void PokerLaunchSplash::redraw() {
    const std::chrono::duration<double> elapsed = scheduler.clock().now() - began;
    const double updated = loadingBarOffset(elapsed.count(), reduceMotion.isEnabled());
    if (updated != offset) {
        offset = updated;
        emit barOffsetChanged();
    }
    if (animating()) {
        nextRedraw = scheduler.after(redrawInterval, this, [this] { redraw(); });
    }
}

void PokerLaunchSplash::followReduceMotion() {
    // Drops the booked redraw first; otherwise switching Reduce Motion on and quickly off again
    // could leave two chains running.
    scheduler.cancel(nextRedraw);
    emit animatingChanged();
    redraw();
}
