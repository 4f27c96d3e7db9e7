#pragma once

#include "json_read.h"
#include "poker_action.h"
#include "poker_card.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PokerStreet { preflop, flop, turn, river, complete };

std::string_view rawValue(PokerStreet street);

template <>
std::optional<PokerStreet> fromRawValue<PokerStreet>(std::string_view text);

struct PokerSeat {
    int id = 0; // always the seat's index in the hand
    std::string name;
    std::int64_t stack = 0;
    std::vector<PokerCard> holeCards; // 2 once dealt in, else empty
    std::int64_t streetBet = 0;
    std::int64_t contribution = 0; // the whole hand, blinds included
    bool folded = false;

    friend bool operator==(const PokerSeat&, const PokerSeat&) = default;
};

// The legal moves of the seat to act; computed, never stored.
struct PokerOptions {
    std::int64_t callAmount = 0;
    bool canCheck = false;
    std::optional<std::int64_t> minimumRaiseTo;
    std::int64_t maximumRaiseTo = 0;
    bool canAllIn = false;

    friend bool operator==(const PokerOptions&, const PokerOptions&) = default;
};

struct PokerPot {
    std::int64_t amount = 0;
    std::vector<int> eligibleSeats; // ascending
    std::vector<int> winners;       // from the seat after the dealer; odd chips go to the first ones

    friend bool operator==(const PokerPot&, const PokerPot&) = default;
};

// The whole state of one hand, a plain value. The next card to deal or burn is the last of the deck.
struct PokerHand {
    std::vector<PokerSeat> seats;
    std::vector<PokerCard> board;
    PokerStreet street = PokerStreet::preflop;
    std::optional<int> actor;
    int dealer = 0;
    std::map<int, std::int64_t> payouts;
    std::map<int, std::int64_t> returnedBets;
    std::vector<PokerPot> settledPots;
    bool showdown = false;
    std::optional<int> smallBlindSeat;
    std::optional<int> bigBlindSeat;
    std::int64_t smallBlind = 1;
    std::int64_t bigBlind = 1;
    std::vector<PokerCard> deck;
    // Per seat: the bet to match just after its last move on this street; absent before it moved.
    std::vector<std::optional<std::int64_t>> lastActedAgainst;
    std::int64_t betToMatch = 0;
    std::optional<std::int64_t> streetRaises;
    std::int64_t lastFullRaise = 0;

    // The chips in the middle: the contributions while the hand runs, the settled pots once complete.
    std::int64_t pot() const;

    // The string-table key of the raise button: "Bet", "Raise" or "Re-raise".
    std::string_view raiseLabel() const;

    friend bool operator==(const PokerHand&, const PokerHand&) = default;
};

JsonValue toJson(PokerStreet street);
JsonValue toJson(const PokerSeat& seat);
JsonValue toJson(const PokerPot& pot);
// Members in field order; absent optionals left out; absent entries of lastActedAgainst as null.
JsonValue toJson(const PokerHand& hand);

template <>
PokerSeat fromJson<PokerSeat>(const JsonValue& value);
template <>
PokerPot fromJson<PokerPot>(const JsonValue& value);
// Checks the form only; PokerHand::isValid tells whether the hand can be played.
template <>
PokerHand fromJson<PokerHand>(const JsonValue& value);
