/*
 * Gives each wait its own QTimer, found by id until it fires or is cancelled. The timers are
 * children of the scheduler, so those left over are deleted with it and their work does not run.
 */
#include "qt_scheduler.h"

#include <QTimer>
#include <algorithm>
#include <limits>

QtScheduler::QtScheduler(QObject* parent)
    : QObject(parent) {}

QtScheduler::~QtScheduler() = default;

void QtScheduler::scheduleWait(std::uint64_t id, Duration delay, std::function<void()> work) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // A delay beyond the largest int is cut to it.
    timer->setInterval(std::min(delay, Duration{std::numeric_limits<int>::max()}));
    connect(timer, &QTimer::timeout, this, [this, id, timer, work = std::move(work)] {
        // Removed before the work runs, so the work sees this wait as done; deleteLater keeps the
        // emitting timer alive meanwhile.
        timers.erase(id);
        timer->deleteLater();
        work();
    });
    timers.emplace(id, timer);
    timer->start();
}

void QtScheduler::cancelWait(std::uint64_t id) {
    const auto found = timers.find(id);
    if (found == timers.end()) {
        return;
    }
    found->second->stop();
    found->second->deleteLater();
    timers.erase(found);
}

bool QtScheduler::isWaitPending(std::uint64_t id) const {
    return timers.contains(id);
}
