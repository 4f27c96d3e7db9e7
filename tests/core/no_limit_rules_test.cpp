// Whole hands played through the engine against the standard no-limit hold'em rules, with stacked decks so
// every card is known and every chip count is worked out by hand.
#include "poker_hand.h"
#include "poker_hand_fixtures.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr auto clubs = PokerSuit::clubs;
constexpr auto diamonds = PokerSuit::diamonds;
constexpr auto hearts = PokerSuit::hearts;
constexpr auto spades = PokerSuit::spades;

PokerHand deal(const std::vector<std::int64_t>& stacks, int dealer,
               const std::vector<PokerCard>& first = {}) {
    return PokerHand::init(seatNames(stacks.size()), stacks, dealer, 50, 100, stackedDeck(first));
}

std::int64_t chipsOnTable(const PokerHand& hand) {
    return std::accumulate(hand.seats.begin(), hand.seats.end(), std::int64_t{0},
                           [](std::int64_t sum, const PokerSeat& seat) { return sum + seat.stack; }) +
           (hand.street == PokerStreet::complete ? 0 : hand.pot());
}

// Every hand the engine makes must pass the stored-hand test, and so must its read-only copy.
void expectValid(const PokerHand& hand) {
    EXPECT_TRUE(hand.isValid());
    PokerHand readOnly = hand;
    readOnly.deck.clear();
    EXPECT_TRUE(readOnly.isValid());
    if (readOnly.actor) {
        EXPECT_FALSE(readOnly.apply(PokerAction::fold()));
    }
}

// Plays a move that must be legal for the expected seat, then checks the hand is still sound.
void play(PokerHand& hand, int seat, const PokerAction& action) {
    ASSERT_EQ(hand.actor, seat);
    const std::int64_t chips = chipsOnTable(hand);
    ASSERT_TRUE(hand.apply(action));
    EXPECT_EQ(chipsOnTable(hand), chips);
    expectValid(hand);
}

void expectRefused(PokerHand& hand, const PokerAction& action) {
    const PokerHand before = hand;
    EXPECT_FALSE(hand.apply(action));
    EXPECT_EQ(hand, before);
}

} // namespace

TEST(NoLimitRules, HeadsUpDealerIsSmallBlindFirstBeforeTheFlopAndLastAfterIt) {
    for (const int dealer : {0, 1}) {
        SCOPED_TRACE(dealer);
        const int other = 1 - dealer;
        PokerHand hand = dealFixed({1000, 1000}, dealer);
        const auto& full = PokerCard::fullDeck();
        EXPECT_EQ(hand.seats[static_cast<std::size_t>(other)].holeCards,
                  (std::vector<PokerCard>{full[0], full[2]}));
        EXPECT_EQ(hand.seats[static_cast<std::size_t>(dealer)].holeCards,
                  (std::vector<PokerCard>{full[1], full[3]}));
        EXPECT_EQ(hand.smallBlindSeat, dealer);
        EXPECT_EQ(hand.bigBlindSeat, other);
        EXPECT_EQ(hand.seats[static_cast<std::size_t>(dealer)].streetBet, 50);
        EXPECT_EQ(hand.seats[static_cast<std::size_t>(other)].streetBet, 100);
        play(hand, dealer, PokerAction::call());
        // The big blind's option.
        EXPECT_EQ(hand.options(), (PokerOptions{0, true, 200, 1000, true}));
        play(hand, other, PokerAction::check());
        // Burn, then the flop: cards 4 to 7 of the deck; one burn before each later card.
        EXPECT_EQ(hand.board, (std::vector<PokerCard>{full[5], full[6], full[7]}));
        for (const PokerStreet street : {PokerStreet::flop, PokerStreet::turn, PokerStreet::river}) {
            EXPECT_EQ(hand.street, street);
            play(hand, other, PokerAction::check());
            play(hand, dealer, PokerAction::check());
        }
        EXPECT_EQ(hand.board, (std::vector<PokerCard>{full[5], full[6], full[7], full[9], full[11]}));
        EXPECT_EQ(hand.street, PokerStreet::complete);
        EXPECT_TRUE(hand.showdown);
        EXPECT_EQ(hand.pot(), 200);
    }
}

