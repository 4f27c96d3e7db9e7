/*
 * Runs waits by due time on a virtual clock. waits holds the work sorted by due time and id,
 * dueTimes finds the due time for an id, and both must change together. advance and runNext repeat
 * runFirstDueBy until nothing is due by their limit.
 */
#include "manual_scheduler.h"

void ManualScheduler::advance(Duration by) {
    const auto limit = now() + std::max(by, Duration::zero());
    while (runFirstDueBy(limit)) {
    }
    // With one wait at 4 ms, advancing by 10 ms leaves the clock at 4 ms until this line moves it
    // to 10.
    virtualClock.advanceTo(limit);
}

bool ManualScheduler::runNext() {
    if (waits.empty()) {
        return false;
    }
    const auto due = waits.begin()->first.first;
    while (runFirstDueBy(due)) {
    }
    return true;
}

std::optional<Scheduler::Duration> ManualScheduler::nextDueIn() const {
    if (waits.empty()) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<Duration>(waits.begin()->first.first - now());
}

void ManualScheduler::scheduleWait(std::uint64_t id, Duration delay, std::function<void()> work) {
    const auto due = now() + delay;
    waits.emplace(Order{due, id}, std::move(work));
    dueTimes.emplace(id, due);
}

void ManualScheduler::cancelWait(std::uint64_t id) {
    const auto found = dueTimes.find(id);
    if (found == dueTimes.end()) {
        return;
    }
    waits.erase(Order{found->second, id});
    dueTimes.erase(found);
}

bool ManualScheduler::isWaitPending(std::uint64_t id) const {
    return dueTimes.contains(id);
}

bool ManualScheduler::runFirstDueBy(Clock::TimePoint limit) {
    if (waits.empty() || waits.begin()->first.first > limit) {
        return false;
    }
    // Taken out before it runs, so the work can schedule or cancel waits without touching its own
    // entry.
    auto first = waits.extract(waits.begin());
    dueTimes.erase(first.key().second);
    virtualClock.advanceTo(first.key().first);
    first.mapped()();
    return true;
}
