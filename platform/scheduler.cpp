/*
 * Hands out single-shot waits: the public calls number and normalise each wait, then pass it to
 * the virtual functions of the concrete scheduler.
 */
#include "scheduler.h"

#include "qt_scheduler.h"

#include <QObject>
#include <QPointer>
#include <algorithm>

namespace {

Scheduler* installedScheduler = nullptr;

} // namespace

Scheduler::Wait Scheduler::after(Duration delay, std::function<void()> work) {
    // Counting up before use makes the first id 1, so 0 stays free to mean an invalid Wait.
    const auto id = ++lastID;
    scheduleWait(id, std::max(delay, Duration::zero()), std::move(work));
    return Wait{id};
}

Scheduler::Wait Scheduler::after(Duration delay, const QObject* context, std::function<void()> work) {
    QPointer<const QObject> guard{context};
    // The context is checked when the wait comes due; until then the wait stays pending even if
    // the context is gone.
    return after(delay, [guard, work = std::move(work)] {
        if (guard) {
            work();
        }
    });
}

void Scheduler::cancel(Wait wait) {
    if (wait.isValid()) {
        cancelWait(wait.id);
    }
}

bool Scheduler::isPending(Wait wait) const {
    return wait.isValid() && isWaitPending(wait.id);
}

Scheduler& Scheduler::shared() {
    if (installedScheduler != nullptr) {
        return *installedScheduler;
    }
    // Never destroyed: waits may still be pending when the application object goes.
    static auto* application = new QtScheduler;
    return *application;
}

void Scheduler::setShared(Scheduler* scheduler) {
    installedScheduler = scheduler;
}
