/*
 * Pins down how the bot turns its cards, the price of a call and one random draw below 100 into an
 * action. A Spot is expanded by spotHand into a two-seat PokerHand, decide hands botAction a
 * scripted draw and checks that exactly one was consumed, and the tests compare the returned
 * action. The hands are filled in field by field rather than played, so the betting fields have to
 * agree with one another before a decision is asked for.
 */
#include "poker_hand.h"
#include "poker_hand_fixtures.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

namespace {

constexpr auto clubs = PokerSuit::clubs;
constexpr auto diamonds = PokerSuit::diamonds;
constexpr auto hearts = PokerSuit::hearts;
constexpr auto spades = PokerSuit::spades;

struct Spot {
    std::vector<PokerCard> holeCards;
    std::vector<PokerCard> board;
    // The table measures the price of a call as toCall against stack, so with the default stack of
    // 1000 a toCall of 240 is a price of 24 %.
    std::int64_t toCall = 0;
    std::int64_t stack = 1000;
    std::int64_t potBefore = 0; // chips already in from earlier streets, split between the two seats
};

// Seat 0 is to act against seat 1, which has bet toCall on this street and holds plenty behind. The big blind
// is 100, so raising is open whenever the stack covers toCall plus a full raise.
PokerHand spotHand(const Spot& spot) {
    PokerHand hand;
    // The halving is integer division, so potBefore has to be even for hand.pot() to give it back:
    // 300 becomes 150 for each seat.
    hand.seats = {PokerSeat{0, "Bot", spot.stack, spot.holeCards, 0, spot.potBefore / 2, false},
                  PokerSeat{1,
                            "Other",
                            10000,
                            {card(2, spades), card(3, spades)},
                            spot.toCall,
                            spot.potBefore / 2 + spot.toCall,
                            false}};
    hand.board = spot.board;
    hand.street = spot.board.empty()       ? PokerStreet::preflop
                  : spot.board.size() == 3 ? PokerStreet::flop
                  : spot.board.size() == 4 ? PokerStreet::turn
                                           : PokerStreet::river;
    hand.actor = 0;
    hand.dealer = 1;
    hand.smallBlind = 50;
    hand.bigBlind = 100;
    // Seat 0 has no entry because it has not acted on this street yet, while seat 1 has acted
    // against its own bet.
    hand.lastActedAgainst = {std::nullopt, spot.toCall};
    hand.betToMatch = spot.toCall;
    // With nothing bet the big blind is the smallest raise; a bet of 200 counts as a full raise of
    // 200, so the next raise goes to at least 400. The explicit template argument is needed
    // because toCall and the literal 100 have different types.
    hand.lastFullRaise = std::max<std::int64_t>(spot.toCall, 100);
    hand.streetRaises = 0;
    return hand;
}

PokerAction decide(const PokerHand& hand, std::int64_t draw) {
    ScriptedRandomSource source;
    source.scriptBelow(draw, 100);
    const PokerAction action = hand.botAction(source);
    // A bot that skipped the draw when its choice is forced, as with a premium pair that can only
    // call, would fail here.
    EXPECT_EQ(source.draws(), 1u);
    return action;
}

const std::vector<PokerCard> queens{card(12, hearts), card(12, clubs)};
const std::vector<PokerCard> sevenTwo{card(7, hearts), card(2, clubs)};
const std::vector<PokerCard> aceKing{card(14, hearts), card(13, clubs)};

} // namespace

TEST(PokerBot, WithoutActorFoldsWithoutDrawing) {
    // Seat 1's 30 chips are fewer than either blind, so posting puts it all in and the hand is
    // over as soon as it is dealt, with no actor left.
    const PokerHand complete = dealFixed({1000, 30}, 0);
    ScriptedRandomSource source;
    EXPECT_EQ(complete.botAction(source), PokerAction::fold());
    EXPECT_EQ(source.draws(), 0u);
}

