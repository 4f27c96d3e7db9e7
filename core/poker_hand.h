#pragma once

#include "json_read.h"
#include "poker_action.h"
#include "poker_card.h"
#include "poker_rank.h"
#include "random_source.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class PokerStreet { preflop, flop, turn, river, complete };

std::string_view rawValue(PokerStreet street);

template <>
std::optional<PokerStreet> fromRawValue<PokerStreet>(std::string_view text);

// Cards the rest of the board still takes from the deck, burns included: 8 before the flop, 4 on the flop,
// 2 on the turn, none later.
std::size_t deckCardsStillNeeded(PokerStreet street);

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

    // Stacks and blinds are clamped to this when a hand is made, so no sum of chips can overflow.
    static constexpr std::int64_t chipCap = std::numeric_limits<std::int64_t>::max() / 20;
    static constexpr std::size_t maximumSeats = 10;

    // Deals a new hand: one seat per name and stack (at most 10), hole cards dealt, blinds posted and the
    // first seat to act set, or already complete. A supplied deck lists the cards in dealing order and is
    // used only when it is an ordering of the full deck; otherwise a full deck is shuffled from source.
    static PokerHand init(const std::vector<std::string>& names, const std::vector<std::int64_t>& stacks,
                          int dealer, std::int64_t smallBlind, std::int64_t bigBlind,
                          const std::optional<std::vector<PokerCard>>& suppliedDeck = std::nullopt,
                          RandomSource& source = systemRandomSource());

    // The legal moves of the seat to act; absent when no seat is to act.
    std::optional<PokerOptions> options() const;

    // Plays a move of the seat to act, with every street change, run-out and settlement it leads to.
    // Returns false and changes nothing for an illegal move, a hand without a seat to act or without its
    // deck.
    bool apply(const PokerAction& action);

    // Ends the hand: pots by contribution level, uncalled chips returned, each pot to its best hands.
    void settle();

    // The computer player's move for the seat to act, from one draw of randomBelow(100); fold when no seat
    // is to act (and then nothing is drawn). Never allIn.
    PokerAction botAction(RandomSource& source = systemRandomSource()) const;

    // Whether a hand read back from storage is consistent enough to be played on (or shown, when its deck
    // is empty).
    bool isValid() const;

    // The chips in the middle: the contributions while the hand runs, the settled pots once complete.
    std::int64_t pot() const;

    // The string-table key of the raise button: "Bet", "Raise" or "Re-raise".
    std::string_view raiseLabel() const;

    friend bool operator==(const PokerHand&, const PokerHand&) = default;

private:
    int liveSeatCount() const;
    // The best strength of a seat's hole cards followed by the board; 0 below five cards.
    PokerRank::Strength seatStrength(std::size_t seat) const;
    // Who takes a pot contested by the eligible seats (ascending), of which the best hold strength best.
    std::vector<int> potWinners(const std::vector<int>& eligible,
                                const std::vector<PokerRank::Strength>& strengths,
                                PokerRank::Strength best) const;
    // The next seat clockwise; going round every seat once from seat ends at seat itself.
    int nextSeat(int seat) const;
    int firstLiveSeatAfter(int seat) const;
    // Seats that are live and hold chips.
    int seatsThatCanAct() const;
    bool otherSeatCanAct(int seat, int seatsAbleToAct) const;
    void commit(int seat, std::int64_t amount);
    void raise(int seat, std::int64_t total);
    std::int64_t amountToMatch(int seat, int seatsAbleToAct) const;
    bool needsToAct(int seat, int seatsAbleToAct) const;
    void advance(int afterSeat);
    void dealToBoard(std::size_t count);
    void startStreet();
    bool hasActorInRange() const;
    // The options of a seat known to be the actor.
    PokerOptions optionsFor(int seat) const;
    bool isPlayable() const;
};

// Shares an amount among winners in their order: each gets amount / n, the first amount mod n one chip more.
std::vector<std::pair<int, std::int64_t>> splitPot(std::int64_t amount, const std::vector<int>& winners);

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
