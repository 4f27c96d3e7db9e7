/*
 * Takes the splash through two timed steps, hiding and then removing, which share one pending
 * wait, so cancelling stops whichever step is next.
 */
#include "poker_startup.h"

#include "reduce_motion.h"

PokerStartup::PokerStartup(QObject* parent)
    : PokerStartup(Scheduler::shared(), ReduceMotion::shared(), parent) {}

PokerStartup::PokerStartup(Scheduler& taskScheduler, ReduceMotion& motion, QObject* parent)
    : QObject(parent)
    , scheduler(taskScheduler)
    , reduceMotion(motion) {}

PokerStartup::~PokerStartup() {
    cancel();
}

void PokerStartup::start() {
    // A repeated call neither restarts a running wait nor books a second; after a cancel before
    // hiding, the full wait begins anew.
    if (!splashShown || scheduler.isPending(pending)) {
        return;
    }
    const auto wait = reduceMotion.isEnabled() ? reducedSplashWait : splashWait;
    pending = scheduler.after(wait, this, [this] { hideSplash(); });
}

void PokerStartup::cancel() {
    scheduler.cancel(pending);
}

void PokerStartup::hideSplash() {
    // Set before the signal, because fadeMilliseconds is also announced by showSplashChanged.
    fade = reduceMotion.isEnabled() ? Scheduler::Duration::zero() : fadeDuration;
    splashShown = false;
    emit showSplashChanged();
    if (fade == Scheduler::Duration::zero()) {
        removeSplash();
        return;
    }
    pending = scheduler.after(fade, this, [this] { removeSplash(); });
}

void PokerStartup::removeSplash() {
    splashOnScreen = false;
    emit splashPresentChanged();
}
