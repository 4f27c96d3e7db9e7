#pragma once

#include <chrono>

// The monotonic clock every timed flow measures with. The app reads the steady clock; a manual scheduler
// hands out a clock that follows its virtual time, so durations measured in tests are exact.
class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;

    static const Clock& steady();
};

class SteadyClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

// Stands still until told to move; never goes backwards.
class ManualClock final : public Clock {
public:
    TimePoint now() const override { return current; }
    void advance(Duration by);
    void advanceTo(TimePoint to);

private:
    TimePoint current{};
};