TEST(NoLimitRules, SeatsWithoutChipsAreSkippedForTheButtonTheBlindsAndTheDeal) {
    struct Case {
        std::vector<std::int64_t> stacks;
        int givenDealer;
        int dealer;
        int smallBlindSeat;
        int bigBlindSeat;
        int firstToAct;
    };
    const Case cases[] = {
        // An empty dealer seat leaves two: heads-up rules, the new dealer posts the small blind.
        {{0, 1000, 1000}, 0, 1, 1, 2, 1},
        // Likewise with the button passing the end of the table.
        {{1000, 0, 1000}, 1, 2, 2, 0, 2},
        // An empty seat that is not the dealer's: still heads-up.
        {{1000, 1000, 0}, 1, 1, 1, 0, 1},
        // The button moves on and the blinds follow it.
        {{1000, 0, 1000, 1000}, 1, 2, 3, 0, 2},
        // No chips in the small blind seat: the next seat posts it.
        {{1000, 0, 1000, 1000}, 0, 0, 2, 3, 0},
        // No chips in the big blind seat: the next seat posts it.
        {{1000, 1000, 0, 1000}, 0, 0, 1, 3, 0},
        // An empty seat between the button and the blinds.
        {{1000, 1000, 1000, 0}, 2, 2, 0, 1, 2},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(::testing::PrintToString(tested.stacks) + " dealer " +
                     std::to_string(tested.givenDealer));
        const PokerHand hand = dealFixed(tested.stacks, tested.givenDealer);
        EXPECT_EQ(hand.dealer, tested.dealer);
        EXPECT_EQ(hand.smallBlindSeat, tested.smallBlindSeat);
        EXPECT_EQ(hand.bigBlindSeat, tested.bigBlindSeat);
        EXPECT_EQ(hand.actor, tested.firstToAct);
        for (const PokerSeat& seat : hand.seats) {
            EXPECT_EQ(seat.holeCards.size(), seat.folded ? 0u : 2u) << seat.id;
            EXPECT_EQ(seat.folded, tested.stacks[static_cast<std::size_t>(seat.id)] == 0) << seat.id;
        }
        expectValid(hand);
    }
    const PokerHand alone = dealFixed({0, 0, 1000}, 2);
    EXPECT_EQ(alone.street, PokerStreet::complete);
    EXPECT_FALSE(alone.smallBlindSeat.has_value());
    EXPECT_TRUE(alone.seats[2].holeCards.empty());
    EXPECT_EQ(alone.seats[2].stack, 1000);
    EXPECT_TRUE(alone.settledPots.empty());
    expectValid(alone);
}

TEST(NoLimitRules, BlindsPostedAllInRunOutWithoutAnotherMove) {
    // Heads-up, dealer 0 posts the small blind; nobody can bet against an all-in blind.
    struct Case {
        std::vector<std::int64_t> stacks;
        std::int64_t contestedPot;
        std::map<int, std::int64_t> returnedBets;
    };
    const Case cases[] = {
        {{30, 1000}, 60, {{1, 70}}},  // the small blind short: the big blind's excess comes back
        {{50, 1000}, 100, {{1, 50}}}, // the small blind exactly all in
        {{1000, 30}, 60, {{0, 20}}},  // the big blind short: the dealer owes nothing more
        {{40, 40}, 80, {}},           // both all in on the blinds
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(::testing::PrintToString(tested.stacks));
        const PokerHand hand = dealFixed(tested.stacks, 0);
        EXPECT_EQ(hand.street, PokerStreet::complete);
        EXPECT_EQ(hand.board.size(), 5u);
        ASSERT_EQ(hand.settledPots.size(), 1u);
        EXPECT_EQ(hand.settledPots[0].amount, tested.contestedPot);
        EXPECT_EQ(hand.settledPots[0].eligibleSeats, (std::vector<int>{0, 1}));
        EXPECT_EQ(hand.returnedBets, tested.returnedBets);
        EXPECT_EQ(hand.seats[0].stack + hand.seats[1].stack, tested.stacks[0] + tested.stacks[1]);
        expectValid(hand);
    }
}

TEST(NoLimitRules, SmallBlindCallingAllInLeavesTheBigBlindNoOption) {
    PokerHand hand = dealFixed({100, 1000}, 0);
    // Not enough for a full raise to 200, but going all in is allowed.
    EXPECT_EQ(hand.options(), (PokerOptions{50, false, std::nullopt, 100, true}));
    expectRefused(hand, PokerAction::raiseTo(100));
    play(hand, 0, PokerAction::allIn());
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_EQ(hand.board.size(), 5u);
    ASSERT_EQ(hand.settledPots.size(), 1u);
    EXPECT_EQ(hand.settledPots[0].amount, 200);
    EXPECT_EQ(hand.settledPots[0].eligibleSeats, (std::vector<int>{0, 1}));
    EXPECT_TRUE(hand.returnedBets.empty());
}

