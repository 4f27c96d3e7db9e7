/*
 * Answers small questions about a hand, such as its pot and raise label, and carries the whole
 * state to JSON and back. Each toJson has a fromJson that reads the same member names, so a member
 * added to one must be added to the other. Reading fills the fields one by one without comparing
 * them with each other, so a hand read back has to pass isValid before its seat indices are used.
 */
#include "poker_hand.h"

#include <array>

namespace {

// Reading a street searches this list alone; a street left out could still be written but never
// read back.
constexpr std::array<PokerStreet, 5> allStreets{PokerStreet::preflop, PokerStreet::flop, PokerStreet::turn,
                                                PokerStreet::river, PokerStreet::complete};

template <typename Element>
JsonValue arrayJson(const std::vector<Element>& elements) {
    JsonValue array = JsonValue::array();
    for (const Element& element : elements) {
        // Plain seat indices go in as numbers; other element types go through their own toJson
        // overload.
        if constexpr (std::is_same_v<Element, int>) {
            array.push_back(element);
        } else {
            array.push_back(toJson(element));
        }
    }
    return array;
}

std::vector<int> readSeatIndices(const JsonValue& value) {
    return readArray<int>(value, [](const JsonValue& element) { return readInt(element); });
}

// The counterpart of the null entries toJson writes for lastActedAgainst: null becomes an absent
// amount, not 0, because 0 would mean the seat had already moved against no bet.
std::optional<std::int64_t> readOptionalAmount(const JsonValue& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    return readInt64(value);
}

} // namespace

std::string_view rawValue(PokerStreet street) {
    switch (street) {
    case PokerStreet::preflop:
        return "preflop";
    case PokerStreet::flop:
        return "flop";
    case PokerStreet::turn:
        return "turn";
    case PokerStreet::river:
        return "river";
    case PokerStreet::complete:
        return "complete";
    }
    return {};
}

template <>
std::optional<PokerStreet> fromRawValue<PokerStreet>(std::string_view text) {
    for (PokerStreet street : allStreets) {
        if (rawValue(street) == text) {
            return street;
        }
    }
    return std::nullopt;
}

// Each street costs one burn plus its cards: 1 + 3 for the flop, 1 + 1 for the turn and 1 + 1 for
// the river, which adds up to 8 before the flop. The validity check of a stored deck relies on
// these counts.
std::size_t deckCardsStillNeeded(PokerStreet street) {
    switch (street) {
    case PokerStreet::preflop:
        return 8;
    case PokerStreet::flop:
        return 4;
    case PokerStreet::turn:
        return 2;
    case PokerStreet::river:
    case PokerStreet::complete:
        return 0;
    }
    return 0;
}

// The source of the total changes with the street, so settledPots must be filled by the time the
// street reads complete. While the hand runs, contributions of 10, 20 and 20 make a pot of 50,
// folded seats included. In a hand that passed isValid the sum is at most ten times 1000000000,
// far from overflow.
std::int64_t PokerHand::pot() const {
    std::int64_t total = 0;
    if (street == PokerStreet::complete) {
        for (const PokerPot& settled : settledPots) {
            total += settled.amount;
        }
        return total;
    }
    for (const PokerSeat& seat : seats) {
        total += seat.contribution;
    }
    return total;
}

// The order of the tests matters: with nothing to match the label is "Bet" whatever the raise
// count says. An absent count reads as 0 and so gives "Raise" once there is a bet.
std::string_view PokerHand::raiseLabel() const {
    if (betToMatch == 0) {
        return "Bet";
    }
    if (streetRaises.value_or(0) != 0) {
        return "Re-raise";
    }
    return "Raise";
}

JsonValue toJson(PokerStreet street) {
    return std::string(rawValue(street));
}

JsonValue toJson(const PokerSeat& seat) {
    JsonValue object = JsonValue::object();
    object["id"] = seat.id;
    object["name"] = seat.name;
    object["stack"] = seat.stack;
    object["holeCards"] = arrayJson(seat.holeCards);
    object["streetBet"] = seat.streetBet;
    object["contribution"] = seat.contribution;
    object["folded"] = seat.folded;
    return object;
}

JsonValue toJson(const PokerPot& pot) {
    JsonValue object = JsonValue::object();
    object["amount"] = pot.amount;
    object["eligibleSeats"] = arrayJson(pot.eligibleSeats);
    object["winners"] = arrayJson(pot.winners);
    return object;
}

