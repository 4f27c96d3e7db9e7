/*
 * Stores saved-game contents on a worker thread, while write() only queues them. After a job with
 * a step, the worker parks the step in dueStep, sets holding and stores nothing more until
 * runDueStep() has run it on the giving thread, reached by a queued call or by flush(). One mutex
 * guards the queue and the flags.
 */
#include "background_saved_game_writer.h"

#include <utility>

BackgroundSavedGameWriter::BackgroundSavedGameWriter(std::filesystem::path location)
    : BackgroundSavedGameWriter([location = std::move(location)](const PokerSavedGame::Content& content) {
        store(content, location);
    }) {}

// worker is the last member declared, so its thread starts after the mutex, queue and flags it
// uses exist.
BackgroundSavedGameWriter::BackgroundSavedGameWriter(Store store)
    : storeContent(std::move(store))
    , worker([this] { work(); }) {}

BackgroundSavedGameWriter::~BackgroundSavedGameWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        dueStep.reset();
        // Lets the worker go on without the dropped step; work() returns only once the queue is
        // empty.
        holding = false;
    }
    changed.notify_all();
    worker.join();
}

void BackgroundSavedGameWriter::write(PokerSavedGame::Content content, AfterWrite afterWrite) {
    {
        const std::lock_guard lock(mutex);
        Job job{std::move(content), std::move(afterWrite)};
        // A waiting job without a step gives way to newer content: of A and B queued plainly, only
        // B is stored. A job with a step keeps its place.
        if (!waiting.empty() && !waiting.back().afterWrite) {
            waiting.back() = std::move(job);
        } else {
            waiting.push_back(std::move(job));
        }
    }
    changed.notify_all();
}

void BackgroundSavedGameWriter::flush() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return dueStep || holding || (waiting.empty() && !writing); });
        // Holding without a due step: a step runs on this thread and called this; waiting would never end.
        if (!dueStep) {
            return;
        }
        lock.unlock();
        runDueStep();
        lock.lock();
    }
}

void BackgroundSavedGameWriter::runDueStep() {
    AfterWrite step;
    {
        const std::lock_guard lock(mutex);
        // The queued call finds nothing here when flush() has already run the step.
        if (!dueStep) {
            return;
        }
        step = std::move(*dueStep);
        dueStep.reset();
    }
    // Later contents wait until the step has run.
    step();
    {
        const std::lock_guard lock(mutex);
        holding = false;
    }
    changed.notify_all();
}

void BackgroundSavedGameWriter::work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || (!waiting.empty() && !holding); });
        if (waiting.empty()) {
            return;
        }
        Job job = std::move(waiting.front());
        waiting.pop_front();
        writing = true;
        lock.unlock();
        // Stored with the mutex released, so write() does not wait for the disk.
        storeContent(job.content);
        lock.lock();
        writing = false;
        if (job.afterWrite && !stopping) {
            dueStep = std::move(job.afterWrite);
            holding = true;
            QMetaObject::invokeMethod(
                &givingThread, [this] { runDueStep(); }, Qt::QueuedConnection);
        }
        changed.notify_all();
    }
}
