#pragma once

#include <QDateTime>
#include <chrono>

// Calendar time (dates written into records, the day of the daily grant). Kept apart from the monotonic
// Clock so that tests can set the date without disturbing timed flows.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint now() const = 0;

    // The same instant in UTC, whole milliseconds.
    QDateTime nowDateTime() const;

    static const WallClock& system();
};

class SystemWallClock final : public WallClock {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(TimePoint start = {})
        : current(start) {}
    explicit ManualWallClock(const QDateTime& start);

    TimePoint now() const override { return current; }
    void set(TimePoint to) { current = to; }
    void set(const QDateTime& to);
    void advance(std::chrono::system_clock::duration by) { current += by; }

private:
    TimePoint current;
};
