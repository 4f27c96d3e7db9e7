/*
 * Runs the betting of one poker hand. init seats the players, deals, posts the blinds and looks
 * for the first actor; after that apply checks a move against optionsFor, books it and calls
 * advance. advance gives the move to the next seat that needs one or deals the next street, and
 * settles after the river or once fewer than two seats are live. betToMatch, lastFullRaise and
 * lastActedAgainst together decide who must act and who may raise, so a change to one has to keep
 * the others in step.
 */
#include "poker_hand.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool isOrderingOfFullDeck(const std::vector<PokerCard>& deck) {
    const auto& full = PokerCard::fullDeck();
    if (deck.size() != full.size()) {
        return false;
    }
    const std::unordered_set<PokerCard> distinct(deck.begin(), deck.end());
    // Equal sizes rule out duplicates, and the membership test rules out cards that are not in the
    // full deck.
    return distinct.size() == full.size() &&
           std::all_of(full.begin(), full.end(),
                       [&](const PokerCard& card) { return distinct.contains(card); });
}

bool canAct(const PokerSeat& seat) {
    return !seat.folded && seat.stack > 0;
}

// canAct as 0 or 1, without a branch: which seats are live and hold chips changes from move to move, and the
// engine asks it of every seat several times per move.
int ableToAct(const PokerSeat& seat) {
    return static_cast<int>(!seat.folded) & static_cast<int>(seat.stack > 0);
}

// The back of the vector is the top of the deck. The vector must not be empty.
PokerCard takeLast(std::vector<PokerCard>& cards) {
    const PokerCard card = cards.back();
    cards.pop_back();
    return card;
}

} // namespace

PokerHand PokerHand::init(const std::vector<std::string>& names, const std::vector<std::int64_t>& stacks,
                          int dealer, std::int64_t smallBlind, std::int64_t bigBlind,
                          const std::optional<std::vector<PokerCard>>& suppliedDeck, RandomSource& source) {
    PokerHand hand;
    // The shorter list wins: a name without a stack, or a stack without a name, gets no seat.
    const std::size_t count = std::min({names.size(), stacks.size(), maximumSeats});
    hand.seats.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        PokerSeat seat;
        seat.id = static_cast<int>(index);
        seat.name = names[index];
        seat.stack = std::clamp<std::int64_t>(stacks[index], 0, chipCap);
        // A seat without chips starts as folded, so it gets no cards and does not count as live,
        // yet keeps its index.
        seat.folded = stacks[index] <= 0;
        seat.holeCards.reserve(2);
        hand.seats.push_back(std::move(seat));
    }
    const int seatCount = static_cast<int>(count);
    hand.dealer = dealer >= 0 && dealer < seatCount ? dealer : 0;
    hand.smallBlind = std::min(std::max<std::int64_t>(smallBlind, 1), chipCap);
    // The small blind is already at least 1, and the big one is never below it: 50 and 20 become
    // 50 and 50.
    hand.bigBlind = std::max(std::min(bigBlind, chipCap), hand.smallBlind);
    hand.lastFullRaise = hand.bigBlind;
    hand.lastActedAgainst.assign(count, std::nullopt);
    hand.board.reserve(5);
    if (suppliedDeck && isOrderingOfFullDeck(*suppliedDeck)) {
        // Reversed because cards are taken from the back, so the first supplied card is the first
        // one dealt.
        hand.deck.assign(suppliedDeck->rbegin(), suppliedDeck->rend());
    } else {
        hand.deck.assign(PokerCard::fullDeck().begin(), PokerCard::fullDeck().end());
        shuffleCards(hand.deck, source);
    }
    // Without two live seats there is nothing to play: the hand is complete before any card is
    // dealt or blind posted.
    if (hand.liveSeatCount() < 2) {
        hand.street = PokerStreet::complete;
        return hand;
    }
    if (hand.seats[static_cast<std::size_t>(hand.dealer)].folded) {
        hand.dealer = hand.firstLiveSeatAfter(hand.dealer);
    }
    // With two live seats the dealer posts the small blind and the other seat the big one.
    const int small = hand.liveSeatCount() == 2 ? hand.dealer : hand.firstLiveSeatAfter(hand.dealer);
    const int big = hand.firstLiveSeatAfter(small);
    hand.smallBlindSeat = small;
    hand.bigBlindSeat = big;
    // One card per seat in each round, starting after the dealer and ending with the dealer.
    for (int round = 0; round < 2; ++round) {
        int next = hand.dealer;
        for (int step = 0; step < seatCount; ++step) {
            next = hand.nextSeat(next);
            PokerSeat& seat = hand.seats[static_cast<std::size_t>(next)];
            if (!seat.folded) {
                seat.holeCards.push_back(takeLast(hand.deck));
            }
        }
    }
    // A stack shorter than its blind goes in whole, which leaves that seat all-in.
    hand.commit(small, std::min(hand.smallBlind, hand.seats[static_cast<std::size_t>(small)].stack));
    hand.commit(big, std::min(hand.bigBlind, hand.seats[static_cast<std::size_t>(big)].stack));
    // The full blind has to be matched even when the big blind seat could post only part of it.
    hand.betToMatch = hand.bigBlind;
    // Posting a blind leaves lastActedAgainst empty, so a big blind with chips left still gets a
    // move when the others just call.
    hand.advance(big);
    return hand;
}

