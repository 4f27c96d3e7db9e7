/*
 * Marks out which hands isValid accepts, mainly by taking a valid hand and changing it slightly.
 * flopHand supplies a hand in progress and completeHand a finished one; a Change is applied to a
 * fresh copy, so the cases do not affect each other. The last test also plays hands on, to show
 * that the deck length isValid asks for matches what dealing the rest of the board uses up.
 */
#include "poker_hand.h"
#include "poker_hand_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Three seats on the flop, seat 1 to act facing nothing.
PokerHand flopHand() {
    // With the dealer at seat 0, the blinds are seats 1 and 2 and seat 0 acts first. Two calls and
    // the big blind's check close the street, so each seat has put in 100 and 42 cards are left in
    // the deck.
    PokerHand hand = dealFixed({1000, 1000, 1000}, 0);
    hand.apply(PokerAction::call());
    hand.apply(PokerAction::call());
    hand.apply(PokerAction::check());
    return hand;
}

PokerHand completeHand() {
    // Seat 1 cannot cover either blind with 30 chips, so the hand is played out during the deal.
    PokerHand hand = dealFixed({1000, 30}, 0);
    hand.deck.clear();
    return hand;
}

using Change = std::function<void(PokerHand&)>;

} // namespace

TEST(PokerHandValidity, FreshHandsOfTwoToTenSeatsAreValid) {
    for (std::size_t count = 2; count <= 10; ++count) {
        // A stack of 1000000000 is the largest allowed, and ten such stacks together still have to
        // be valid: the limit applies to each seat and not to their sum.
        const PokerHand hand =
            PokerHand::init(seatNames(count), std::vector<std::int64_t>(count, 1000000000), 1, 50, 100);
        EXPECT_TRUE(hand.isValid()) << count;
        PokerHand tooRich = hand;
        tooRich.seats[0].stack = 1000000001;
        EXPECT_FALSE(tooRich.isValid()) << count;
    }
    ASSERT_TRUE(flopHand().isValid());
    ASSERT_TRUE(completeHand().isValid());
}

TEST(PokerHandValidity, InconsistentHandsAreRefused) {
    // A change that would break several rules adjusts the neighbouring fields too. Raising seat
    // 0's street bet to 150 also raises betToMatch, so that what is wrong is the contribution of
    // only 100; the fourth board card is taken out of the deck so that no card appears twice. The
    // amounts 1000000001 and 1000001 are one past their limits. The deck needs a fifth card
    // although the turn, the river and their burns take only four.
    const std::pair<const char*, Change> changes[] = {
        {"one seat", [](PokerHand& h) { h.seats.resize(1), h.lastActedAgainst.resize(1), h.actor = 0; }},
        {"eleven seats",
         [](PokerHand& h) {
             while (h.seats.size() < 11) {
                 // The added seats are folded and hold no cards, which is a valid state for a
                 // seat, so that their number is what gets the hand refused.
                 h.seats.push_back(PokerSeat{static_cast<int>(h.seats.size()), "X", 5, {}, 0, 0, true});
                 // Grows together with the seats because the two lists must have equal length.
                 h.lastActedAgainst.emplace_back();
             }
         }},
        {"short lastActedAgainst", [](PokerHand& h) { h.lastActedAgainst.pop_back(); }},
        {"seat id off its index", [](PokerHand& h) { h.seats[2].id = 1; }},
        {"negative stack", [](PokerHand& h) { h.seats[0].stack = -1; }},
        {"contribution below street bet",
         [](PokerHand& h) { h.seats[0].streetBet = 150, h.betToMatch = 150; }},
        {"contribution too large", [](PokerHand& h) { h.seats[0].contribution = 1000000001; }},
        {"one hole card", [](PokerHand& h) { h.seats[0].holeCards.pop_back(); }},
        {"dealer out of range", [](PokerHand& h) { h.dealer = 3; }},
        {"negative dealer", [](PokerHand& h) { h.dealer = -1; }},
        {"small blind 0", [](PokerHand& h) { h.smallBlind = 0; }},
        {"big blind below small blind", [](PokerHand& h) { h.bigBlind = 40; }},
        {"big blind too large", [](PokerHand& h) { h.bigBlind = 1000000001; }},
        {"negative bet to match", [](PokerHand& h) { h.betToMatch = -1; }},
        {"last full raise too large", [](PokerHand& h) { h.lastFullRaise = 1000000001; }},
        {"lastActedAgainst entry too large", [](PokerHand& h) { h.lastActedAgainst[0] = 1000000001; }},
        {"actor out of range", [](PokerHand& h) { h.actor = 3; }},
        {"small blind seat out of range", [](PokerHand& h) { h.smallBlindSeat = -1; }},
        {"big blind seat out of range", [](PokerHand& h) { h.bigBlindSeat = 3; }},
        {"too many raises", [](PokerHand& h) { h.streetRaises = 1000001; }},
        {"folded actor", [](PokerHand& h) { h.seats[1].folded = true; }},
        {"actor without chips", [](PokerHand& h) { h.seats[1].stack = 0; }},
        {"no actor on the flop", [](PokerHand& h) { h.actor.reset(); }},
        {"four board cards on the flop",
         [](PokerHand& h) { h.board.push_back(h.deck.back()), h.deck.pop_back(); }},
        {"a card twice", [](PokerHand& h) { h.deck.push_back(h.seats[0].holeCards[0]); }},
        {"rank 1", [](PokerHand& h) { h.deck.back().rank = 1; }},
        {"rank 15", [](PokerHand& h) { h.deck.back().rank = 15; }},
        // A later raise would commit a negative amount for this seat.
        {"street bet above the bet to match",
         [](PokerHand& h) { h.seats[0].streetBet = h.seats[0].contribution; }},
        // The board could not be finished.
        {"deck too short for the turn and river", [](PokerHand& h) { h.deck.resize(4); }},
    };
    for (const auto& [label, change] : changes) {
        PokerHand hand = flopHand();
        change(hand);
        EXPECT_FALSE(hand.isValid()) << label;
    }
}

