#pragma once

#include "scheduler.h"

#include <functional>

// The 3D club's frame clock while something moves: calls its frame work at most 30 times a second, on
// a fixed grid of 1/30 s from the start, until the work says it is done.
class ClubFrameTicker {
public:
    static constexpr int framesPerSecond = 30;
    // The work of one frame; false when no more frames are needed.
    using Frame = std::function<bool()>;

    ClubFrameTicker(Scheduler& frameScheduler, Frame work);
    ClubFrameTicker(const ClubFrameTicker&) = delete;
    ClubFrameTicker& operator=(const ClubFrameTicker&) = delete;
    ~ClubFrameTicker();

    // Starts ticking unless it already does.
    void start();
    void stop();
    bool isRunning() const { return pending.isValid(); }

private:
    void scheduleNext();

    Scheduler& scheduler;
    Frame frame;
    Scheduler::Wait pending;
    Clock::TimePoint origin;
    long long frames = 0;
};
