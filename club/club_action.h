#pragma once

#include "club_scene_node.h"

#include <functional>
#include <memory>
#include <vector>

class ClubActionRun;

// A motion of one node over time, built from the few steps the club needs: waits, moves, fades, turns,
// custom steps, groups, sequences and removal. An action is a description and can be shared; running it
// makes a ClubActionRun. Durations are in seconds.
class ClubAction {
public:
    using Ref = std::shared_ptr<const ClubAction>;
    // Receives the node and the time since the step began, at most its duration.
    using Step = std::function<void(ClubSceneNode& node, double elapsed)>;

    virtual ~ClubAction() = default;
    virtual double duration() const = 0;
    virtual std::unique_ptr<ClubActionRun> begin() const = 0;

    static Ref wait(double duration);
    // Eases out: quick at first, slowing into the target.
    static Ref moveTo(ClubVector target, double duration);
    static Ref fadeIn(double duration);
    static Ref fadeOut(double duration);
    // Adds the angles (radians) to the node's Euler angles, evenly over the duration.
    static Ref rotateBy(ClubVector angles, double duration);
    static Ref custom(double duration, Step step);
    static Ref group(std::vector<Ref> actions);
    static Ref sequence(std::vector<Ref> actions);
    static Ref removeFromParent();
};

// One running action: brings its node to the state of a moment, given as the seconds since the action
// began; moments only move forward.
class ClubActionRun {
public:
    virtual ~ClubActionRun() = default;
    // True once the action has finished.
    virtual bool update(const ClubNodeRef& node, double elapsed) = 0;
};

// The standard ease-out timing curve, cubic Bézier (0, 0), (0.58, 1): progress 0...1 to eased 0...1.
double clubEaseOut(double progress);
