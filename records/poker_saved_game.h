#pragma once

#include "json_read.h"
#include "play_mode.h"
#include "poker_card.h"
#include "poker_hand.h"
#include "poker_hand_review.h"
#include "poker_tournament.h"
#include "poker_tournament_result.h"
#include "uuid.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The running offline game as stored in the saved-game file, so the next start can resume it. The table
// screen builds it field by field, writes it after every move and restores it only when isValid accepts it.
struct PokerSavedGame {
    // The file's bytes in two parts, so that joining the reviews, the long part, can run on another thread:
    // the rest of the game encoded, and every review's own text, shared with the review.
    struct Content {
        std::string rest;
        std::vector<std::shared_ptr<const std::string>> reviews;

        // The bytes write stores: never more than maximumFileBytes, leaving out the oldest reviews when the
        // whole game would be larger. Throws std::system_error when even no review would fit.
        std::string text() const;
        // Replaces the file atomically, creating its folder. Throws std::system_error; the old file then
        // stays.
        void write(const std::filesystem::path& location) const;
    };

    PlayMode mode = PlayMode::beginner;
    std::optional<std::string> avatarID;
    std::string playerName;
    std::optional<std::int64_t> tableNumber;
    PokerHand hand;
    std::vector<PokerCard> initialDeck;
    std::vector<std::int64_t> initialStacks;
    std::vector<std::string> opponentIDs;
    Uuid ratingSession;
    std::vector<PokerHandReview> reviews;
    std::int64_t handNumber = 1;
    std::optional<PokerTournament> tournament;
    std::optional<PokerTournamentResult> tournamentResult;

    static constexpr std::size_t maximumFileBytes = 16'777'216;

    // "current-game.json" in the data folder, worked out once per process.
    static const std::filesystem::path& fileURL();

    // The saved game at location, or none for a missing, oversized, unreadable, undecodable or invalid file.
    // Never fails otherwise and logs nothing; a damaged file stays where it is.
    static std::optional<PokerSavedGame> load(const std::filesystem::path& location);

    // Whether the record can be played on and shown: its hand and every stored record are consistent.
    bool isValid() const;

    // As Content::write.
    void write(const std::filesystem::path& location) const;

    // As Content::text.
    std::string fileContent() const;

    Content content() const;
    // The content of this game with the given reviews in place of its own: the table keeps its reviews
    // itself and copies none of them for a save.
    Content contentWith(const std::vector<PokerHandReview>& otherReviews) const;

    // Deletes the file if there is one; a failure only goes to the log.
    static void clear(const std::filesystem::path& location);
};

JsonValue toJson(const PokerSavedGame& game);
template <>
PokerSavedGame fromJson<PokerSavedGame>(const JsonValue& value);
