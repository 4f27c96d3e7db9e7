#pragma once

#include "poker_saved_game.h"

#include <filesystem>
#include <functional>

// Where a table's saved games go. Contents are written in the order given and, of those still waiting,
// only the newest. A content given with a step to run after it keeps its place and holds back every later
// one until that step has run on the caller's thread, so what a saved state implies is never on disk
// before that state is. A failed write is logged and counts as written: the old file then stays.
class SavedGameWriter {
public:
    using AfterWrite = std::function<void()>;

    SavedGameWriter() = default;
    SavedGameWriter(const SavedGameWriter&) = delete;
    SavedGameWriter& operator=(const SavedGameWriter&) = delete;
    virtual ~SavedGameWriter() = default;

    virtual void write(PokerSavedGame::Content content, AfterWrite afterWrite = {}) = 0;
    // Returns once everything given so far is written and every step after it has run.
    virtual void flush() = 0;

protected:
    // One write now, on the calling thread.
    static void store(const PokerSavedGame::Content& content, const std::filesystem::path& location);
};
