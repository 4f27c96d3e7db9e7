#pragma once

#include "json_date.h"
#include "json_read.h"
#include "poker_tournament_result.h"
#include "uuid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct PokerHand;

// The bookkeeping of one single-table tournament, fed one completed hand at a time. Player i sits in seat i
// of every hand. A plain value: everything it knows lives in its fields.
struct PokerTournament {
    struct Player {
        std::string id;
        std::string name;
        bool isComputer = false;
        // Chips at the start of the next hand.
        std::int64_t stack = 0;
        // Absent while the player is still in the tournament.
        std::optional<std::int64_t> place;
        std::int64_t chipsWon = 0;
        std::int64_t chipsLost = 0;
    };

    // Where the moment a result is made comes from; tests pass a fixed instant.
    using CurrentTime = std::function<SystemTime()>;

    Uuid id;
    std::optional<std::int64_t> tableNumber;
    std::vector<Player> players;
    // The number of the last hand recorded; 0 before the first.
    std::int64_t hands = 0;

    // Takes the next completed hand (numbered 1, 2, 3 ...): places the players who dropped out in it and adds
    // up their chips. Returns the result once one player is left. A hand that is not complete, is not the
    // next one, has another number of seats, or comes after the end is refused: none, nothing changed.
    std::optional<PokerTournamentResult> recordHand(const PokerHand& hand, std::int64_t handNumber,
                                                    const CurrentTime& now = std::chrono::system_clock::now);

    // The small blind of a tournament's hand (numbered from 1), offline and online: the base doubles every
    // four hands and stops at 128 times the base.
    static std::int64_t smallBlind(std::int64_t baseSmallBlind, std::int64_t handNumber);
};

JsonValue toJson(const PokerTournament::Player& player);
JsonValue toJson(const PokerTournament& tournament);

template <>
PokerTournament::Player fromJson<PokerTournament::Player>(const JsonValue& value);

template <>
PokerTournament fromJson<PokerTournament>(const JsonValue& value);
