#pragma once

#include "restartable_task.h"

#include <optional>
#include <utility>

// A task keyed by a value: setKey() with a new value (or the first value) cancels the old run and starts
// the work again; the same value again changes nothing. stop() ends it (when its owner goes away); the
// next setKey() then starts anew whatever the value.
template <typename Key>
class KeyedTask {
public:
    using Run = RestartableTask::Run;

    KeyedTask(Scheduler& scheduler, RestartableTask::Work work)
        : task(scheduler, std::move(work)) {}

    void setKey(const Key& value) {
        if (key && *key == value) {
            return;
        }
        key = value;
        task.restart();
    }

    void stop() {
        key.reset();
        task.stop();
    }

    const std::optional<Key>& currentKey() const { return key; }
    bool isRunning() const { return task.isRunning(); }

private:
    RestartableTask task;
    std::optional<Key> key;
};