TEST(PokerHandValidity, WhatIsNotTested) {
    // These hands are odd but accepted: isValid keeps no record of the chips brought in and does
    // not ask for all 52 cards. 1000000 raises and a deck of 5 are the last accepted values next
    // to the refused 1000001 and 4. An empty deck is an exception to the minimum length.
    const std::pair<const char*, Change> changes[] = {
        {"chips that add up to nothing earlier", [](PokerHand& h) { h.seats[0].stack += 12345; }},
        {"streetRaises 1000000", [](PokerHand& h) { h.streetRaises = 1000000; }},
        {"fewer than 52 cards", [](PokerHand& h) { h.deck.resize(10); }},
        {"deck emptied", [](PokerHand& h) { h.deck.clear(); }},
        {"deck just long enough", [](PokerHand& h) { h.deck.resize(5); }},
    };
    for (const auto& [label, change] : changes) {
        PokerHand hand = flopHand();
        change(hand);
        EXPECT_TRUE(hand.isValid()) << label;
    }
}

TEST(PokerHandValidity, SettledRecordsOfACompleteHandAreChecked) {
    struct Case {
        const char* label;
        Change change;
        bool valid;
    };
    // completeHand has seats 0 and 1 only, so seat 2 is out of range both as a payout key and as a
    // winner. A pot needs at least one winner and an amount within the limit, while its eligible
    // seats are not checked at all, not even for -4 or 99.
    const Case cases[] = {
        {"payout to seat 2", [](PokerHand& h) { h.payouts[2] = 5; }, false},
        {"negative returned bet", [](PokerHand& h) { h.returnedBets[0] = -5; }, false},
        {"pot without winners",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{10, {0}, {}});
         },
         false},
        {"pot winner n",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{10, {0}, {2}});
         },
         false},
        {"pot too large",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{1000000001, {0}, {0}});
         },
         false},
        {"pot with empty eligible seats",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{10, {}, {0}});
         },
         true},
        {"pot with odd eligible seats",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{10, {-4, 99}, {0}});
         },
         true},
    };
    for (const Case& test : cases) {
        PokerHand hand = completeHand();
        test.change(hand);
        EXPECT_EQ(hand.isValid(), test.valid) << test.label;
    }
}

