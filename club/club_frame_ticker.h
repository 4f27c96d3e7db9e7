#pragma once

#include "scheduler.h"

#include <functional>

// The club's frame clock while something moves: calls its frame work at most 30 times a second (or the rate
// given), until the work says it is done. Every ticker of a rate ticks on one grid of the clock, so that
// things moving at once share their frames.
class ClubFrameTicker {
public:
    static constexpr int framesPerSecond = 30;
    // The work of one frame; false when no more frames are needed.
    using Frame = std::function<bool()>;

    ClubFrameTicker(Scheduler& frameScheduler, Frame work, int rate = framesPerSecond);
    ClubFrameTicker(const ClubFrameTicker&) = delete;
    ClubFrameTicker& operator=(const ClubFrameTicker&) = delete;
    ~ClubFrameTicker();

    // Starts ticking unless it already does.
    void start();
    void stop();
    bool isRunning() const { return pending.isValid(); }
    // Takes effect from the next frame.
    void setRate(int framesEachSecond) { rate = framesEachSecond; }

private:
    void scheduleNext();

    Scheduler& scheduler;
    Frame frame;
    int rate;
    Scheduler::Wait pending;
};
