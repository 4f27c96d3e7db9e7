/*
 * Tests how a finished poker hand pays out: side pots, returned bets, ties, odd chips and pots won
 * without a comparison. Most cases build a hand directly with handToSettle, which fills in seats
 * and board and then calls settle; others deal a fixed hand and play it out through apply. The
 * checks then read settledPots, payouts, returnedBets and the stacks. The last test adds a stored
 * pot through JSON and shows that settling leaves it alone.
 */
#include "json_read.h"
#include "poker_hand.h"
#include "poker_hand_fixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr auto clubs = PokerSuit::clubs;
constexpr auto diamonds = PokerSuit::diamonds;
constexpr auto hearts = PokerSuit::hearts;
constexpr auto spades = PokerSuit::spades;

struct SeatSpec {
    // The seat's total for the whole hand, not for one street; the different totals are what cut
    // the pot into levels.
    std::int64_t contribution;
    bool folded;
    std::vector<PokerCard> holeCards;
};

// A hand whose betting is over: every chip is in the contributions, the stacks are empty.
PokerHand handToSettle(const std::vector<SeatSpec>& specs, const std::vector<PokerCard>& board, int dealer) {
    PokerHand hand;
    for (std::size_t index = 0; index < specs.size(); ++index) {
        PokerSeat seat;
        seat.id = static_cast<int>(index);
        seat.name = "Seat " + std::to_string(index);
        seat.contribution = specs[index].contribution;
        seat.folded = specs[index].folded;
        seat.holeCards = specs[index].holeCards;
        hand.seats.push_back(seat);
    }
    hand.board = board;
    // Of the streets only these two are set: an empty board stands for a hand that ended before
    // the flop, any other for one that reached the river.
    hand.street = board.empty() ? PokerStreet::preflop : PokerStreet::river;
    hand.dealer = dealer;
    // One entry per seat, so the list matches the seats by index.
    hand.lastActedAgainst.assign(specs.size(), std::nullopt);
    // Comes last because settling works from the seats, board and dealer set above.
    hand.settle();
    return hand;
}

// Nothing on it makes a straight or a flush.
const std::vector<PokerCard> dryBoard{card(2, clubs), card(7, diamonds), card(9, hearts), card(11, spades),
                                      card(13, diamonds)};
// Holds a pair and finds the third nine on dryBoard, so it beats pairOfKings, which beats
// pairOfJacks, which beats aceHigh. The expected winners below rest on this order.
const std::vector<PokerCard> tripleNines{card(9, clubs), card(9, diamonds)};
const std::vector<PokerCard> pairOfKings{card(13, clubs), card(12, clubs)};
const std::vector<PokerCard> pairOfJacks{card(11, clubs), card(3, diamonds)};
const std::vector<PokerCard> aceHigh{card(14, hearts), card(4, spades)};

// Plays check or call for every seat until the hand is settled.
void playPassivelyToTheEnd(PokerHand& hand) {
    // Settling clears the actor, which ends the loop and also guards the dereference of options.
    // The assertion leaves the function when an action is refused; without that the same seat
    // would be asked forever.
    while (hand.actor) {
        ASSERT_TRUE(hand.apply(hand.options()->canCheck ? PokerAction::check() : PokerAction::call()));
    }
}

// Three seats of 1000 on the flop, 100 each in the middle, seat 1 to act.
PokerHand flopHand() {
    PokerHand hand = dealFixed({1000, 1000, 1000}, 0);
    // Seat 0 calls the big blind of 100, seat 1 completes its small blind of 50 and seat 2 checks,
    // which closes the first betting round.
    for (const PokerAction& action : {PokerAction::call(), PokerAction::call(), PokerAction::check()}) {
        hand.apply(action);
    }
    return hand;
}

// The hand as a stored file can carry it: one more settled pot read back with the rest.
PokerHand withStoredPot(const PokerHand& hand, const char* pot) {
    // Goes through JSON and back, so the extra pot enters the hand by the same reading code as
    // stored data.
    JsonValue object = toJson(hand);
    object["settledPots"].push_back(parseJson(pot));
    return fromJson<PokerHand>(object);
}

} // namespace