// Settlement would pay such records as if this hand had made them.
TEST(PokerHandValidity, AHandStillRunningCarriesNothingSettled) {
    // The mere presence of a record is enough to refuse a running hand, so a pot of 0 chips and a
    // payout of 0 are included.
    const std::pair<const char*, Change> changes[] = {
        {"settled pot",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{1000, {}, {0}});
         }},
        {"empty settled pot",
         [](PokerHand& h) {
             h.settledPots.push_back(PokerPot{0, {0, 1, 2}, {0}});
         }},
        {"payout", [](PokerHand& h) { h.payouts[0] = 0; }},
        {"returned bet", [](PokerHand& h) { h.returnedBets[1] = 20; }},
    };
    for (const auto& [label, change] : changes) {
        PokerHand running = flopHand();
        change(running);
        EXPECT_FALSE(running.isValid()) << label;
        // The same change on a finished hand has to pass, which shows that the record itself is
        // well formed and only the street makes it wrong.
        PokerHand complete = completeHand();
        change(complete);
        EXPECT_TRUE(complete.isValid()) << label;
    }
}

TEST(PokerHandValidity, StreetBoardAndActorAgree) {
    const PokerHand complete = completeHand();
    // A hand can end before the flop or after any later street, so these four board sizes are
    // valid once it is complete.
    for (std::size_t boardCards : {0u, 3u, 4u, 5u}) {
        PokerHand hand = complete;
        hand.board.resize(boardCards);
        EXPECT_TRUE(hand.isValid()) << boardCards;
        // A complete hand has nobody to act, so an actor makes it invalid even when the seat
        // exists and the board fits.
        hand.actor = 0;
        EXPECT_FALSE(hand.isValid()) << boardCards;
    }
    // The flop comes as three cards at once, so no hand can stop with one or two on the board.
    for (std::size_t boardCards : {1u, 2u}) {
        PokerHand hand = complete;
        hand.board.resize(boardCards);
        EXPECT_FALSE(hand.isValid()) << boardCards;
    }
}

TEST(PokerHandValidity, DeckMustHoldTheRestOfTheBoardWithItsBurns) {
    // Plays the cheapest move that keeps the seat in. It reads the options without checking them,
    // so it may be called only while the hand has an actor.
    const auto passive = [](PokerHand& hand) {
        return hand.apply(hand.options()->canCheck ? PokerAction::check() : PokerAction::call());
    };
    PokerHand hand = dealFixed({1000, 1000}, 0);
    // The numbers are the cards still to be dealt including one burn per street: before the flop 5
    // + 3 = 8, on the flop 2 + 2 = 4, on the turn 1 + 1 = 2. One hand is played through all the
    // entries, so they have to stay in street order.
    const std::pair<PokerStreet, std::size_t> streets[] = {
        {PokerStreet::preflop, 8}, {PokerStreet::flop, 4}, {PokerStreet::turn, 2}, {PokerStreet::river, 0}};
    for (const auto& [street, needed] : streets) {
        while (hand.street != street) {
            ASSERT_TRUE(passive(hand));
        }
        // One card more than the board takes, so the deck is not yet empty when the river is played.
        PokerHand exact = hand;
        exact.deck.resize(needed + 1);
        EXPECT_TRUE(exact.isValid()) << needed;
        while (exact.actor) {
            ASSERT_TRUE(passive(exact)) << needed;
        }
        EXPECT_EQ(exact.board.size(), 5u);
        EXPECT_EQ(exact.deck.size(), 1u);
        // On the river a deck cut to 0 cards would be the empty deck, which is valid, so there is
        // no too-short case to test.
        if (needed == 0) {
            continue;
        }
        PokerHand tooShort = hand;
        tooShort.deck.resize(needed);
        EXPECT_FALSE(tooShort.isValid()) << needed;
        const PokerHand before = tooShort;
        // The move is refused at once, not only when the missing card would be dealt, and the hand
        // stays as it was.
        EXPECT_FALSE(passive(tooShort)) << needed;
        EXPECT_EQ(tooShort, before);
    }
}
