/*
 * Runs frame work on a time grid by scheduling one wait at a time; each frame that returns true
 * schedules the next.
 */
#include "club_frame_ticker.h"

#include <chrono>

ClubFrameTicker::ClubFrameTicker(Scheduler& frameScheduler, Frame work, int framesEachSecond)
    : scheduler(frameScheduler)
    , frame(std::move(work))
    , rate(framesEachSecond) {}

ClubFrameTicker::~ClubFrameTicker() {
    // The waiting callback holds this object's address, so it has to be cancelled first.
    stop();
}

void ClubFrameTicker::start() {
    if (isRunning()) {
        return;
    }
    scheduleNext();
}

void ClubFrameTicker::stop() {
    scheduler.cancel(pending);
    pending = {};
}

void ClubFrameTicker::scheduleNext() {
    // The next line of the grid after now, counted from the clock's epoch.
    const auto now = scheduler.clock().now();
    const auto line =
        std::chrono::duration_cast<Clock::Duration>(std::chrono::nanoseconds(1'000'000'000 / rate));
    const auto due = Clock::TimePoint((now.time_since_epoch() / line + 1) * line);
    // Rounded up so the wait does not end before the line and tick it twice.
    const auto delay = std::chrono::ceil<Scheduler::Duration>(due - now);
    pending = scheduler.after(delay, [this] {
        pending = {};
        if (frame()) {
            scheduleNext();
        }
    });
}