JsonValue toJson(const PokerHand& hand) {
    JsonValue object = JsonValue::object();
    object["seats"] = arrayJson(hand.seats);
    object["board"] = arrayJson(hand.board);
    object["street"] = toJson(hand.street);
    // An absent optional leaves its member out instead of writing null, and optionalInt takes it
    // back as absent.
    if (hand.actor) {
        object["actor"] = *hand.actor;
    }
    object["dealer"] = hand.dealer;
    object["payouts"] = seatMapJson(hand.payouts);
    object["returnedBets"] = seatMapJson(hand.returnedBets);
    object["settledPots"] = arrayJson(hand.settledPots);
    object["showdown"] = hand.showdown;
    if (hand.smallBlindSeat) {
        object["smallBlindSeat"] = *hand.smallBlindSeat;
    }
    if (hand.bigBlindSeat) {
        object["bigBlindSeat"] = *hand.bigBlindSeat;
    }
    object["smallBlind"] = hand.smallBlind;
    object["bigBlind"] = hand.bigBlind;
    // Card order is kept, so the next card to deal is still the last one after a round trip.
    object["deck"] = arrayJson(hand.deck);
    JsonValue acted = JsonValue::array();
    for (const auto& entry : hand.lastActedAgainst) {
        // A seat that has not moved keeps its place as null, because the position is the seat
        // index: absent, 20, absent becomes [null, 20, null]. Both arms are spelled as JsonValue
        // since a number and nullptr have no common type.
        acted.push_back(entry ? JsonValue(*entry) : JsonValue(nullptr));
    }
    object["lastActedAgainst"] = std::move(acted);
    object["betToMatch"] = hand.betToMatch;
    if (hand.streetRaises) {
        object["streetRaises"] = *hand.streetRaises;
    }
    object["lastFullRaise"] = hand.lastFullRaise;
    return object;
}

template <>
PokerSeat fromJson<PokerSeat>(const JsonValue& value) {
    PokerSeat seat;
    seat.id = requiredInt(value, "id");
    seat.name = requiredString(value, "name");
    seat.stack = requiredInt64(value, "stack");
    seat.holeCards = readArray<PokerCard>(requiredMember(value, "holeCards"));
    seat.streetBet = requiredInt64(value, "streetBet");
    seat.contribution = requiredInt64(value, "contribution");
    seat.folded = requiredBool(value, "folded");
    return seat;
}

template <>
PokerPot fromJson<PokerPot>(const JsonValue& value) {
    PokerPot pot;
    pot.amount = requiredInt64(value, "amount");
    // The order of both lists is kept as stored; for winners it decides who gets the odd chips.
    pot.eligibleSeats = readSeatIndices(requiredMember(value, "eligibleSeats"));
    pot.winners = readSeatIndices(requiredMember(value, "winners"));
    return pot;
}

template <>
PokerHand fromJson<PokerHand>(const JsonValue& value) {
    PokerHand hand;
    hand.seats = readArray<PokerSeat>(requiredMember(value, "seats"));
    hand.board = readArray<PokerCard>(requiredMember(value, "board"));
    hand.street = readEnumeration<PokerStreet>(requiredMember(value, "street"));
    hand.actor = optionalInt(value, "actor");
    hand.dealer = requiredInt(value, "dealer");
    hand.payouts = readSeatMap(requiredMember(value, "payouts"));
    hand.returnedBets = readSeatMap(requiredMember(value, "returnedBets"));
    hand.settledPots = readArray<PokerPot>(requiredMember(value, "settledPots"));
    hand.showdown = requiredBool(value, "showdown");
    hand.smallBlindSeat = optionalInt(value, "smallBlindSeat");
    hand.bigBlindSeat = optionalInt(value, "bigBlindSeat");
    hand.smallBlind = requiredInt64(value, "smallBlind");
    hand.bigBlind = requiredInt64(value, "bigBlind");
    hand.deck = readArray<PokerCard>(requiredMember(value, "deck"));
    // The element reader is passed explicitly because entries may be null, which a plain integer
    // reader would not turn into an absent value.
    hand.lastActedAgainst =
        readArray<std::optional<std::int64_t>>(requiredMember(value, "lastActedAgainst"), readOptionalAmount);
    hand.betToMatch = requiredInt64(value, "betToMatch");
    hand.streetRaises = optionalInt64(value, "streetRaises");
    hand.lastFullRaise = requiredInt64(value, "lastFullRaise");
    return hand;
}