TEST(NoLimitRules, AllInOverbetIsCalledForLessAndTheRestReturned) {
    PokerHand hand = dealFixed({1000, 400}, 0);
    play(hand, 0, PokerAction::allIn());
    EXPECT_EQ(hand.betToMatch, 1000);
    // Facing more than it holds: the call is capped at the stack and nobody is left to raise against.
    EXPECT_EQ(hand.options(), (PokerOptions{300, false, std::nullopt, 400, true}));
    expectRefused(hand, PokerAction::raiseTo(400));
    play(hand, 1, PokerAction::call());
    EXPECT_EQ(hand.street, PokerStreet::complete);
    ASSERT_EQ(hand.settledPots.size(), 1u);
    EXPECT_EQ(hand.settledPots[0].amount, 800);
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{0, 600}}));
    EXPECT_EQ(hand.pot(), 800);
}

TEST(NoLimitRules, ShortBlindsInAThreeHandedPot) {
    // Small blind all in for 30: the others still play against the full big blind.
    PokerHand shortSmall = deal({1000, 30, 1000}, 0);
    EXPECT_EQ(shortSmall.seats[1].contribution, 30);
    EXPECT_EQ(shortSmall.options(), (PokerOptions{100, false, 200, 1000, true}));
    play(shortSmall, 0, PokerAction::call());
    EXPECT_EQ(shortSmall.options(), (PokerOptions{0, true, 200, 1000, true}));
    play(shortSmall, 2, PokerAction::check());
    EXPECT_EQ(shortSmall.street, PokerStreet::flop);
    EXPECT_EQ(shortSmall.actor, 2);

    // Big blind all in for 60: the bet to match is still the full big blind, and the all-in seat gets no
    // option. A flop bet folds seat 0, but the all-in seat stays in: the board runs out to a showdown that
    // seat 1's aces win; the side pot and the uncalled bet are seat 1's alone.
    PokerHand shortBig =
        deal({1000, 1000, 60}, 0,
             {card(14, spades), card(7, diamonds), card(13, diamonds), card(14, hearts), card(2, clubs),
              card(13, clubs), card(12, hearts), card(9, clubs), card(5, hearts), card(3, spades),
              card(4, diamonds), card(11, diamonds), card(6, hearts), card(8, spades)});
    EXPECT_EQ(shortBig.betToMatch, 100);
    EXPECT_EQ(shortBig.options(), (PokerOptions{100, false, 200, 1000, true}));
    play(shortBig, 0, PokerAction::call());
    play(shortBig, 1, PokerAction::call());
    EXPECT_EQ(shortBig.street, PokerStreet::flop);
    play(shortBig, 1, PokerAction::raiseTo(100));
    play(shortBig, 0, PokerAction::fold());
    EXPECT_EQ(shortBig.street, PokerStreet::complete);
    EXPECT_TRUE(shortBig.showdown);
    EXPECT_EQ(shortBig.board.size(), 5u);
    EXPECT_EQ(shortBig.settledPots,
              (std::vector<PokerPot>{PokerPot{180, {1, 2}, {1}}, PokerPot{80, {1}, {1}}}));
    EXPECT_EQ(shortBig.payouts, (std::map<int, std::int64_t>{{1, 260}}));
    EXPECT_EQ(shortBig.returnedBets, (std::map<int, std::int64_t>{{1, 100}}));
    EXPECT_EQ(shortBig.seats[0].stack, 900);
    EXPECT_EQ(shortBig.seats[1].stack, 1160);
    EXPECT_EQ(shortBig.seats[2].stack, 0);

    // The same short big blind, but the small blind folds: the dealer's full call is matched only up to 60.
    PokerHand foldedSmall = deal({1000, 1000, 60}, 0);
    play(foldedSmall, 0, PokerAction::call());
    play(foldedSmall, 1, PokerAction::fold());
    EXPECT_EQ(foldedSmall.street, PokerStreet::complete);
    EXPECT_EQ(foldedSmall.board.size(), 5u);
    // The small blind's folded chips make no side pot: one pot of 170 between the two live seats.
    ASSERT_EQ(foldedSmall.settledPots.size(), 1u);
    EXPECT_EQ(foldedSmall.settledPots[0].amount, 170);
    EXPECT_EQ(foldedSmall.settledPots[0].eligibleSeats, (std::vector<int>{0, 2}));
    EXPECT_EQ(foldedSmall.returnedBets, (std::map<int, std::int64_t>{{0, 40}}));

    // All in for less than the big blind: the bet to match stays 100 and the big blind keeps its option.
    PokerHand shortOpener = deal({1000, 1000, 1000, 70}, 0);
    EXPECT_EQ(shortOpener.options(), (PokerOptions{70, false, std::nullopt, 70, true}));
    play(shortOpener, 3, PokerAction::allIn());
    EXPECT_EQ(shortOpener.betToMatch, 100);
    EXPECT_EQ(shortOpener.options(), (PokerOptions{100, false, 200, 1000, true}));
    play(shortOpener, 0, PokerAction::call());
    play(shortOpener, 1, PokerAction::call());
    EXPECT_EQ(shortOpener.options(), (PokerOptions{0, true, 200, 1000, true}));
    play(shortOpener, 2, PokerAction::check());
    EXPECT_EQ(shortOpener.street, PokerStreet::flop);
    EXPECT_EQ(shortOpener.actor, 1);
    EXPECT_EQ(shortOpener.pot(), 370);
}

