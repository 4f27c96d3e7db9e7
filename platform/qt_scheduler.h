#pragma once

#include "scheduler.h"

#include <QObject>
#include <unordered_map>

class QTimer;

// Waits as precise single-shot QTimers of the thread that made the scheduler (the main thread).
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT

public:
    explicit QtScheduler(QObject* parent = nullptr);
    ~QtScheduler() override;

    const Clock& clock() const override { return Clock::steady(); }

protected:
    void scheduleWait(std::uint64_t id, Duration delay, std::function<void()> work) override;
    void cancelWait(std::uint64_t id) override;
    bool isWaitPending(std::uint64_t id) const override;

private:
    std::unordered_map<std::uint64_t, QTimer*> timers;
};
