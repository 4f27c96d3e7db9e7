#pragma once

#include "scheduler.h"

#include <functional>
#include <memory>

// Work that runs in steps separated by waits and can be started over: a restart cancels every pending
// wait of the old run, so nothing of it happens any more, and begins a new run. A run begins on the
// scheduler (a zero wait), after the change that caused it, never inside restart() itself.
class RestartableTask {
    struct State;

public:
    // Handed to the work; schedules the next step of the same run. Once the run is stale (restarted,
    // stopped or the task destroyed) it schedules nothing and its pending steps never run.
    class Run {
    public:
        bool isCurrent() const;
        void after(Scheduler::Duration delay, std::function<void()> step) const;
        const Clock& clock() const;

    private:
        friend class RestartableTask;
        Run(std::weak_ptr<State> owner, std::uint64_t value)
            : state(std::move(owner))
            , generation(value) {}
        std::weak_ptr<State> state;
        std::uint64_t generation = 0;
    };

    using Work = std::function<void(const Run&)>;

    RestartableTask(Scheduler& scheduler, Work work);
    RestartableTask(const RestartableTask&) = delete;
    RestartableTask& operator=(const RestartableTask&) = delete;
    ~RestartableTask();

    void restart();
    void stop();
    bool isRunning() const;

private:
    std::shared_ptr<State> state;
};