// Seats 0 and 1 fold, leaving seat 2 with its big blind of 100. Only 50 of that was matched, by
// the small blind, so 50 goes back and the pot is 50 + 50 = 100. The stack ends at 900 + 50 + 100
// = 1050.
TEST(PokerSettlement, EveryoneFoldsToTheBigBlind) {
    PokerHand hand = dealFixed({1000, 1000, 1000}, 0);
    ASSERT_TRUE(hand.apply(PokerAction::fold()));
    ASSERT_TRUE(hand.apply(PokerAction::fold()));
    EXPECT_EQ(hand.street, PokerStreet::complete);
    EXPECT_FALSE(hand.actor.has_value());
    EXPECT_FALSE(hand.showdown);
    EXPECT_EQ(hand.settledPots, (std::vector<PokerPot>{PokerPot{100, {2}, {2}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{2, 100}}));
    EXPECT_EQ(hand.returnedBets, (std::map<int, std::int64_t>{{2, 50}}));
    EXPECT_EQ(hand.pot(), 100);
    EXPECT_EQ(hand.seats[2].stack, 1050);
    EXPECT_EQ(hand.seats[2].contribution, 100); // kept as the record of who put in what
}

TEST(PokerSettlement, SidePotsByContributionLevel) {
    struct Case {
        const char* label;
        std::vector<SeatSpec> seats;
        std::vector<PokerPot> pots;
        std::map<int, std::int64_t> payouts;
        std::map<int, std::int64_t> returned;
        // False when the pots were won without comparing hands; a case that leaves it out expects
        // a showdown.
        bool showdown = true;
    };
    // Contributions of 100, 300 and 300 give a level of 3 x 100 = 300 open to three seats and one
    // of 2 x 200 = 400 open to two. When the 200 of a folded seat cuts the levels, 600 and 200
    // have the same live seats and merge into one pot of 800. Against 500, a call of 200 makes a
    // pot of 400 and sends 300 back.
    const Case cases[] = {
        {"short all-in holds the best hand",
         {{100, false, tripleNines}, {300, false, pairOfKings}, {300, false, pairOfJacks}},
         {{300, {0, 1, 2}, {0}}, {400, {1, 2}, {1}}},
         {{0, 300}, {1, 400}},
         {}},
        {"short all-in holds the worst hand",
         {{100, false, aceHigh}, {300, false, pairOfKings}, {300, false, tripleNines}},
         {{300, {0, 1, 2}, {2}}, {400, {1, 2}, {2}}},
         {{2, 700}},
         {}},
        {"a folded seat feeds every level up to its chips, is never eligible and makes no side pot",
         {{200, true, tripleNines}, {300, false, pairOfKings}, {300, false, pairOfJacks}},
         {{800, {1, 2}, {1}}},
         {{1, 800}},
         {}},
        {"an uncalled part comes back",
         {{500, false, pairOfJacks}, {200, false, pairOfKings}},
         {{400, {0, 1}, {1}}},
         {{1, 400}},
         {{0, 300}}},
        {"everyone who reached a level folded: the live seats share it",
         {{300, true, tripleNines}, {300, true, pairOfKings}, {100, false, pairOfJacks}},
         {{300, {2}, {2}}, {400, {}, {2}}},
         {{2, 700}},
         {},
         false},
    };
    for (const Case& c : cases) {
        const PokerHand hand = handToSettle(c.seats, dryBoard, 0);
        EXPECT_EQ(hand.settledPots, c.pots) << c.label;
        EXPECT_EQ(hand.payouts, c.payouts) << c.label;
        EXPECT_EQ(hand.returnedBets, c.returned) << c.label;
        EXPECT_EQ(hand.showdown, c.showdown) << c.label;
        // Stacks start at zero, so after settling they hold only payouts and returned bets. Their
        // sum must equal the contributions: no chip is lost or made, odd chips included.
        std::int64_t paid = 0;
        std::int64_t putIn = 0;
        for (const PokerSeat& seat : hand.seats) {
            paid += seat.stack;
            putIn += seat.contribution;
        }
        EXPECT_EQ(paid, putIn) << c.label;
    }
}

TEST(PokerSettlement, TiesAreListedFromTheSeatAfterTheDealerWhoGetsTheOddChips) {
    // The board plays for both live seats; dealer 2 of 4, so seat 3 comes before seat 1.
    const std::vector<PokerCard> royalBoard{card(10, spades), card(11, spades), card(12, spades),
                                            card(13, spades), card(14, spades)};
    // The pot is 1 + 150 + 0 + 150 = 301. Each winner gets 150 and the chip left over goes to seat
    // 3, first after the dealer. The folded seat's single chip does not open a pot of its own.
    const PokerHand hand = handToSettle({{1, true, {card(2, clubs), card(3, clubs)}},
                                         {150, false, {card(2, hearts), card(3, hearts)}},
                                         {0, true, {}},
                                         {150, false, {card(4, diamonds), card(5, diamonds)}}},
                                        royalBoard, 2);
    EXPECT_EQ(hand.settledPots, (std::vector<PokerPot>{PokerPot{301, {1, 3}, {3, 1}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{1, 150}, {3, 151}}));
}

TEST(PokerSettlement, OddChipsAreSharedOnceOverAPotThatFoldedSeatsFedAtSeveralLevels) {
    // Folded seats at 1 and 4 make levels 1 (five chips) and 4 (nine chips) contested by the same two
    // seats: shared level by level, the seat after the dealer would take an odd chip from each, 8 to 6.
    const std::vector<PokerCard> royalBoard{card(10, spades), card(11, spades), card(12, spades),
                                            card(13, spades), card(14, spades)};
    const PokerHand hand = handToSettle({{4, false, {card(2, hearts), card(3, hearts)}},
                                         {4, false, {card(4, diamonds), card(5, diamonds)}},
                                         {1, true, {}},
                                         {4, true, {}},
                                         {1, true, {}}},
                                        royalBoard, 0);
    // The levels are merged before sharing, so 14 splits evenly into 7 and 7. Seat 1 still leads
    // the winners as the first seat after dealer 0.
    EXPECT_EQ(hand.settledPots, (std::vector<PokerPot>{PokerPot{14, {0, 1}, {1, 0}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{0, 7}, {1, 7}}));
}

TEST(PokerSettlement, HandsWithoutFiveCardsAreNotCompared) {
    // With no board a seat has just its two hole cards, so the kings do not beat the jacks and the
    // 200 is halved.
    const PokerHand hand = handToSettle({{100, false, pairOfKings}, {100, false, pairOfJacks}}, {}, 1);
    EXPECT_EQ(hand.settledPots, (std::vector<PokerPot>{PokerPot{200, {0, 1}, {0, 1}}}));
    EXPECT_EQ(hand.payouts, (std::map<int, std::int64_t>{{0, 100}, {1, 100}}));
}

TEST(PokerSettlement, PotsWonWithoutComparingGoToTheLiveSeatsInIndexOrder) {
    // Dealer 0, so the order after the dealer would put seat 1 first and give it the odd chips.
    struct Case {
        const char* label;
        std::vector<SeatSpec> seats;
        std::vector<PokerCard> board;
        std::vector<PokerPot> pots;
        std::map<int, std::int64_t> payouts;
    };
    // In the first case 203 splits into 102 and 101, and seat 0 takes the odd chip by index. In
    // the second, level 100 holds 5 x 100 = 500 and goes to the triple nines; level 301 adds 3 x
    // 201 = 603 from folded seats alone, shared 302 and 301. Seat 1 ends with 500 + 301 = 801.
    const Case cases[] = {
        {"nobody reached five cards",
         {{101, false, pairOfJacks}, {101, false, pairOfKings}, {1, true, tripleNines}},
         {},
         {{203, {0, 1}, {0, 1}}},
         {{0, 102}, {1, 101}}},
        {"every seat that reached the level folded, the better hand live included",
         {{100, false, pairOfJacks},
          {100, false, tripleNines},
          {301, true, aceHigh},
          {301, true, pairOfKings},
          {301, true, {card(3, clubs), card(4, clubs)}}},
         dryBoard,
         {{500, {0, 1}, {1}}, {603, {}, {0, 1}}},
         {{0, 302}, {1, 801}}},
    };
    for (const Case& c : cases) {
        const PokerHand hand = handToSettle(c.seats, c.board, 0);
        EXPECT_EQ(hand.settledPots, c.pots) << c.label;
        EXPECT_EQ(hand.payouts, c.payouts) << c.label;
        // The highest contribution is matched by at least one other seat in both cases, so there
        // is no uncalled part.
        EXPECT_TRUE(hand.returnedBets.empty()) << c.label;
    }
}

TEST(SplitPot, SharesWithOddChipsToTheFirstWinners) {
    using Shares = std::vector<std::pair<int, std::int64_t>>;
    // A pot of zero still lists each winner, in the order given, with a share of zero.
    EXPECT_EQ(splitPot(0, {4, 1, 2}), (Shares{{4, 0}, {1, 0}, {2, 0}}));
    // 7 / 3 leaves 2 each and 1 over, which goes to the first winner in the list; the seat numbers
    // themselves do not matter.
    EXPECT_EQ(splitPot(7, {4, 1, 2}), (Shares{{4, 3}, {1, 2}, {2, 2}}));
    EXPECT_EQ(splitPot(301, {3, 1}), (Shares{{3, 151}, {1, 150}}));
    EXPECT_EQ(splitPot(5, {6}), (Shares{{6, 5}}));
    // Without winners the result is empty, and there is no division by their number.
    EXPECT_TRUE(splitPot(500, {}).empty());
}

TEST(PokerSettlement, PotsAHandAlreadyCarriedAreNeitherMergedNorPaid) {
    // The yardstick: the same hand played to its end without a stored pot. The comparisons below
    // need flopHand to deal the same cards each time.
    PokerHand clean = flopHand();
    playPassivelyToTheEnd(clean);
    // The indexing that follows needs one pot with one winner, so a change to the fixed cards that
    // brings a tie stops the test here.
    ASSERT_EQ(clean.settledPots.size(), 1u);
    ASSERT_EQ(clean.settledPots[0].winners.size(), 1u);
    const int realWinner = clean.settledPots[0].winners[0];
    // One seat further round the table of three, so it differs from the real winner; a merged or
    // paid pot would then show up in the payouts.
    const std::string wrongSeat = std::to_string((realWinner + 1) % 3);
    // The stored pots try a large amount with nobody eligible, an amount of zero for the same
    // seats as the real pot, and a winner, 7, for whom there is no seat.
    const std::string pots[] = {
        R"({"amount":1000,"eligibleSeats":[],"winners":[0]})",
        // The pot this hand makes has the same eligible seats.
        R"({"amount":0,"eligibleSeats":[0,1,2],"winners":[)" + wrongSeat + "]}",
        R"({"amount":10,"eligibleSeats":[0],"winners":[7]})",
    };
    for (const std::string& pot : pots) {
        PokerHand forged = withStoredPot(flopHand(), pot.c_str());
        // The hand is invalid as soon as it is read, yet it must still play on and settle
        // correctly.
        EXPECT_FALSE(forged.isValid()) << pot;
        playPassivelyToTheEnd(forged);
        // Compares whole seats, so stacks and contributions must match the clean hand as well as
        // the cards.
        EXPECT_EQ(forged.seats, clean.seats) << pot;
        EXPECT_EQ(forged.payouts, clean.payouts) << pot;
        EXPECT_EQ(forged.returnedBets, clean.returnedBets) << pot;
        // Stops before the indexing if the count is off. The stored pot stays first and unchanged,
        // and the pot made by this hand is appended after it.
        ASSERT_EQ(forged.settledPots.size(), 2u) << pot;
        EXPECT_EQ(forged.settledPots[0], fromJson<PokerPot>(parseJson(pot))) << pot;
        EXPECT_EQ(forged.settledPots[1], clean.settledPots[0]) << pot;
    }
}
