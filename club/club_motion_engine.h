#pragma once

#include "clock.h"
#include "club_action.h"

#include <unordered_set>
#include <vector>

// Runs the actions of the 3D club's nodes on a clock. An action starts when it is run and advances to the
// clock's time on every advance(), so what a node shows at a moment depends only on the clock; tests move
// a manual clock and read the nodes without rendering.
class ClubMotionEngine {
public:
    explicit ClubMotionEngine(const Clock& engineClock)
        : clock(engineClock) {}

    void run(const ClubNodeRef& node, ClubAction::Ref action);
    // Drops the nodes' actions where they stand.
    void removeAllActions(const std::vector<ClubNodeRef>& nodes);

    // Brings every running action to the clock's time; true when any action ran.
    bool advance();
    bool isIdle() const { return runs.empty(); }
    std::size_t runningCount() const { return runs.size(); }

private:
    struct Running {
        ClubNodeRef node;
        ClubAction::Ref action;
        std::unique_ptr<ClubActionRun> run;
        Clock::TimePoint start;
    };

    const Clock& clock;
    std::vector<Running> runs;
};
