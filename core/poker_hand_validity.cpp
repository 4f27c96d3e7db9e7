/*
 * Decides whether a stored hand can be trusted with play by testing each part and then how the
 * parts agree. PokerHand::isValid first settles the seat count, which the index checks depend on,
 * then runs the helpers in one chain that stops at the first failure. Nothing is repaired or
 * changed; the answer is only yes or no.
 */
#include "poker_hand.h"

#include <algorithm>
#include <bitset>

namespace {

// Small enough that adding up ten seats at the limit gives 10000000000, well inside 64 bits.
constexpr std::int64_t amountLimit = 1000000000;
constexpr std::int64_t raiseCountLimit = 1000000;

bool isAmount(std::int64_t amount) {
    return amount >= 0 && amount <= amountLimit;
}

// An absent seat passes, so callers that need one must test for it themselves, as streetAgrees
// does for the actor. A plain int converts to a present value and gets the full range check.
bool isSeatIndex(std::optional<int> seat, std::size_t seatCount) {
    return !seat || (*seat >= 0 && static_cast<std::size_t>(*seat) < seatCount);
}

bool seatsAreValid(const PokerHand& hand) {
    for (std::size_t index = 0; index < hand.seats.size(); ++index) {
        const PokerSeat& seat = hand.seats[index];
        // A contribution needs no lower bound of its own: it is at least streetBet, which is
        // already known not to be negative. With a bet to match of 40, a street bet of 20 and a
        // contribution of 50 pass, while a street bet of 60 fails.
        if (seat.id != static_cast<int>(index) || !isAmount(seat.stack) || !isAmount(seat.streetBet) ||
            seat.streetBet > seat.contribution || seat.contribution > amountLimit ||
            seat.streetBet > hand.betToMatch || (!seat.holeCards.empty() && seat.holeCards.size() != 2)) {
            return false;
        }
    }
    return true;
}

// No card twice and every card one of the 52.
bool cardsAreValid(const PokerHand& hand) {
    std::bitset<52> seen;
    // All calls share the one set, so a card that is both on the board and in a hand or the deck
    // is found too.
    const auto add = [&seen](const std::vector<PokerCard>& cards) {
        for (const PokerCard& card : cards) {
            if (card.rank < 2 || card.rank > 14) {
                return false;
            }
            // Clubs start at 0 and spades end at 51; the ace of hearts is 2 * 13 + 14 - 2 = 38.
            const auto bit =
                static_cast<std::size_t>(static_cast<std::int64_t>(card.suit) * 13 + card.rank - 2);
            // The range test must stay first, since bitset::test throws for a position outside the
            // set. It catches a suit outside the four enumerators.
            if (bit >= seen.size() || seen.test(bit)) {
                return false;
            }
            seen.set(bit);
        }
        return true;
    };
    return add(hand.board) && add(hand.deck) &&
           std::all_of(hand.seats.begin(), hand.seats.end(),
                       [&](const PokerSeat& seat) { return add(seat.holeCards); });
}

bool seatMapIsValid(const std::map<int, std::int64_t>& map, std::size_t seatCount) {
    return std::all_of(map.begin(), map.end(), [&](const auto& entry) {
        return isSeatIndex(entry.first, seatCount) && isAmount(entry.second);
    });
}

bool potsAreValid(const std::vector<PokerPot>& pots, std::size_t seatCount) {
    return std::all_of(pots.begin(), pots.end(), [&](const PokerPot& pot) {
        // A pot without winners fails, but an empty list of pots passes, as a running hand has
        // none.
        return isAmount(pot.amount) && !pot.winners.empty() &&
               std::all_of(pot.winners.begin(), pot.winners.end(),
                           [&](int winner) { return isSeatIndex(winner, seatCount); });
    });
}

std::size_t boardSize(PokerStreet street) {
    switch (street) {
    case PokerStreet::preflop:
        return 0;
    case PokerStreet::flop:
        return 3;
    case PokerStreet::turn:
        return 4;
    case PokerStreet::river:
    case PokerStreet::complete:
        return 5;
    }
    return 0;
}

bool streetAgrees(const PokerHand& hand) {
    if (hand.street == PokerStreet::complete) {
        // Folding can end a hand on any street, so a complete hand may have a short board. Sizes 1
        // and 2 fail because the flop comes as three cards.
        const std::size_t size = hand.board.size();
        return !hand.actor && (size == 0 || size == 3 || size == 4 || size == 5);
    }
    return hand.actor.has_value() && hand.board.size() == boardSize(hand.street);
}

// Settlement alone writes pots, payouts and returned bets, and only as it completes the hand.
bool settlementAgrees(const PokerHand& hand) {
    return hand.street == PokerStreet::complete ||
           (hand.settledPots.empty() && hand.payouts.empty() && hand.returnedBets.empty());
}

// The deck must be empty (a read-only copy) or hold what the rest of the board needs with its burns and
// still one card on the river, where an empty deck would make the hand read-only before it ends.
bool deckCanFinish(const PokerHand& hand) {
    // The comparison is strict: the flop needs 4 more cards, so 5 must be left, and the river
    // needs none, so 1 must be left.
    return hand.street == PokerStreet::complete || hand.deck.empty() ||
           hand.deck.size() > deckCardsStillNeeded(hand.street);
}

} // namespace

bool PokerHand::isValid() const {
    const std::size_t seatCount = seats.size();
    if (seatCount < 2 || seatCount > maximumSeats || lastActedAgainst.size() != seatCount) {
        return false;
    }
    // The index check guards the two seat lookups after it. A seat that folded or has no chips
    // left cannot be the one to act.
    const bool actorAllowed =
        !actor || (isSeatIndex(actor, seatCount) && !seats[static_cast<std::size_t>(*actor)].folded &&
                   seats[static_cast<std::size_t>(*actor)].stack != 0);
    // The blinds are bounded as a chain, 1 <= small <= big <= amountLimit, so the small blind
    // needs no upper limit of its own.
    return seatsAreValid(*this) && dealer >= 0 && static_cast<std::size_t>(dealer) < seatCount &&
           smallBlind >= 1 && smallBlind <= bigBlind && bigBlind <= amountLimit && isAmount(betToMatch) &&
           isAmount(lastFullRaise) &&
           std::all_of(lastActedAgainst.begin(), lastActedAgainst.end(),
                       [](const auto& entry) { return !entry || isAmount(*entry); }) &&
           isSeatIndex(actor, seatCount) && isSeatIndex(smallBlindSeat, seatCount) &&
           isSeatIndex(bigBlindSeat, seatCount) &&
           (!streetRaises || (*streetRaises >= 0 && *streetRaises <= raiseCountLimit)) && actorAllowed &&
           cardsAreValid(*this) && seatMapIsValid(payouts, seatCount) &&
           seatMapIsValid(returnedBets, seatCount) && potsAreValid(settledPots, seatCount) &&
           streetAgrees(*this) && settlementAgrees(*this) && deckCanFinish(*this);
}
