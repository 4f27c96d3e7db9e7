/*
 * Checks that BackgroundSavedGameWriter stores games on a worker thread without losing the newest
 * one, and runs the step that follows a write on the caller's side. Most tests replace the disk
 * with a WriteLog that can block the first write, so that later ones are sure to queue up. flush()
 * and the destructor both finish the waiting writes, but only flush() also runs the steps. The
 * last test uses real files.
 */
#include "background_saved_game_writer.h"
#include "log_capture.h"
#include "saved_game_fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace {

PokerSavedGame::Content content(std::string name) {
    return PokerSavedGame::Content{std::move(name), {}};
}

// A stand-in for the disk that logs every write and every step after one in the order they happen, and
// can hold the first write until the test lets it end.
class WriteLog {
public:
    // The returned function holds this and is called from the worker, so a WriteLog has to be
    // declared before its writer and outlive it.
    BackgroundSavedGameWriter::Store store() {
        return [this](const PokerSavedGame::Content& written) {
            add("wrote " + written.rest);
            // The write is logged before it blocks. firstEntered keeps the promises to a single
            // use, as setting one or taking its future twice would throw.
            if (holdFirst && !firstEntered) {
                firstEntered = true;
                entered.set_value();
                release.get_future().wait();
            }
        };
    }
    SavedGameWriter::AfterWrite step(std::string name) {
        return [this, name = std::move(name)] { add("step " + name); };
    }
    void add(std::string entry) {
        // Writes are added from the worker's thread and steps from the test's, so the list needs
        // the lock.
        const std::lock_guard lock(mutex);
        entries.push_back(std::move(entry));
    }
    std::vector<std::string> seen() {
        const std::lock_guard lock(mutex);
        return entries;
    }
    // The writer is inside its first write.
    void waitForTheFirstWrite() { entered.get_future().wait(); }
    void endTheFirstWrite() { release.set_value(); }

    // To be changed only before the first write is handed over, since the worker reads it without
    // the lock.
    bool holdFirst = true;

private:
    std::mutex mutex;
    std::vector<std::string> entries;
    bool firstEntered = false;
    std::promise<void> entered;
    std::promise<void> release;
};

} // namespace

TEST(BackgroundSavedGameWriter, WritesInOrderTheNewestOfWhatWaitsAndHoldsBackWhatFollowsAStep) {
    WriteLog log;
    BackgroundSavedGameWriter writer(log.store());
    writer.write(content("A"), log.step("A"));
    // With the worker held inside A, everything from B to E is sure to wait together; otherwise B
    // might be written before C could replace it.
    log.waitForTheFirstWrite();
    writer.write(content("B"));
    writer.write(content("C"), log.step("C"));
    writer.write(content("D"));
    writer.write(content("E"));
    log.endTheFirstWrite();
    // On return the queued writes and their steps are done, although this test has not run the
    // event loop.
    writer.flush();
    // B gives way to C; C keeps its place for its step; E replaces D.
    EXPECT_EQ(log.seen(), (std::vector<std::string>{"wrote A", "step A", "wrote C", "step C", "wrote E"}));

    writer.write(content("F"));
    writer.flush();
    EXPECT_EQ(log.seen().back(), "wrote F");
}

TEST(BackgroundSavedGameWriter, RunsTheStepAfterAWriteFromTheEventLoop) {
    WriteLog log;
    // Nothing here releases a held write, so the worker would block for good.
    log.holdFirst = false;
    BackgroundSavedGameWriter writer(log.store());
    writer.write(content("A"), log.step("A"));
    // The step arrives through the event loop once the worker has written; ten minutes is only a bound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (log.seen().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(log.seen(), (std::vector<std::string>{"wrote A", "step A"}));
    // The step has already run from the event loop, so this must not run it a second time.
    writer.flush();
    EXPECT_EQ(log.seen().size(), 2u) << "a step runs once";
}

TEST(BackgroundSavedGameWriter, GoingAwayWritesWhatWaitsAndRunsNoStep) {
    WriteLog log;
    {
        BackgroundSavedGameWriter writer(log.store());
        writer.write(content("A"));
        log.waitForTheFirstWrite();
        // B has a step, so C cannot take its place and both are written, even though the step
        // itself is dropped.
        writer.write(content("B"), log.step("B"));
        writer.write(content("C"));
        log.endTheFirstWrite();
    }
    // Delivers whatever may still be posted, so a step that outlived the writer would show up in
    // the log.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log.seen(), (std::vector<std::string>{"wrote A", "wrote B", "wrote C"}));
}

TEST(BackgroundSavedGameWriter, WritesTheFileAndLogsAFailureAfterWhichTheStepStillRuns) {
    QTemporaryDir folder;
    const std::filesystem::path file =
        folder.filePath(QStringLiteral("data/current-game.json")).toStdString();
    const PokerSavedGame game = savedGameFixture::practiceGame();
    {
        BackgroundSavedGameWriter writer(file);
        writer.write(savedGameFixture::tournamentGame().content());
        // May replace the tournament game or follow it; either way the file ends up with this one.
        writer.write(game.content());
        writer.flush();
        const std::optional<PokerSavedGame> loaded = PokerSavedGame::load(file);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->fileContent(), game.fileContent());
    }

    const LogCapture capture;
    // A folder where the file should be: the write fails.
    BackgroundSavedGameWriter blocked(file.parent_path());
    bool stepRan = false;
    blocked.write(game.content(), [&stepRan] { stepRan = true; });
    blocked.flush();
    EXPECT_TRUE(stepRan);
    const auto messages = capture.messages(QStringLiteral("saved-game"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, QStringLiteral("Unable to save Poker game"));
}
