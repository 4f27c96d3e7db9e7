/*
 * Runs work that can be restarted or stopped, its later steps chained through Run::after. The task
 * owns the State, while a Run refers to it weakly and remembers its generation. restart and stop
 * cancel pending waits and raise the generation, so steps of an older run do nothing.
 */
#include "restartable_task.h"

#include <algorithm>
#include <vector>

struct RestartableTask::State {
    State(Scheduler& owner, Work body)
        : scheduler(owner)
        , work(std::move(body)) {}

    Scheduler& scheduler;
    Work work;
    std::uint64_t generation = 0;
    bool running = false;
    std::vector<Scheduler::Wait> pending;

    void cancelPending() {
        for (const auto wait : pending) {
            scheduler.cancel(wait);
        }
        pending.clear();
    }

    void forget(Scheduler::Wait wait) { std::erase(pending, wait); }
};

bool RestartableTask::Run::isCurrent() const {
    const auto owner = state.lock();
    return owner && owner->running && owner->generation == generation;
}

void RestartableTask::Run::after(Scheduler::Duration delay, std::function<void()> step) const {
    const auto owner = state.lock();
    if (!owner || !isCurrent()) {
        return;
    }
    // The handle exists only once the scheduler's after returns, so the callback reads it through
    // this shared pointer.
    auto wait = std::make_shared<Scheduler::Wait>();
    *wait = owner->scheduler.after(delay, [run = *this, wait, step = std::move(step)] {
        if (const auto current = run.state.lock()) {
            // Dropped as the wait fires, so a long chain of steps does not pile up finished
            // handles.
            current->forget(*wait);
        }
        if (run.isCurrent()) {
            step();
        }
    });
    owner->pending.push_back(*wait);
}

const Clock& RestartableTask::Run::clock() const {
    const auto owner = state.lock();
    return owner ? owner->scheduler.clock() : Clock::steady();
}

RestartableTask::RestartableTask(Scheduler& scheduler, Work work)
    : state(std::make_shared<State>(scheduler, std::move(work))) {}

RestartableTask::~RestartableTask() {
    stop();
}

void RestartableTask::restart() {
    state->cancelPending();
    // After two restarts the generation is 2, and a run holding 1 is no longer current.
    ++state->generation;
    state->running = true;
    const Run run{state, state->generation};
    run.after(Scheduler::Duration::zero(), [run, weak = std::weak_ptr<State>(state)] {
        if (const auto owner = weak.lock()) {
            // Each run calls a fresh copy, so state changed inside the callable does not carry
            // over to the next run.
            auto work = owner->work;
            work(run);
        }
    });
}

void RestartableTask::stop() {
    state->cancelPending();
    ++state->generation;
    state->running = false;
}

// Stays true after the last step has run; only stop() clears it.
bool RestartableTask::isRunning() const {
    return state->running;
}
