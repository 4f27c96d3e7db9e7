#pragma once

#include "club_member.h"
#include "key_value_store.h"
#include "poker_tournament_result.h"
#include "storage_folder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The local history of finished tournaments, one JSON file per result in its folder, newest first in
// memory; and the local player's id, kept in app storage. Used from one thread only.
class PokerTournamentHistory {
public:
    struct Rating {
        std::string id;
        std::string name;
        bool isComputer = false;
        std::int64_t tournaments = 0;
        std::int64_t wins = 0;
        std::int64_t chipsWon = 0;
        std::int64_t chipsLost = 0;

        friend bool operator==(const Rating&, const Rating&) = default;
    };

    static constexpr auto profileIDKey = "club.profileID";
    // Larger files are damaged or foreign and are not read.
    static constexpr std::size_t maximumFileBytes = 16 * 1024 * 1024;

    // Reads (or makes and stores) the player id, then loads every result file of the folder.
    PokerTournamentHistory(KeyValueStore& storage, StorageFolder& outbox);

    const std::string& playerID() const { return playerID_; }
    const std::vector<PokerTournamentResult>& results() const { return results_; }
    // True while a result could not be written (it is tried again by the next record), and after any file
    // of the folder could not be read at load.
    bool storageError() const { return storageError_; }
    const StorageFolder& outbox() const { return outbox_; }

    // Adds a new result at the front and writes its file once; results whose files could not be written
    // before are written first. A result that loading would refuse (amounts or places no tournament gives,
    // as a peer may send) changes nothing.
    void record(const PokerTournamentResult& result);

    // One line per participant over all results: most wins first, then the best net chips, then by id.
    std::vector<Rating> ratings() const;

    // Called after every change of results() or storageError().
    void setChangeObserver(std::function<void()> observer);

private:
    void load();
    bool writeFile(const PokerTournamentResult& result);

    std::string playerID_;
    std::vector<PokerTournamentResult> results_;
    bool storageError_ = false;
    StorageFolder& outbox_;
    std::vector<PokerTournamentResult> pending_;
    std::function<void()> observer_;
};

// The name shown for a participant: a computer participant whose id is "bot:" or "bot-" and a character id
// goes by the character's name (its string-table key), anyone else by the stored name.
std::string tournamentDisplayName(const std::string& id, const std::string& name, bool isComputer);

// The character a participant is shown as, if any: what tournamentDisplayName takes the name from.
std::optional<ClubMember> tournamentDisplayCharacter(const std::string& id, bool isComputer);

// The file that holds a result: its id in upper case followed by ".json".
std::string tournamentResultFileName(const Uuid& id);

// A stored result, refused (none) when it does not decode or holds amounts or places no tournament gives.
std::optional<PokerTournamentResult> readTournamentResultFile(const std::string& text);
