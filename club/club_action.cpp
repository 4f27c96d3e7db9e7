/*
 * Builds the actions that animate a scene node and the runs that play them. An action keeps only
 * its settings, and begin() makes a fresh run holding the state of one playback, so the same
 * action can be played many times. A timed run turns elapsed seconds into progress from 0 to 1,
 * while groups and sequences pass update() down to the runs of their parts. Custom and sequence
 * runs hold references into their action, so the action has to outlive them. Once update() returns
 * true the caller has to drop the run.
 */
#include "club_action.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A duration of zero (or NaN, hence the negated test) counts as complete, which also avoids
// dividing by zero. Otherwise 0.5 s of 2 s gives 0.25, and a late frame at 2.3 s is held at 1.
double progressOf(double elapsed, double duration) {
    if (!(duration > 0)) {
        return 1;
    }
    return std::clamp(elapsed / duration, 0.0, 1.0);
}

// Does its work on the first update, whatever the elapsed time, and reports the end at once; a
// second update would repeat the work.
class InstantRun : public ClubActionRun {
public:
    explicit InstantRun(std::function<void(const ClubNodeRef&)> instant)
        : work(std::move(instant)) {}
    bool update(const ClubNodeRef& node, double) override {
        work(node);
        return true;
    }

private:
    std::function<void(const ClubNodeRef&)> work;
};

class TimedRun : public ClubActionRun {
public:
    explicit TimedRun(double duration)
        : length(duration) {}
    bool update(const ClubNodeRef& node, double elapsed) override {
        // The start state is read at the first update, not when the run is made, so a run sees the
        // node as it is when its motion really starts.
        if (!started) {
            started = true;
            begin(*node);
        }
        // Applied before the end is reported, so the last frame lands on progress 1 even when it
        // comes late. With a length of zero this is also the first frame.
        apply(*node, progressOf(elapsed, length), std::min(elapsed, length));
        return !(elapsed < length);
    }

protected:
    virtual void begin(ClubSceneNode&) {}
    virtual void apply(ClubSceneNode& node, double progress, double elapsed) = 0;

private:
    double length;
    bool started = false;
};

class TimedAction : public ClubAction {
public:
    // A negative duration becomes 0, so it cannot pull a sequence's offset backwards.
    explicit TimedAction(double duration)
        : length(std::max(duration, 0.0)) {}
    double duration() const override { return length; }

private:
    double length;
};

class WaitAction : public TimedAction {
public:
    using TimedAction::TimedAction;
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : TimedRun {
            using TimedRun::TimedRun;
            void apply(ClubSceneNode&, double, double) override {}
        };
        return std::make_unique<Run>(duration());
    }
};

class MoveAction : public TimedAction {
public:
    MoveAction(ClubVector point, double duration)
        : TimedAction(duration)
        , target(point) {}
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : TimedRun {
            Run(ClubVector point, double duration)
                : TimedRun(duration)
                , target(point) {}
            void begin(ClubSceneNode& node) override { from = node.position; }
            void apply(ClubSceneNode& node, double progress, double) override {
                // Computed from the fixed start point each time, so rounding does not pile up, but
                // position changes made by others during the move are overwritten.
                node.position = from + (target - from) * clubEaseOut(progress);
            }
            ClubVector target;
            ClubVector from;
        };
        return std::make_unique<Run>(target, duration());
    }

private:
    ClubVector target;
};

class FadeAction : public TimedAction {
public:
    FadeAction(double opacity, double duration)
        : TimedAction(duration)
        , target(opacity) {}
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : TimedRun {
            Run(double opacity, double duration)
                : TimedRun(duration)
                , target(opacity) {}
            void begin(ClubSceneNode& node) override { from = node.opacity; }
            void apply(ClubSceneNode& node, double progress, double) override {
                // Linear in progress: from opacity 1 to target 0, a progress of 0.25 gives 0.75.
                node.opacity = from + (target - from) * progress;
            }
            double target;
            double from = 0;
        };
        return std::make_unique<Run>(target, duration());
    }

private:
    double target;
};

class RotateAction : public TimedAction {
public:
    RotateAction(ClubVector turn, double duration)
        : TimedAction(duration)
        , angles(turn) {}
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : TimedRun {
            Run(ClubVector turn, double duration)
                : TimedRun(duration)
                , angles(turn) {}
            void apply(ClubSceneNode& node, double progress, double) override {
                // Adds only the share gained since the last update, so other changes to the angles
                // made meanwhile are kept. Going from progress 0.25 to 0.6 adds 0.35 of the turn,
                // and the shares add up to the whole turn at progress 1.
                node.eulerAngles = node.eulerAngles + angles * (progress - applied);
                applied = progress;
            }
            ClubVector angles;
            double applied = 0;
        };
        return std::make_unique<Run>(angles, duration());
    }

private:
    ClubVector angles;
};

class CustomAction : public TimedAction {
public:
    CustomAction(double duration, Step work)
        : TimedAction(duration)
        , step(std::move(work)) {}
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : TimedRun {
            Run(const Step& work, double duration)
                : TimedRun(duration)
                , step(work) {}
            // The elapsed time is already capped by the base run, so the last call receives
            // exactly the duration.
            void apply(ClubSceneNode& node, double, double elapsed) override { step(node, elapsed); }
            // Not a copy: state kept inside the step function is shared by the runs of this
            // action.
            const Step& step;
        };
        return std::make_unique<Run>(step, duration());
    }

