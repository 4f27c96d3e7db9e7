/*
 * Turns a ranked result into its outbox file: fileName gives the name that identifies it, json the
 * body that is uploaded as it stands, and the two raw-value functions map its kind to text and
 * back.
 */
#include "poker_ranked_play.h"

std::string_view rawValue(PokerRankedPlay::Result::Kind kind) {
    switch (kind) {
    case PokerRankedPlay::Result::Kind::hand:
        return "hand";
    case PokerRankedPlay::Result::Kind::tournament:
        return "tournament";
    }
    return {};
}

template <>
std::optional<PokerRankedPlay::Result::Kind>
fromRawValue<PokerRankedPlay::Result::Kind>(std::string_view text) {
    for (const auto kind : {PokerRankedPlay::Result::Kind::hand, PokerRankedPlay::Result::Kind::tournament}) {
        // Compares with rawValue's own text, so the two directions cannot drift apart; a new kind
        // must also join the list above. Case matters: "Hand" gives nullopt.
        if (rawValue(kind) == text) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string PokerRankedPlay::Result::fileName() const {
    return sessionID.text() + "-" + std::to_string(number) + ".json";
}

JsonValue PokerRankedPlay::Result::json() const {
    JsonValue seatList = JsonValue::array();
    for (const Seat& seat : seats) {
        seatList.push_back(JsonValue{{"id", seat.id},
                                     {"name", seat.name},
                                     {"startStack", seat.startStack},
                                     {"endStack", seat.endStack}});
    }
    JsonValue value{{"sessionID", sessionID.text()},
                    {"number", number},
                    {"kind", rawValue(kind)},
                    {"finishedAt", dateJson(finishedAt, JsonDateForm::iso8601)},
                    {"seats", std::move(seatList)}};
    // Left out altogether when absent, rather than written as null.
    if (tableNumber) {
        value["tableNumber"] = *tableNumber;
    }
    return value;
}
