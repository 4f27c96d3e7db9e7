#pragma once

#include "clock.h"

#include <chrono>
#include <cstdint>
#include <functional>

class QObject;

// Every timer of the program: single-shot waits on the monotonic clock, on the main thread.
// A wait can be cancelled through its handle; cancelling a wait that already ran, was cancelled or
// belongs to nobody does nothing. The app uses QtScheduler; tests use ManualScheduler and move time
// by hand, so timed flows run without sleeping.
class Scheduler {
public:
    using Duration = std::chrono::milliseconds;

    class Wait {
    public:
        Wait() = default;
        bool isValid() const { return id != 0; }
        friend bool operator==(const Wait&, const Wait&) = default;

    private:
        friend class Scheduler;
        explicit Wait(std::uint64_t value)
            : id(value) {}
        std::uint64_t id = 0;
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    virtual ~Scheduler() = default;

    // Runs work once, delay from now (a negative delay counts as zero, the work still runs later,
    // never inside this call).
    Wait after(Duration delay, std::function<void()> work);
    // As above, and the wait is dropped when context is destroyed before it is due.
    Wait after(Duration delay, const QObject* context, std::function<void()> work);
    void cancel(Wait wait);
    bool isPending(Wait wait) const;

    virtual const Clock& clock() const = 0;

    // The scheduler of objects that cannot be handed one (types made by QML). A QtScheduler unless a
    // test or tool installs another; nullptr puts the QtScheduler back.
    static Scheduler& shared();
    static void setShared(Scheduler* scheduler);

protected:
    virtual void scheduleWait(std::uint64_t id, Duration delay, std::function<void()> work) = 0;
    virtual void cancelWait(std::uint64_t id) = 0;
    virtual bool isWaitPending(std::uint64_t id) const = 0;

private:
    std::uint64_t lastID = 0;
};