int PokerHand::liveSeatCount() const {
    int count = 0;
    for (const PokerSeat& seat : seats) {
        count += static_cast<int>(!seat.folded);
    }
    return count;
}

int PokerHand::nextSeat(int seat) const {
    return seat + 1 == static_cast<int>(seats.size()) ? 0 : seat + 1;
}

// Falls back to the given seat when no other seat is live.
int PokerHand::firstLiveSeatAfter(int seat) const {
    int candidate = seat;
    for (std::size_t step = 0; step < seats.size(); ++step) {
        candidate = nextSeat(candidate);
        if (!seats[static_cast<std::size_t>(candidate)].folded) {
            return candidate;
        }
    }
    return seat;
}

int PokerHand::seatsThatCanAct() const {
    int count = 0;
    for (const PokerSeat& seat : seats) {
        count += ableToAct(seat);
    }
    return count;
}

// Takes the seat itself out of the count: with one seat able to act, the answer is false for that
// seat and true for the others.
bool PokerHand::otherSeatCanAct(int seat, int seatsAbleToAct) const {
    return seatsAbleToAct - (canAct(seats[static_cast<std::size_t>(seat)]) ? 1 : 0) > 0;
}

// The caller keeps amount within the stack. streetBet starts again on each street, while
// contribution adds up over the whole hand.
void PokerHand::commit(int seat, std::int64_t amount) {
    PokerSeat& committing = seats[static_cast<std::size_t>(seat)];
    committing.stack -= amount;
    committing.streetBet += amount;
    committing.contribution += amount;
}

void PokerHand::raise(int seat, std::int64_t total) {
    // The first bet of a street is not counted as a raise; before the flop the big blind already
    // stands, so the first raise counts.
    if (betToMatch > 0) {
        streetRaises = streetRaises.value_or(0) + 1;
    }
    // Has to run before betToMatch changes. Going from 100 to 300 sets the full raise to 200; a
    // short all-in to 350 adds only 50 and leaves it at 200.
    if (total - betToMatch >= lastFullRaise) {
        lastFullRaise = total - betToMatch;
    }
    betToMatch = total;
    commit(seat, total - seats[static_cast<std::size_t>(seat)].streetBet);
}

std::int64_t PokerHand::amountToMatch(int seat, int seatsAbleToAct) const {
    if (otherSeatCanAct(seat, seatsAbleToAct)) {
        return betToMatch;
    }
    // Against all-in opponents only what they actually put in on this street counts.
    std::int64_t highest = seats[static_cast<std::size_t>(seat)].streetBet;
    // With a big blind of 50 posted by an all-in seat holding 30, a lone opponent has to match 30,
    // not 50.
    for (std::size_t index = 0; index < seats.size(); ++index) {
        if (static_cast<int>(index) != seat && !seats[index].folded) {
            highest = std::max(highest, seats[index].streetBet);
        }
    }
    return highest;
}

bool PokerHand::needsToAct(int seat, int seatsAbleToAct) const {
    const PokerSeat& candidate = seats[static_cast<std::size_t>(seat)];
    if (!canAct(candidate)) {
        return false;
    }
    if (candidate.streetBet < amountToMatch(seat, seatsAbleToAct)) {
        return true;
    }
    // A lone seat with chips and nothing to match has nobody to bet against, so it is passed over.
    if (seatsAbleToAct <= 1) {
        return false;
    }
    // Bets are level here, so only a seat that has not moved on this street still gets its turn.
    return !lastActedAgainst[static_cast<std::size_t>(seat)].has_value();
}

void PokerHand::dealToBoard(std::size_t count) {
    // The deck must hold count + 1 cards.
    takeLast(deck); // burn
    for (std::size_t dealt = 0; dealt < count; ++dealt) {
        board.push_back(takeLast(deck));
    }
}

void PokerHand::startStreet() {
    for (PokerSeat& seat : seats) {
        seat.streetBet = 0;
    }
    betToMatch = 0;
    streetRaises = 0;
    lastFullRaise = bigBlind;
    // Clears the marks of the last street so that seats able to act are asked again.
    std::fill(lastActedAgainst.begin(), lastActedAgainst.end(), std::nullopt);
}

