/*
 * Performs one save at once and turns a standard exception into a log entry, so the caller carries
 * on.
 */
#include "saved_game_writer.h"

#include "log_category.h"

#include <exception>

void SavedGameWriter::store(const PokerSavedGame::Content& content, const std::filesystem::path& location) {
    try {
        content.write(location);
    } catch (const std::exception&) {
        qCCritical(savedGameLog, "Unable to save Poker game");
    }
}
