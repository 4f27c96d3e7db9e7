/*
 * Supplies the shared steady clock and moves the manual clock, ignoring steps backwards.
 */
#include "clock.h"

#include <algorithm>

const Clock& Clock::steady() {
    static const SteadyClock clock;
    return clock;
}

void ManualClock::advance(Duration by) {
    current += std::max(by, Duration::zero());
}

void ManualClock::advanceTo(TimePoint to) {
    current = std::max(current, to);
}