void PokerHand::advance(int afterSeat) {
    // Each pass either hands the move to a seat or deals the next street; the river ends in settlement.
    for (int seat = afterSeat;; seat = dealer) {
        if (liveSeatCount() < 2) {
            settle();
            return;
        }
        // Counted once per pass, as nothing in the scan below changes a stack or a fold.
        const int seatsAbleToAct = seatsThatCanAct();
        int candidate = seat;
        for (std::size_t step = 0; step < seats.size(); ++step) {
            candidate = nextSeat(candidate);
            if (needsToAct(candidate, seatsAbleToAct)) {
                actor = candidate;
                return;
            }
        }
        // When nobody can bet any more, the loop keeps coming through here and deals the remaining
        // streets without a move in between.
        actor.reset();
        switch (street) {
        case PokerStreet::preflop:
            street = PokerStreet::flop;
            dealToBoard(3);
            break;
        case PokerStreet::flop:
            street = PokerStreet::turn;
            dealToBoard(1);
            break;
        case PokerStreet::turn:
            street = PokerStreet::river;
            dealToBoard(1);
            break;
        case PokerStreet::river:
            settle();
            return;
        case PokerStreet::complete:
            return;
        }
        startStreet();
    }
}

bool PokerHand::hasActorInRange() const {
    return actor && *actor >= 0 && static_cast<std::size_t>(*actor) < seats.size() &&
           lastActedAgainst.size() == seats.size();
}

std::optional<PokerOptions> PokerHand::options() const {
    if (!hasActorInRange()) {
        return std::nullopt;
    }
    return optionsFor(*actor);
}

PokerOptions PokerHand::optionsFor(int seat) const {
    const PokerSeat& acting = seats[static_cast<std::size_t>(seat)];
    const int seatsAbleToAct = seatsThatCanAct();
    const std::int64_t toMatch = amountToMatch(seat, seatsAbleToAct);
    PokerOptions options;
    // Capped at the stack, so a seat that cannot cover the bet may still call with all it has.
    options.callAmount = std::clamp<std::int64_t>(toMatch - acting.streetBet, 0, acting.stack);
    options.canCheck = options.callAmount == 0;
    options.maximumRaiseTo = acting.streetBet + acting.stack;
    // A seat that already moved may raise again only once the bet grew by a full raise since.
    const auto& acted = lastActedAgainst[static_cast<std::size_t>(seat)];
    // With a full raise of 100, a seat that acted against 200 stays closed when a short all-in
    // makes it 250, but opens again when another makes it 300.
    const bool raisingOpen =
        otherSeatCanAct(seat, seatsAbleToAct) && (!acted || betToMatch - *acted >= lastFullRaise);
    // With 200 to match and a full raise of 150, the least raise is to 350. A seat that cannot
    // reach it has no ordinary raise, only the all-in.
    if (raisingOpen && betToMatch + lastFullRaise <= options.maximumRaiseTo) {
        options.minimumRaiseTo = betToMatch + lastFullRaise;
    }
    // An all-in that does not exceed the amount to match is just a call, so it is allowed even
    // when raising is closed.
    options.canAllIn = raisingOpen || options.maximumRaiseTo <= toMatch;
    return options;
}

bool PokerHand::isPlayable() const {
    return hasActorInRange() && dealer >= 0 && static_cast<std::size_t>(dealer) < seats.size() &&
           deck.size() > deckCardsStillNeeded(street);
}

// Refusals return before anything is changed, so after false the hand is as it was and the same
// seat may try another move.
bool PokerHand::apply(const PokerAction& action) {
    // A copy without its deck is read-only; so is a hand the engine could not play to its end.
    if (!isPlayable()) {
        return false;
    }
    const int seat = *actor;
    const PokerOptions allowed = optionsFor(seat);
    switch (action.kind) {
    case PokerAction::Kind::fold:
        seats[static_cast<std::size_t>(seat)].folded = true;
        break;
    case PokerAction::Kind::check:
        if (!allowed.canCheck) {
            return false;
        }
        break;
    case PokerAction::Kind::call:
        if (allowed.callAmount < 1) {
            return false;
        }
        commit(seat, allowed.callAmount);
        break;
    case PokerAction::Kind::allIn:
        if (!allowed.canAllIn) {
            return false;
        }
        // An all-in above the bet goes through raise even when it is short of a full one, so the
        // others have to match it. At or below the bet it is booked as a call.
        if (betToMatch < allowed.maximumRaiseTo) {
            raise(seat, allowed.maximumRaiseTo);
        } else {
            commit(seat, seats[static_cast<std::size_t>(seat)].stack);
        }
        break;
    case PokerAction::Kind::raiseTo:
        if (!allowed.minimumRaiseTo || action.amount < *allowed.minimumRaiseTo ||
            action.amount > allowed.maximumRaiseTo) {
            return false;
        }
        raise(seat, action.amount);
        break;
    }
    // Stored after a raise so that it holds the new bet, and before advance, which may clear the
    // list for the next street; written later, it would mark the seat as having moved there.
    lastActedAgainst[static_cast<std::size_t>(seat)] = betToMatch;
    advance(seat);
    return true;
}
