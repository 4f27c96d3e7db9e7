#pragma once

#include "manual_scheduler.h"

// A manual scheduler installed as Scheduler::shared() while it lives, for objects that QML creates.
class SharedManualScheduler : public ManualScheduler {
public:
    SharedManualScheduler() { Scheduler::setShared(this); }
    SharedManualScheduler(const SharedManualScheduler&) = delete;
    SharedManualScheduler& operator=(const SharedManualScheduler&) = delete;
    ~SharedManualScheduler() override { Scheduler::setShared(nullptr); }
};
