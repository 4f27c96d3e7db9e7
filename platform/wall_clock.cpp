/*
 * Converts between system-clock time points and QDateTime by way of milliseconds since the epoch,
 * for the real and the hand-set clock alike.
 */
#include "wall_clock.h"

namespace {

WallClock::TimePoint timePoint(const QDateTime& dateTime) {
    return WallClock::TimePoint{std::chrono::milliseconds{dateTime.toMSecsSinceEpoch()}};
}

} // namespace

QDateTime WallClock::nowDateTime() const {
    // The cast cuts off finer ticks: 1.9 ms after the epoch becomes 1.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(milliseconds.count(), Qt::UTC);
}

const WallClock& WallClock::system() {
    static const SystemWallClock clock;
    return clock;
}

ManualWallClock::ManualWallClock(const QDateTime& start)
    : current(timePoint(start)) {}

void ManualWallClock::set(const QDateTime& to) {
    current = timePoint(to);
}
