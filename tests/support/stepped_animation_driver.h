#pragma once

#include <QAnimationDriver>
#include <chrono>

// Drives Qt Quick's animations by test time instead of the wall clock, so that no test races a busy
// machine: an animation moves only when a test runs the driver, in frames of 16 ms. main() makes one for
// the whole program before its first window; the threaded render loop then finds a driver in place (it
// says so once) and leaves the animations to this one.
class SteppedAnimationDriver : public QAnimationDriver {
public:
    static constexpr std::chrono::milliseconds frame{16};

    // Installed on the calling (GUI) thread, and shared, for its life.
    SteppedAnimationDriver();
    SteppedAnimationDriver(const SteppedAnimationDriver&) = delete;
    SteppedAnimationDriver& operator=(const SteppedAnimationDriver&) = delete;
    ~SteppedAnimationDriver() override;
    static SteppedAnimationDriver& shared();

    // Moves every running animation on by span, frame by frame, letting queued starts and ends of
    // animations through between frames.
    void run(std::chrono::milliseconds span);
    // Runs until no animation runs; false when one still runs after a minute of animation time.
    bool runToEnd();

    qint64 elapsed() const override;

private:
    qint64 sinceStart = 0;
};