TEST(NoLimitRules, MinimumRaiseStaysTheLastFullIncrementAfterAShortAllIn) {
    PokerHand hand = dealFixed({2000, 450, 2000}, 0);
    play(hand, 0, PokerAction::raiseTo(300));
    play(hand, 1, PokerAction::allIn()); // 450: 150 more, short of the 200 raise
    EXPECT_EQ(hand.betToMatch, 450);
    EXPECT_EQ(hand.lastFullRaise, 200);
    EXPECT_EQ(hand.streetRaises, 2);
    // The big blind has not moved yet: it may raise, by the full 200 over 450, not by the 150.
    EXPECT_EQ(hand.options(), (PokerOptions{350, false, 650, 2000, true}));
    expectRefused(hand, PokerAction::raiseTo(600));
    play(hand, 2, PokerAction::raiseTo(650));
    // A full re-raise opens the betting again for the seat that raised first.
    EXPECT_EQ(hand.options(), (PokerOptions{350, false, 850, 2000, true}));
    play(hand, 0, PokerAction::call());
    EXPECT_EQ(hand.street, PokerStreet::flop);
    EXPECT_EQ(hand.actor, 2);
    EXPECT_EQ(hand.lastFullRaise, 100);
    EXPECT_EQ(hand.streetRaises, 0);
}

TEST(NoLimitRules, ShortAllInsReopenTheBettingOnlyOnceTheyAddUpToAFullRaise) {
    // Everyone limps, then on the flop seat 3 bets 100, seat 0 calls, seat 1 goes all in for 150.
    const auto toTheFlopBet = [] {
        PokerHand hand = dealFixed({2000, 250, 300, 2000}, 0);
        play(hand, 3, PokerAction::call());
        play(hand, 0, PokerAction::call());
        play(hand, 1, PokerAction::call());
        play(hand, 2, PokerAction::check());
        play(hand, 1, PokerAction::check());
        play(hand, 2, PokerAction::check());
        play(hand, 3, PokerAction::raiseTo(100));
        play(hand, 0, PokerAction::call());
        play(hand, 1, PokerAction::allIn());
        return hand;
    };

    PokerHand oneShort = toTheFlopBet();
    play(oneShort, 2, PokerAction::call());
    // 50 more than seat 3 faced: no raise, no all-in beyond the call.
    EXPECT_EQ(oneShort.options(), (PokerOptions{50, false, std::nullopt, 1900, false}));
    expectRefused(oneShort, PokerAction::raiseTo(250));
    expectRefused(oneShort, PokerAction::allIn());
    play(oneShort, 3, PokerAction::call());
    EXPECT_EQ(oneShort.options(), (PokerOptions{50, false, std::nullopt, 1900, false}));
    play(oneShort, 0, PokerAction::call());
    EXPECT_EQ(oneShort.street, PokerStreet::turn);

    PokerHand twoShort = toTheFlopBet();
    play(twoShort, 2, PokerAction::allIn()); // 200: with seat 1's 150, 100 over seat 3's bet
    EXPECT_EQ(twoShort.lastFullRaise, 100);
    EXPECT_EQ(twoShort.options(), (PokerOptions{100, false, 300, 1900, true}));
    play(twoShort, 3, PokerAction::call());
    EXPECT_EQ(twoShort.options(), (PokerOptions{100, false, 300, 1900, true}));
    play(twoShort, 0, PokerAction::raiseTo(300));
    EXPECT_EQ(twoShort.options(), (PokerOptions{100, false, 400, 1900, true}));
}

