#include "club_frame_ticker.h"

#include <chrono>

ClubFrameTicker::ClubFrameTicker(Scheduler& frameScheduler, Frame work)
    : scheduler(frameScheduler)
    , frame(std::move(work)) {}

ClubFrameTicker::~ClubFrameTicker() {
    stop();
}

void ClubFrameTicker::start() {
    if (isRunning()) {
        return;
    }
    origin = scheduler.clock().now();
    frames = 0;
    scheduleNext();
}

void ClubFrameTicker::stop() {
    scheduler.cancel(pending);
    pending = {};
}

void ClubFrameTicker::scheduleNext() {
    ++frames;
    const auto due = origin + std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(
                                  static_cast<double>(frames) / framesPerSecond));
    const auto delay = std::chrono::ceil<Scheduler::Duration>(due - scheduler.clock().now());
    pending = scheduler.after(delay, [this] {
        pending = {};
        if (frame()) {
            scheduleNext();
        }
    });
}
