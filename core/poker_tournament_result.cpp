/*
 * Converts the final record of a tournament to JSON and back, and finds its winner. The date form
 * is chosen by the caller and affects only finishedAt; the same form has to be used for writing
 * and reading. Standings are converted one by one through their own pair of functions, whose keys
 * must stay in step.
 */
#include "poker_tournament_result.h"

#include <algorithm>

std::optional<PokerTournamentResult::Standing> PokerTournamentResult::winner() const {
    const auto found = std::find_if(standings.begin(), standings.end(),
                                    [](const Standing& standing) { return standing.place == 1; });
    if (found == standings.end()) {
        return std::nullopt;
    }
    // The caller gets a copy, which stays valid when the standings change or go away.
    return *found;
}

JsonValue toJson(const PokerTournamentResult::Standing& standing) {
    JsonValue object = JsonValue::object();
    object["id"] = standing.id;
    object["name"] = standing.name;
    object["isComputer"] = standing.isComputer;
    object["place"] = standing.place;
    object["stack"] = standing.stack;
    object["chipsWon"] = standing.chipsWon;
    object["chipsLost"] = standing.chipsLost;
    return object;
}

JsonValue toJson(const PokerTournamentResult& result, JsonDateForm form) {
    JsonValue standings = JsonValue::array();
    for (const auto& standing : result.standings) {
        standings.push_back(toJson(standing));
    }
    JsonValue object = JsonValue::object();
    object["id"] = result.id.text();
    object["finishedAt"] = dateJson(result.finishedAt, form);
    object["hands"] = result.hands;
    object["standings"] = std::move(standings);
    // Without a table number the key is left out instead of being written as null.
    if (result.tableNumber) {
        object["tableNumber"] = *result.tableNumber;
    }
    return object;
}

template <>
PokerTournamentResult::Standing fromJson<PokerTournamentResult::Standing>(const JsonValue& value) {
    return {
        .id = requiredString(value, "id"),
        .name = requiredString(value, "name"),
        .isComputer = requiredBool(value, "isComputer"),
        .place = requiredInt64(value, "place"),
        .stack = requiredInt64(value, "stack"),
        .chipsWon = requiredInt64(value, "chipsWon"),
        .chipsLost = requiredInt64(value, "chipsLost"),
    };
}

// An id that is no valid UUID throws, so no partly filled result is returned. Places and amounts
// are not checked here; the history does that after decoding.
PokerTournamentResult tournamentResultFromJson(const JsonValue& value, JsonDateForm form) {
    const auto id = Uuid::parse(requiredString(value, "id"));
    if (!id) {
        throw JsonDecodeError("Attempted to decode UUID from invalid UUID string.");
    }
    return {
        .id = *id,
        .finishedAt = readDate(requiredMember(value, "finishedAt"), form),
        .hands = requiredInt64(value, "hands"),
        .standings = readArray<PokerTournamentResult::Standing>(requiredMember(value, "standings")),
        .tableNumber = optionalInt64(value, "tableNumber"),
    };
}

// This template takes no date form, so the form is fixed to the one that toJson uses by default.
// Text written in the ISO form has to go through tournamentResultFromJson.
template <>
PokerTournamentResult fromJson<PokerTournamentResult>(const JsonValue& value) {
    return tournamentResultFromJson(value, JsonDateForm::secondsSince2001);
}