private:
    Step step;
};

class GroupAction : public ClubAction {
public:
    explicit GroupAction(std::vector<Ref> parts)
        : actions(std::move(parts)) {}
    // The parts run side by side, so the longest one sets the length; an empty group lasts 0.
    double duration() const override {
        double longest = 0;
        for (const Ref& action : actions) {
            longest = std::max(longest, action->duration());
        }
        return longest;
    }
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : ClubActionRun {
            // Gives each unfinished part the same elapsed time. With parts of 1 s and 3 s, an
            // update at 1.5 s ends and drops the first and returns false because of the second. An
            // empty group finishes at once.
            bool update(const ClubNodeRef& node, double elapsed) override {
                bool finished = true;
                for (auto& run : runs) {
                    if (run && run->update(node, elapsed)) {
                        // A null entry marks a finished part; without it an instant part would do
                        // its work again on each later frame.
                        run.reset();
                    }
                    finished = finished && !run;
                }
                return finished;
            }
            std::vector<std::unique_ptr<ClubActionRun>> runs;
        };
        auto run = std::make_unique<Run>();
        for (const Ref& action : actions) {
            run->runs.push_back(action->begin());
        }
        return run;
    }

private:
    std::vector<Ref> actions;
};

class SequenceAction : public ClubAction {
public:
    explicit SequenceAction(std::vector<Ref> steps)
        : actions(std::move(steps)) {}
    double duration() const override {
        double total = 0;
        for (const Ref& action : actions) {
            total += action->duration();
        }
        return total;
    }
    std::unique_ptr<ClubActionRun> begin() const override {
        struct Run : ClubActionRun {
            explicit Run(const std::vector<Ref>& steps)
                : actions(steps) {}
            // Loops so that one late frame can finish several steps. For a 1 s wait and a 2 s
            // fade, an update at 1.5 s ends the wait, sets the offset to 1 and starts the fade at
            // 0.5 s.
            bool update(const ClubNodeRef& node, double elapsed) override {
                while (next < actions.size()) {
                    if (!current) {
                        // Made only when its turn comes, after the earlier steps have brought the
                        // node to their end state.
                        current = actions[next]->begin();
                    }
                    if (!current->update(node, elapsed - offset)) {
                        return false;
                    }
                    // Moves on by the planned duration rather than the time really taken, so the
                    // overshoot counts towards the next step and delays do not add up.
                    offset += actions[next]->duration();
                    current.reset();
                    ++next;
                }
                return true;
            }
            const std::vector<Ref>& actions;
            std::unique_ptr<ClubActionRun> current;
            std::size_t next = 0;
            double offset = 0;
        };
        return std::make_unique<Run>(actions);
    }

private:
    std::vector<Ref> actions;
};

// Takes no time, so it adds nothing to a sequence; placed last there, it removes the node in the
// same update that ends the step before it.
class RemoveAction : public ClubAction {
public:
    double duration() const override { return 0; }
    std::unique_ptr<ClubActionRun> begin() const override {
        return std::make_unique<InstantRun>(ClubNodeGroup::removeFromParent);
    }
};

// One coordinate of a cubic Bézier curve from 0 to 1, with the two inner control values given. At
// t = 0.5 the values 0 and 0.58 give 0.3425, and 0 and 1 give 0.5.
double cubicBezier(double t, double first, double second) {
    const double u = 1 - t;
    return 3 * u * u * t * first + 3 * u * t * t * second + t * t * t;
}

} // namespace

ClubAction::Ref ClubAction::wait(double duration) {
    return std::make_shared<WaitAction>(duration);
}

ClubAction::Ref ClubAction::moveTo(ClubVector target, double duration) {
    return std::make_shared<MoveAction>(target, duration);
}

ClubAction::Ref ClubAction::fadeIn(double duration) {
    // Starts from the opacity the node has at the first update, not from 0, so a half-visible node
    // does not jump.
    return std::make_shared<FadeAction>(1.0, duration);
}

ClubAction::Ref ClubAction::fadeOut(double duration) {
    return std::make_shared<FadeAction>(0.0, duration);
}

ClubAction::Ref ClubAction::rotateBy(ClubVector angles, double duration) {
    return std::make_shared<RotateAction>(angles, duration);
}

ClubAction::Ref ClubAction::custom(double duration, Step step) {
    return std::make_shared<CustomAction>(duration, std::move(step));
}

ClubAction::Ref ClubAction::group(std::vector<Ref> actions) {
    return std::make_shared<GroupAction>(std::move(actions));
}

ClubAction::Ref ClubAction::sequence(std::vector<Ref> actions) {
    return std::make_shared<SequenceAction>(std::move(actions));
}

ClubAction::Ref ClubAction::removeFromParent() {
    return std::make_shared<RemoveAction>();
}

// The ends are returned exactly, so a finished move sits on its target without a bisection error;
// NaN gives 0. In between, a progress of 0.3425 gives about 0.5.
double clubEaseOut(double progress) {
    if (!(progress > 0)) {
        return 0;
    }
    if (progress >= 1) {
        return 1;
    }
    const double x = progress;
    // Solve x(t) = x on the curve's x polynomial by bisection (monotonic), then read y(t).
    double low = 0;
    double high = 1;
    // Each pass halves the interval, so 40 passes leave a width of about 1e-12 at a fixed cost.
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        if (cubicBezier(middle, 0.0, 0.58) < x) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return cubicBezier((low + high) / 2, 0.0, 1.0);
}
