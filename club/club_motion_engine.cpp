/*
 * Keeps a list of started actions and steps them to the clock's time, dropping a run once its
 * update returns true. A step may start further actions, so advance works on a list moved out of
 * the member.
 */
#include "club_motion_engine.h"

#include <algorithm>
#include <chrono>

void ClubMotionEngine::run(const ClubNodeRef& node, ClubAction::Ref action) {
    // begin() must come before the action is moved into the list.
    auto run = action->begin();
    runs.push_back(Running{node, std::move(action), std::move(run), clock.now()});
}

void ClubMotionEngine::removeAllActions(const std::vector<ClubNodeRef>& nodes) {
    std::unordered_set<const ClubSceneNode*> dropped;
    for (const ClubNodeRef& node : nodes) {
        dropped.insert(node.get());
    }
    std::erase_if(runs, [&dropped](const Running& running) { return dropped.contains(running.node.get()); });
}

bool ClubMotionEngine::advance() {
    if (runs.empty()) {
        return false;
    }
    const Clock::TimePoint now = clock.now();
    // Runs started by a step land at the end and wait for the next advance.
    auto current = std::move(runs);
    runs.clear();
    std::erase_if(current, [now](Running& running) {
        // Counted from the start, not from the last advance, so a late frame loses no time.
        const std::chrono::duration<double> elapsed = now - running.start;
        return running.run->update(running.node, elapsed.count());
    });
    current.insert(current.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    runs = std::move(current);
    return true;
}