TEST(NoLimitRules, BigBlindOptionWhenEveryoneLimps) {
    PokerHand hand = dealFixed({1000, 1000, 1000, 1000}, 3);
    play(hand, 2, PokerAction::call());
    play(hand, 3, PokerAction::call());
    play(hand, 0, PokerAction::call());
    EXPECT_EQ(hand.street, PokerStreet::preflop);
    EXPECT_EQ(hand.options(), (PokerOptions{0, true, 200, 1000, true}));
    expectRefused(hand, PokerAction::call());
    play(hand, 1, PokerAction::raiseTo(300));
    // The raise sends the move round again from the seat after the big blind.
    EXPECT_EQ(hand.options(), (PokerOptions{200, false, 500, 1000, true}));
    play(hand, 2, PokerAction::fold());
    play(hand, 3, PokerAction::call());
    play(hand, 0, PokerAction::call());
    EXPECT_EQ(hand.street, PokerStreet::flop);
    EXPECT_EQ(hand.actor, 0);
    EXPECT_EQ(hand.pot(), 1000);
}

TEST(NoLimitRules, FoldedChipsFeedSidePotsAndTiesShareWithTheOddChipAfterTheDealer) {
    // Seat 1 holds three aces and wins the main pot; seats 0 and 2 tie with kings for the side pots.
    PokerHand hand = deal({1000, 300, 600, 1000}, 0,
                          {card(14, clubs), card(13, hearts), card(12, clubs), card(13, clubs),
                           card(14, diamonds), card(7, diamonds), card(12, diamonds), card(7, spades),
                           card(3, clubs), card(14, spades), card(13, diamonds), card(8, clubs),
                           card(3, diamonds), card(4, hearts), card(3, hearts), card(2, diamonds)});
    play(hand, 3, PokerAction::raiseTo(401));
    play(hand, 0, PokerAction::call());
    play(hand, 1, PokerAction::allIn()); // 300, a call for less
    EXPECT_EQ(hand.betToMatch, 401);
    play(hand, 2, PokerAction::call());
    EXPECT_EQ(hand.street, PokerStreet::flop);
    play(hand, 2, PokerAction::allIn()); // 199
    play(hand, 3, PokerAction::fold());
    // Only all-in seats are left against seat 0: it may call, never raise.
    EXPECT_EQ(hand.options(), (PokerOptions{199, false, std::nullopt, 599, false}));
    expectRefused(hand, PokerAction::allIn());
    play(hand, 0, PokerAction::call());

    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_EQ(hand.board.size(), 5u);
    EXPECT_TRUE(hand.showdown);
    EXPECT_EQ(hand.settledPots,
              (std::vector<PokerPot>{PokerPot{1200, {0, 1, 2}, {1}}, PokerPot{701, {0, 2}, {2, 0}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{0, 350}, {1, 1200}, {2, 351}}));
    EXPECT_TRUE(hand.returnedBets.empty());
    const std::vector<std::int64_t> stacks{750, 1200, 351, 599};
    for (std::size_t seat = 0; seat < stacks.size(); ++seat) {
        EXPECT_EQ(hand.seats[seat].stack, stacks[seat]) << seat;
    }
    EXPECT_EQ(hand.pot(), 1901);
}

TEST(NoLimitRules, EveryoneFoldingToABetGivesItBackUncalled) {
    PokerHand hand = dealFixed({1000, 1000, 1000}, 0);
    play(hand, 0, PokerAction::call());
    play(hand, 1, PokerAction::call());
    play(hand, 2, PokerAction::check());
    play(hand, 1, PokerAction::check());
    play(hand, 2, PokerAction::raiseTo(250));
    play(hand, 0, PokerAction::fold());
    play(hand, 1, PokerAction::fold());
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_FALSE(hand.showdown);
    EXPECT_EQ(hand.board.size(), 3u);
    EXPECT_EQ(hand.settledPots, (std::vector<PokerPot>{PokerPot{300, {2}, {2}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{2, 300}}));
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{2, 250}}));
    EXPECT_EQ(hand.seats[2].stack, 1200);
}
