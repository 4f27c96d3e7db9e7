#pragma once

#include "saved_game_writer.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// A saved-game writer with a thread of its own, so that no disk write, however slow, holds up the thread
// that gives the contents; the steps after writes come back to that thread through its event loop, or
// within flush. Going away, it writes what still waits and drops the steps it has not run.
class BackgroundSavedGameWriter final : public SavedGameWriter {
public:
    // One write on the writer's thread; a test's stand-in for the file system.
    using Store = std::function<void(const PokerSavedGame::Content&)>;

    explicit BackgroundSavedGameWriter(std::filesystem::path location);
    explicit BackgroundSavedGameWriter(Store store);
    ~BackgroundSavedGameWriter() override;

    void write(PokerSavedGame::Content content, AfterWrite afterWrite = {}) override;
    void flush() override;

private:
    struct Job {
        PokerSavedGame::Content content;
        AfterWrite afterWrite;
    };

    void work();
    void runDueStep();

    Store storeContent;
    // Lives on the giving thread: the steps after writes are queued to it.
    QObject givingThread;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    bool writing = false;
    // Written, its step not yet run: nothing later is written meanwhile.
    std::optional<AfterWrite> dueStep;
    bool holding = false;
    bool stopping = false;
    std::thread worker;
};
