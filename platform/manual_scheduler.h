#pragma once

#include "scheduler.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

// Virtual time for tests. Nothing runs until time is advanced; advance() then runs every wait that falls
// due, earliest first (equal times in the order they were scheduled), with the clock set to each wait's
// due time while it runs. Waits scheduled by those callbacks run in the same advance when they fall
// within it.
class ManualScheduler : public Scheduler {
public:
    const Clock& clock() const override { return virtualClock; }
    Clock::TimePoint now() const { return virtualClock.now(); }

    void advance(Duration by);
    // Runs what is due now (waits of zero delay) without moving time.
    void runDue() { advance(Duration::zero()); }
    // Moves time to the next wait and runs it with everything due at the same moment; false when idle.
    bool runNext();

    std::size_t pendingCount() const { return waits.size(); }
    // Time from now until the next wait is due, none when nothing waits.
    std::optional<Duration> nextDueIn() const;

protected:
    void scheduleWait(std::uint64_t id, Duration delay, std::function<void()> work) override;
    void cancelWait(std::uint64_t id) override;
    bool isWaitPending(std::uint64_t id) const override;

private:
    using Order = std::pair<Clock::TimePoint, std::uint64_t>;

    bool runFirstDueBy(Clock::TimePoint limit);

    ManualClock virtualClock;
    std::map<Order, std::function<void()>> waits;
    std::unordered_map<std::uint64_t, Clock::TimePoint> dueTimes;
};