TEST(PokerBot, DecisionTable) {
    // A flop on which seven-two holds nothing and queens hold no more than their pair.
    const std::vector<PokerCard> flop{card(9, diamonds), card(5, spades), card(4, diamonds)};
    struct Case {
        const char* label;
        Spot spot;
        std::int64_t draw;
        PokerAction expected;
    };
    // Neighbouring draws mark the borders: a premium pair raises at 42 but not at 43, seven-two
    // bluffs up to 7, calls up to 54 and folds from 55, and ace-king calls up to 84. With nothing
    // bet the minimum raise is to 100, and against a bet of 200 it is to 400. With 950 to call
    // from 1000 chips the minimum raise would be to 1900, so even the bluffing draw of 0 ends in a
    // fold.
    const Case cases[] = {
        {"premium pair raises to the minimum", {queens, {}, 0}, 42, PokerAction::raiseTo(100)},
        {"premium pair checks", {queens, {}, 0}, 43, PokerAction::check()},
        {"premium pair always calls", {queens, {}, 900, 1000}, 99, PokerAction::call()},
        {"premium pair with raising allowed calls", {queens, {}, 100}, 43, PokerAction::call()},
        {"bluff raise", {sevenTwo, flop, 100}, 0, PokerAction::raiseTo(200)},
        {"bluff raise at the edge", {sevenTwo, flop, 100}, 7, PokerAction::raiseTo(200)},
        {"weak hand calls a tenth of its stack", {sevenTwo, flop, 100}, 8, PokerAction::call()},
        {"weak hand calls up to 54", {sevenTwo, flop, 100}, 54, PokerAction::call()},
        {"weak hand folds from 55", {sevenTwo, flop, 100}, 55, PokerAction::fold()},
        {"weak hand checks when free", {sevenTwo, flop, 0}, 99, PokerAction::check()},
        {"cheap call is always made", {sevenTwo, flop, 40}, 99, PokerAction::call()},
        {"broadway raises", {aceKing, {}, 200}, 7, PokerAction::raiseTo(400)},
        {"broadway calls", {aceKing, {}, 200}, 84, PokerAction::call()},
        {"broadway folds from 85", {aceKing, {}, 200}, 85, PokerAction::fold()},
        {"broadway folds a price above 24 %", {aceKing, {}, 300}, 8, PokerAction::fold()},
        {"broadway folds a price above 24 % at 84", {aceKing, {}, 300}, 84, PokerAction::fold()},
        {"a stack of one pays the whole price", {sevenTwo, flop, 1, 1}, 0, PokerAction::fold()},
        {"a stack of one with a premium pair calls", {queens, flop, 1, 1}, 99, PokerAction::call()},
        {"tens are a premium pair",
         {{card(10, hearts), card(10, clubs)}, {}, 0},
         42,
         PokerAction::raiseTo(100)},
        {"nines are not", {{card(9, hearts), card(9, clubs)}, {}, 0}, 42, PokerAction::check()},
        {"a low pocket pair calls up to 84",
         {{card(6, hearts), card(6, clubs)}, {}, 200},
         84,
         PokerAction::call()},
        {"a low pocket pair folds from 85",
         {{card(6, hearts), card(6, clubs)}, {}, 200},
         85,
         PokerAction::fold()},
        {"one pair is no made hand", {{card(9, hearts), card(2, clubs)}, flop, 0}, 20, PokerAction::check()},
        {"a price of exactly 24 % is still called", {sevenTwo, flop, 240}, 54, PokerAction::call()},
        {"raising closed: no bluff even with all-in open",
         {sevenTwo, flop, 950, 1000},
         0,
         PokerAction::fold()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decide(spotHand(c.spot), c.draw), c.expected) << c.label;
    }
}

TEST(PokerBot, MadeHandRaisesByHalfThePotAtMostTheMinimum) {
    // Two pair, nines and fives, on the flop; the flop's first bet must be at least 200 here.
    const std::vector<PokerCard> holes{card(9, clubs), card(5, hearts)};
    const std::vector<PokerCard> flop{card(9, diamonds), card(5, spades), card(4, diamonds)};
    struct Case {
        std::int64_t potBefore;
        std::int64_t stack;
        std::int64_t expectedRaiseTo;
    };
    // The raise goes to the minimum plus half the pot, with that half capped at the minimum and
    // the total at the stack: 200 + 150 = 350, then 200 + min(300, 200) = 400, then 350 cut down
    // to the 300 chips held.
    for (const Case c : {Case{300, 1000, 350}, Case{600, 1000, 400}, Case{300, 300, 300}}) {
        PokerHand hand = spotHand({holes, flop, 0, c.stack, c.potBefore});
        // Set after spotHand, which fixes the big blind at 100; both fields move together so that
        // the first bet starts at 200.
        hand.bigBlind = 200;
        hand.lastFullRaise = 200;
        ASSERT_EQ(hand.options()->minimumRaiseTo, 200);
        ASSERT_EQ(hand.pot(), c.potBefore);
        EXPECT_EQ(decide(hand, 10), PokerAction::raiseTo(c.expectedRaiseTo)) << c.potBefore << " " << c.stack;
        // Draw 43 lies past the raising range, as it does for a premium pair, and with nothing to
        // call the bot checks.
        EXPECT_EQ(decide(hand, 43), PokerAction::check());
    }
}
