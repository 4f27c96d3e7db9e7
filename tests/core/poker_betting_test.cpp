/*
 * Pins the betting engine's arithmetic by dealing hands with chosen stacks, applying short lists
 * of moves and comparing the resulting state with numbers worked out by hand. Moves name no seat:
 * a hand passes each one to its current actor, so the order of a list decides who makes which
 * move, and adding or dropping one shifts all that follow. A hand holds its whole state as a
 * value, so tests copy one to branch from the same position. Blinds are 50 and 100 unless a test
 * passes others to init.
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

// Stops at the first refused move, because a fatal assertion in a void helper returns from the
// helper; the calling test then goes on. A refusal leaves the hand as it was, so the printed actor
// is the seat whose move was refused, or -1 if nobody was to act.
void play(PokerHand& hand, const std::vector<PokerAction>& moves) {
    for (const PokerAction& move : moves) {
        ASSERT_TRUE(hand.apply(move))
            << "move of kind " << rawValue(move.kind) << " at actor " << hand.actor.value_or(-1);
    }
}

} // namespace

TEST(PokerBetting, HeadsUpDealerPostsSmallBlindActsFirstBeforeTheFlopAndLastAfter) {
    // Clubs are the four hole cards, dealt one at a time from the seat after the dealer: seat 1
    // gets 2 and 4, seat 0 gets 3 and 5. Hearts are the burn and the flop, so a slip in the
    // dealing order shows up as a wrong suit or rank.
    const std::vector<PokerCard> first{card(2, clubs),  card(3, clubs),  card(4, clubs),  card(5, clubs),
                                       card(6, hearts), card(7, hearts), card(8, hearts), card(9, hearts)};
    PokerHand hand = PokerHand::init({"A", "B"}, {1000, 1000}, 0, 50, 100, stackedDeck(first));
    EXPECT_EQ(hand.smallBlindSeat, 0);
    EXPECT_EQ(hand.bigBlindSeat, 1);
    EXPECT_EQ(hand.seats[0].streetBet, 50);
    EXPECT_EQ(hand.seats[1].streetBet, 100);
    EXPECT_EQ(hand.seats[1].holeCards, (std::vector<PokerCard>{card(2, clubs), card(4, clubs)}));
    EXPECT_EQ(hand.seats[0].holeCards, (std::vector<PokerCard>{card(3, clubs), card(5, clubs)}));
    EXPECT_EQ(hand.actor, 0);
    EXPECT_EQ(hand.betToMatch, 100);
    EXPECT_EQ(hand.lastFullRaise, 100);
    // Empty on a fresh deal, which is not the same as 0: an empty optional does not compare equal
    // to the 0 checked on the flop below.
    EXPECT_FALSE(hand.streetRaises.has_value());
    EXPECT_EQ(hand.raiseLabel(), "Raise");

    play(hand, {PokerAction::call()});
    EXPECT_EQ(hand.actor, 1); // the big blind's option
    play(hand, {PokerAction::check()});
    EXPECT_EQ(hand.street, PokerStreet::flop);
    // The burn is 6 of hearts; the flop follows it.
    EXPECT_EQ(hand.board, (std::vector<PokerCard>{card(7, hearts), card(8, hearts), card(9, hearts)}));
    EXPECT_EQ(hand.actor, 1);
    EXPECT_EQ(hand.streetRaises, 0);
    EXPECT_EQ(hand.betToMatch, 0);
    // The label depends on the bet as well as on the raise count: with nothing to match it is a
    // bet, even though the count is 0 both here and after an opening bet.
    EXPECT_EQ(hand.raiseLabel(), "Bet");
    play(hand, {PokerAction::check(), PokerAction::check()});
    EXPECT_EQ(hand.street, PokerStreet::turn);
    EXPECT_EQ(hand.actor, 1);
    EXPECT_EQ(hand.board.size(), 4u);
}

TEST(PokerBetting, BlindSeatsAndFirstToActAroundTheTable) {
    struct Case {
        std::vector<std::int64_t> stacks;
        int dealer;
        int expectedDealer;
        int smallBlind;
        int bigBlind;
        int firstToAct;
    };
    // The last two rows give dealers outside the table. They count as seat 0 and are not wrapped
    // round: with three seats, 7 would wrap to 1 and -1 to 2.
    const Case cases[] = {
        {{1000, 1000, 1000}, 0, 0, 1, 2, 0},    {{1000, 1000, 1000, 1000}, 3, 3, 0, 1, 2},
        {{1000, 0, 1000, 1000}, 0, 0, 2, 3, 0}, // the empty seat is skipped
        {{0, 1000, 1000, 1000}, 0, 1, 2, 3, 1}, // an empty dealer seat passes the button on
        {{1000, 0, 1000}, 2, 2, 2, 0, 2},       // two live seats: the dealer posts the small blind
        {{1000, 1000, 1000}, -1, 0, 1, 2, 0},   {{1000, 1000, 1000}, 7, 0, 1, 2, 0},
    };
    for (const Case& c : cases) {
        const PokerHand hand = dealFixed(c.stacks, c.dealer);
        EXPECT_EQ(hand.dealer, c.expectedDealer) << c.dealer;
        EXPECT_EQ(hand.smallBlindSeat, c.smallBlind) << c.dealer;
        EXPECT_EQ(hand.bigBlindSeat, c.bigBlind) << c.dealer;
        EXPECT_EQ(hand.actor, c.firstToAct) << c.dealer;
        for (std::size_t seat = 0; seat < c.stacks.size(); ++seat) {
            // A seat without chips keeps its index but starts folded and without cards, so seat
            // numbers still match the stacks passed in.
            EXPECT_EQ(hand.seats[seat].folded, c.stacks[seat] == 0);
            EXPECT_EQ(hand.seats[seat].holeCards.size(), c.stacks[seat] == 0 ? 0u : 2u);
        }
        EXPECT_TRUE(hand.isValid());
    }
}

TEST(PokerBetting, SeatsBlindsAndStacksAreClamped) {
    // Five names but three stacks: the shorter list sets the number of seats. Both blinds are
    // given as 0 and are lifted to 1.
    const PokerHand three = PokerHand::init(seatNames(5), {100, 200, 300}, 0, 0, 0, stackedDeck({}));
    EXPECT_EQ(three.seats.size(), 3u);
    EXPECT_EQ(three.lastActedAgainst.size(), 3u);
    EXPECT_EQ(three.smallBlind, 1);
    EXPECT_EQ(three.bigBlind, 1);
    // A big blind below the small one is raised to equal it, here from 30 to 40, and the first
    // minimum raise increment follows the corrected value.
    const PokerHand below = PokerHand::init(seatNames(2), {1000, 1000}, 0, 40, 30, stackedDeck({}));
    EXPECT_EQ(below.bigBlind, 40);
    EXPECT_EQ(below.lastFullRaise, 40);
    const PokerHand eleven = PokerHand::init(seatNames(11), std::vector<std::int64_t>(11, 500), 0, 5, 10);
    EXPECT_EQ(eleven.seats.size(), 10u);
    // The negative stack becomes 0, which leaves one live seat, so the hand is complete at once
    // and no blind is posted. That is why seat 0 can be expected to hold exactly the cap, with
    // nothing deducted.
    const PokerHand huge = PokerHand::init(seatNames(2), {std::numeric_limits<std::int64_t>::max(), -5}, 0,
                                           std::numeric_limits<std::int64_t>::max(), 1);
    EXPECT_EQ(huge.seats[0].stack, PokerHand::chipCap);
    EXPECT_EQ(huge.seats[1].stack, 0);
    EXPECT_TRUE(huge.seats[1].folded);
    EXPECT_EQ(huge.smallBlind, PokerHand::chipCap);
    EXPECT_EQ(huge.bigBlind, PokerHand::chipCap);
    EXPECT_EQ(huge.street, PokerStreet::complete);
    EXPECT_TRUE(huge.board.empty());
    EXPECT_TRUE(huge.payouts.empty());
    EXPECT_FALSE(huge.smallBlindSeat.has_value());
}

TEST(PokerBetting, SuppliedDeckIsUsedOnlyWhenItIsAnOrderingOfTheFullDeck) {
    // A valid order that differs from the full deck's own, so the checks below can tell that the
    // supplied deck was really used.
    std::vector<PokerCard> reversed(PokerCard::fullDeck().rbegin(), PokerCard::fullDeck().rend());
    std::vector<PokerCard> duplicate = reversed;
    // Still 52 cards, but one appears twice and another is missing, so a check of the size alone
    // would accept it.
    duplicate[10] = duplicate[11];
    std::vector<PokerCard> short51(reversed.begin(), reversed.end() - 1);
    std::vector<PokerCard> long53 = reversed;
    long53.push_back(reversed[0]);
    {
        // The source has no scripted values, and zero draws proves that a valid deck is not
        // shuffled.
        ScriptedRandomSource source;
        const PokerHand hand = PokerHand::init({"A", "B", "C"}, {100, 100, 100}, 0, 1, 2, reversed, source);
        EXPECT_EQ(source.draws(), 0u);
        EXPECT_EQ(hand.seats[1].holeCards[0], reversed[0]);
        // Dealing starts at seat 1, then goes to seat 2 and to the dealer, so seat 0's first card
        // is the third of the deck.
        EXPECT_EQ(hand.seats[0].holeCards[0], reversed[2]);
        // Six cards have gone to three seats. The next card is at the back of the stored deck, so
        // it is dealt from the end of the vector.
        EXPECT_EQ(hand.deck.back(), reversed[6]);
    }
    for (const auto& bad : {duplicate, short51, long53, std::vector<PokerCard>{}}) {
        // Shuffling 52 cards takes one draw for each position but the last, hence 51 values. The
        // empty deck in the list is refused like the malformed ones.
        ScriptedRandomSource source(std::vector<std::uint64_t>(51, 12345));
        const PokerHand hand = PokerHand::init({"A", "B", "C"}, {100, 100, 100}, 0, 1, 2, bad, source);
        EXPECT_EQ(source.draws(), 51u);
        EXPECT_TRUE(hand.isValid());
        EXPECT_EQ(hand.deck.size() + 6, 52u);
    }
}

TEST(PokerBetting, ShortBigBlindHeadsUpRunsOutAndSettlesInsideInit) {
    // The dealer's 50 already covers the 30 that seat 1 could post, so no seat has a decision left
    // and init plays the hand to its end without a call to apply.
    const PokerHand hand = dealFixed({1000, 30}, 0);
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_EQ(hand.board.size(), 5u);
    EXPECT_FALSE(hand.actor.has_value());
    EXPECT_EQ(hand.seats[1].contribution, 30);
    EXPECT_EQ(hand.pot(), 60);
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{0, 20}}));
    EXPECT_TRUE(hand.showdown);
    // Only the sum is checked, so the test does not depend on who wins: 950 left behind, 20
    // returned and a pot of 60 make 1030.
    EXPECT_EQ(hand.seats[0].stack + hand.seats[1].stack, 1030);
}

TEST(PokerBetting, EveryLiveSeatAllInFromTheBlindsCompletesAtOnce) {
    // The empty dealer seat passes the button to seat 1, which posts 40 of the small blind; seat 2 posts 90.
    const PokerHand hand = dealFixed({0, 40, 90}, 0);
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_EQ(hand.board.size(), 5u);
    // Four hole cards, then five board cards and three burns, one before each of the flop, the
    // turn and the river.
    EXPECT_EQ(hand.deck.size(), 52u - 4 - 8);
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{2, 50}}));
    EXPECT_EQ(hand.pot(), 80);
    EXPECT_EQ(hand.seats[1].stack + hand.seats[2].stack, 130);
    EXPECT_TRUE(hand.isValid());
}

TEST(PokerBetting, MinimumRaiseIsTheLastFullIncrement) {
    PokerHand hand = dealFixed({10000, 10000, 10000}, 0); // first to act: seat 0
    EXPECT_EQ(hand.options()->minimumRaiseTo, 200);
    // The amount is the seat's total bet for the street, not the chips added. Going from 100 to
    // 300 is an increment of 200, so the next raise must reach 500; going on to 800 adds 500, so
    // the one after must reach 1300.
    play(hand, {PokerAction::raiseTo(300)});
    EXPECT_EQ(hand.lastFullRaise, 200);
    EXPECT_EQ(hand.streetRaises, 1);
    EXPECT_EQ(hand.raiseLabel(), "Re-raise");
    EXPECT_EQ(hand.options()->minimumRaiseTo, 500);
    play(hand, {PokerAction::raiseTo(800)});
    EXPECT_EQ(hand.lastFullRaise, 500);
    EXPECT_EQ(hand.options()->minimumRaiseTo, 1300);
    // Seat 2 has its 100 blind in already and owes 700 of the 800. Its maximum still counts that
    // blind, because it too is a total for the street.
    EXPECT_EQ(hand.options()->callAmount, 700);
    EXPECT_EQ(hand.options()->maximumRaiseTo, 10000);
}

TEST(PokerBetting, BetsOnTheFlopStartAtTheBigBlind) {
    PokerHand hand = dealFixed({10000, 10000, 10000}, 0);
    play(hand, {PokerAction::call(), PokerAction::call(), PokerAction::check()});
    ASSERT_EQ(hand.street, PokerStreet::flop);
    EXPECT_EQ(hand.actor, 1);
    EXPECT_EQ(hand.options()->minimumRaiseTo, 100);
    // One chip under the big blind is refused and the move stays with seat 1, which makes the
    // valid bet next.
    EXPECT_FALSE(hand.apply(PokerAction::raiseTo(99)));
    play(hand, {PokerAction::raiseTo(150)});
    EXPECT_EQ(hand.streetRaises, 0); // the opening bet is no raise
    EXPECT_EQ(hand.lastFullRaise, 150);
    EXPECT_EQ(hand.raiseLabel(), "Raise");
    // The opening bet also sets the increment: 150 on top of 150.
    EXPECT_EQ(hand.options()->minimumRaiseTo, 300);
}

TEST(PokerBetting, BigBlindKeepsItsOptionWhenEveryoneCalls) {
    PokerHand hand = dealFixed({1000, 1000, 1000, 1000}, 0);
    play(hand, {PokerAction::call(), PokerAction::call(), PokerAction::call()});
    EXPECT_EQ(hand.street, PokerStreet::preflop);
    // All bets are level at 100, yet the street stays open because seat 2 has only posted its
    // blind and not moved.
    EXPECT_EQ(hand.actor, 2);
    const PokerOptions options = *hand.options();
    EXPECT_TRUE(options.canCheck);
    EXPECT_EQ(options.minimumRaiseTo, 200);
    play(hand, {PokerAction::raiseTo(300)});
    EXPECT_EQ(hand.actor, 3);
}

// Blinds 50/100, five seats, dealer 0: seat 3 (A) opens to 300 and seat 4 (B) goes all in for 400.
TEST(PokerBetting, ShortAllInDoesNotReopenTheBettingForASeatThatMoved) {
    struct Case {
        std::int64_t stackOfA;
        bool canAllIn;
    };
    // Seat A has 300 in and faces 400. With 10000 an all-in would be a raise, which is closed to
    // it; with 400 its last 100 is exactly the call, so going all in is allowed.
    for (const Case c : {Case{10000, false}, Case{400, true}}) {
        PokerHand hand = dealFixed({10000, 10000, 10000, c.stackOfA, 400}, 0);
        play(hand, {PokerAction::raiseTo(300), PokerAction::allIn()});
        // The all-in adds 100 to 300, less than the full 200, so the increment stays. The count of
        // raises includes it all the same.
        EXPECT_EQ(hand.lastFullRaise, 200);
        EXPECT_EQ(hand.streetRaises, 2);
        EXPECT_EQ(hand.betToMatch, 400);
        play(hand, {PokerAction::call(), PokerAction::call(), PokerAction::fold()});
        ASSERT_EQ(hand.actor, 3);
        const PokerOptions options = *hand.options();
        EXPECT_FALSE(options.minimumRaiseTo.has_value());
        EXPECT_EQ(options.callAmount, 100);
        EXPECT_EQ(options.canAllIn, c.canAllIn) << c.stackOfA;
        // With the deep stack 700 would be large enough, as 400 plus 200 is 600. It is refused
        // because the betting is closed to this seat, not for its size.
        EXPECT_FALSE(hand.apply(PokerAction::raiseTo(700)));
        EXPECT_EQ(hand.apply(PokerAction::allIn()), c.canAllIn);
    }
}

TEST(PokerBetting, ShortAllInsThatAddUpToAFullRaiseReopenIt) {
    PokerHand hand = dealFixed({500, 10000, 10000, 10000, 400}, 0);
    // Seat 3 makes it 300, seat 4 goes all in for 400 and seat 0 for 500. Neither all-in is a full
    // raise, but together they put 200 on top of seat 3's bet, which equals the last full
    // increment, so seat 3 may raise again, to at least 700.
    play(hand, {PokerAction::raiseTo(300), PokerAction::allIn(), PokerAction::allIn()});
    EXPECT_EQ(hand.betToMatch, 500);
    EXPECT_EQ(hand.lastFullRaise, 200);
    EXPECT_EQ(hand.streetRaises, 3);
    play(hand, {PokerAction::call(), PokerAction::fold()});
    ASSERT_EQ(hand.actor, 3);
    const PokerOptions options = *hand.options();
    EXPECT_EQ(options.minimumRaiseTo, 700);
    EXPECT_EQ(options.callAmount, 200);
    EXPECT_TRUE(options.canAllIn);
}

TEST(PokerBetting, RefusedMovesLeaveTheHandUnchanged) {
    PokerHand flop = dealFixed({1000, 1000, 1000}, 0);
    play(flop, {PokerAction::call(), PokerAction::call(), PokerAction::check()});
    PokerHand facingBet = flop;
    play(facingBet, {PokerAction::raiseTo(200)});
    // Seat 3 is to act after a short all-in, so its raise is refused even for its whole stack of
    // 10000, which the table below tries both as a raise and as an all-in.
    PokerHand closed = dealFixed({10000, 10000, 10000, 10000, 400}, 0);
    play(closed, {PokerAction::raiseTo(300), PokerAction::allIn(), PokerAction::call(), PokerAction::call(),
                  PokerAction::fold()});
    // Fold and check would both be legal on this flop; the emptied deck alone makes the hand
    // refuse them.
    PokerHand readOnly = flop;
    readOnly.deck.clear();
    const PokerHand complete = dealFixed({1000, 30}, 0);
    // The bet of 200 makes 400 the minimum raise, so 399 is one chip short, while 1001 is more
    // than the seat ever had.
    const std::vector<std::pair<PokerHand, PokerAction>> cases = {
        {flop, PokerAction::call()},
        {facingBet, PokerAction::check()},
        {facingBet, PokerAction::raiseTo(399)},
        {facingBet, PokerAction::raiseTo(1001)},
        {facingBet, PokerAction::raiseTo(-5)},
        {closed, PokerAction::raiseTo(10000)},
        {closed, PokerAction::allIn()},
        {readOnly, PokerAction::fold()},
        {readOnly, PokerAction::check()},
        {complete, PokerAction::fold()},
    };
    for (const auto& [before, move] : cases) {
        PokerHand hand = before;
        EXPECT_FALSE(hand.apply(move)) << rawValue(move.kind) << " " << move.amount;
        // Comparing whole hands also catches a move that changes some field before it is refused.
        EXPECT_EQ(hand, before);
    }
    PokerHand folding = flop;
    EXPECT_TRUE(folding.apply(PokerAction::fold())); // allowed even when checking is
    EXPECT_TRUE(folding.seats[1].folded);
}

TEST(PokerBetting, ShortBigBlindAllInIsMatchedOnlyUpToWhatItPut) {
    // Three seats; the big blind (seat 2) posts 30 all in; seat 0 calls 100 and the small blind folds: the
    // call is matched by nobody above 50, so 50 comes back and the board runs out at once.
    PokerHand hand = dealFixed({1000, 1000, 30}, 0);
    EXPECT_EQ(hand.betToMatch, 100);
    play(hand, {PokerAction::call(), PokerAction::fold()});
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_EQ(hand.board.size(), 5u);
    // The return is measured against the highest other bet, even a folded one: the small blind's
    // 50, not the all-in 30.
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{0, 50}}));
    ASSERT_EQ(hand.settledPots.size(), 2u);
    // Three seats put in 30 each. The folded seat's chips count in the amount, but the seat cannot
    // win them.
    EXPECT_EQ(hand.settledPots[0].amount, 90);
    EXPECT_EQ(hand.settledPots[0].eligibleSeats, (std::vector<int>{0, 2}));
    // Seat 0's own 20 above the all-in level joins the folded 20. With one eligible seat the
    // winner is known whatever the cards, so the whole pot can be compared.
    EXPECT_EQ(hand.settledPots[1], (PokerPot{40, {0}, {0}})); // the folded small blind's 20 above 30
}

TEST(PokerBetting, UncalledBetIsReturnedWhenEveryoneFolds) {
    PokerHand hand = dealFixed({1000, 1000, 1000}, 0);
    play(hand, {PokerAction::raiseTo(600), PokerAction::fold(), PokerAction::fold()});
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_FALSE(hand.showdown);
    // The highest other bet is the big blind's 100, so 500 of the 600 comes back before the pot is
    // paid.
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{0, 500}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{0, 250}}));
    EXPECT_EQ(hand.pot(), 250);
    // 1000 less 600, plus 500 returned and the pot of 250, which is 100 from each of seats 0 and 2
    // and 50 from seat 1.
    EXPECT_EQ(hand.seats[0].stack, 1150);
    // With one live seat left there is no showdown, so the board is not run out as it is after an
    // all-in.
    EXPECT_TRUE(hand.board.empty());
}
