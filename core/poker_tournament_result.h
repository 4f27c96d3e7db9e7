#pragma once

#include "json_date.h"
#include "json_read.h"
#include "uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The final record of a finished tournament: what the history stores and the standings views show.
struct PokerTournamentResult {
    struct Standing {
        std::string id;
        std::string name;
        bool isComputer = false;
        std::int64_t place = 0;
        std::int64_t stack = 0;
        std::int64_t chipsWon = 0;
        std::int64_t chipsLost = 0;

        friend bool operator==(const Standing&, const Standing&) = default;
    };

    Uuid id;
    SystemTime finishedAt;
    std::int64_t hands = 0;
    std::vector<Standing> standings;
    std::optional<std::int64_t> tableNumber;

    // The first standing with place 1, if any.
    std::optional<Standing> winner() const;

    // finishedAt compares as the exact instant.
    friend bool operator==(const PokerTournamentResult&, const PokerTournamentResult&) = default;
};

JsonValue toJson(const PokerTournamentResult::Standing& standing);
// The history files take the ISO form; the saved game and the online packets the seconds since 2001.
JsonValue toJson(const PokerTournamentResult& result, JsonDateForm form = JsonDateForm::secondsSince2001);

template <>
PokerTournamentResult::Standing fromJson<PokerTournamentResult::Standing>(const JsonValue& value);

// Throws JsonDecodeError for undecodable input.
PokerTournamentResult tournamentResultFromJson(const JsonValue& value, JsonDateForm form);

// The form with seconds since 2001, as the saved game and the online packets hold it.
template <>
PokerTournamentResult fromJson<PokerTournamentResult>(const JsonValue& value);
