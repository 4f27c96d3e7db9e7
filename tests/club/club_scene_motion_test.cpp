/*
 * Plays chip and card movements of ClubSceneSet on a manual clock and checks where the nodes are
 * at chosen moments. A call such as playChipMoves() places nodes in a group and starts their
 * motions; advancing the clock and then the set moves them. Bets fly to the pot and vanish on
 * landing, payouts stay at the winner until cleared, and dealt cards fade out at their slots.
 * Times count from zero, when the moves start, so the tests probe just before and just after a
 * computed edge.
 */
#include "club_chip_layout.h"
#include "club_scene_set.h"

#include <gtest/gtest.h>

namespace {

using enum PokerChipDenomination;

// A scene on a manual clock: time moves only when the test says so, and every move brings the motion
// to the new time as a frame would.
class SceneMotion : public ::testing::Test {
protected:
    // Takes an absolute time, not a step. The clock has to move first, since set.advance() brings
    // the nodes to the time the clock shows.
    void advanceTo(double seconds) {
        clock.advanceTo(Clock::TimePoint{} +
                        std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
        set.advance();
    }

    // The fields are id, seat, number of seats, amount, payout flag and all-in flag. The table has
    // five seats throughout.
    static PokerChipMove bet(qint64 id, int seat, qint64 amount, bool allIn = false) {
        return {id, seat, 5, amount, false, allIn};
    }
    static PokerChipMove payout(qint64 id, int seat, qint64 amount) {
        return {id, seat, 5, amount, true, false};
    }

    // The indices stand for values 1, 5, 25, 100 and 500 in rising order, so {2, 1, 1, 0, 0} reads
    // 25 + 5 + 5 + 1 + 1 = 37.
    static std::vector<int> indices(const std::vector<ClubNodeRef>& nodes) {
        std::vector<int> result;
        for (const ClubNodeRef& node : nodes) {
            result.push_back(node->chipIndex);
        }
        return result;
    }

    // Points are fractions of the view: the bank, the five seats, the dealer and the five board
    // slots. Tests turn them into scene positions with tablePoint().
    static PokerClubMotionLayout layout() {
        return {{0.5, 0.55},
                {{0.5, 0.85}, {0.15, 0.45}, {0.3, 0.25}, {0.7, 0.25}, {0.85, 0.45}},
                {0.75, 0.3},
                {{0.3, 0.5}, {0.4, 0.5}, {0.5, 0.5}, {0.6, 0.5}, {0.7, 0.5}}};
    }

    // Declared before the set, which is built with it, so that it also outlives the set.
    ManualClock clock;
    ClubSceneSet set{clock};
};

void expectNear(ClubVector actual, ClubVector expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// The index gives the column by its remainder by 3 and the level by its quotient. Chip 7 is in the
// middle column on level 2: y = 0.075 + 2 * 0.01456 = 0.10412. The expected x shifts by 0.008 on
// level 1 and is back on level 2.
TEST_F(SceneMotion, PotChipsStandInRowsOfThreeAtTheFixedPlace) {
    expectNear(set.potChipPosition(0), {-0.17, 0.075, 0.82}, "chip 0");
    expectNear(set.potChipPosition(1), {0, 0.075, 1.02}, "chip 1");
    expectNear(set.potChipPosition(3), {-0.162, 0.08956, 0.82}, "chip 3");
    expectNear(set.potChipPosition(4), {0.008, 0.075 + 0.014 * 1.04, 1.02}, "chip 4");
    expectNear(set.potChipPosition(7), {0, 0.075 + 2 * 0.014 * 1.04, 1.02}, "chip 7");
}

TEST_F(SceneMotion, ABetFliesFromTheSeatAndStaggersItsChips) {
    set.playChipMoves(37, {bet(1, 2, 37)}, true);
    // A reference to the live group: it shrinks as chips land.
    const auto& flying = set.chipMotion().children();
    ASSERT_EQ(flying.size(), 5u);
    EXPECT_EQ(indices(flying), (std::vector<int>{2, 1, 1, 0, 0}));
    for (std::size_t k = 0; k < flying.size(); ++k) {
        const double column = static_cast<double>(ClubChipLayout::column(k));
        const double level = static_cast<double>(ClubChipLayout::level(k));
        // Seat 2 of 5 stands at x = -0.74375, so z = 0.74375 * 0.12 - 1.68 = -1.59075. The chips
        // are spread around that point.
        expectNear(flying[k]->position, {-0.74375 + column * 0.145, 0.09 + level * 0.014 * 1.2, -1.59075},
                   "start");
        EXPECT_EQ(flying[k]->opacity, 0);
    }
    // The pot already shows the new amount.
    EXPECT_EQ(set.visiblePot(), 37);
    EXPECT_EQ(indices(set.activeChips()), (std::vector<int>{2, 1, 1, 0, 0}));

    // A handle of its own, because places in the live group change once chips land.
    const ClubNodeRef fifth = flying[4];
    const ClubVector fifthStart = fifth->position;
    // Each chip waits 0.022 s longer than the one before, so the fifth starts at 4 * 0.022 = 0.088
    // s.
    advanceTo(0.087);
    EXPECT_EQ(fifth->opacity, 0);
    EXPECT_EQ(fifth->position, fifthStart);
    advanceTo(0.095);
    EXPECT_GT(fifth->opacity, 0);
    EXPECT_NE(fifth->position, fifthStart);
    // The flight takes 0.43 s. The fourth chip landed at 0.066 + 0.43 = 0.496 s, so only the fifth
    // is left.
    advanceTo(0.088 + 0.43 - 0.001);
    EXPECT_EQ(set.chipMotion().children().size(), 1u);
    advanceTo(0.088 + 0.43 + 0.001);
    EXPECT_TRUE(set.chipMotion().isEmpty());
    EXPECT_TRUE(set.motion().isIdle());
}

TEST_F(SceneMotion, HalfWayAChipIsAtTheMidpointRaisedByTheArc) {
    set.playChipMoves(500, {bet(1, 1, 500)}, true);
    const ClubNodeRef chip = set.chipMotion().children().front();
    const ClubVector start = chip->position;
    const ClubVector end = set.potChipPosition(0);
    advanceTo(0.43 / 2);
    // The easing gives exactly 0.5 at half time, (3 - 2 * 0.5) * 0.25, and the arc is then at its
    // full height of 0.047.
    expectNear(chip->position, (start + end) * 0.5 + ClubVector{0, 0.047, 0}, "midpoint");
    EXPECT_NEAR(chip->eulerAngles.y, 0.65, 1e-9);
    EXPECT_EQ(chip->opacity, 1);
}

TEST_F(SceneMotion, ArcStepClampsItsProgress) {
    ClubSceneNode node;
    const ClubVector start{0, 0, 0};
    const ClubVector end{1, 1, 1};
    // NaN fails every ordered comparison, so the clamp must send it to the start on purpose;
    // otherwise it would spread into the position.
    for (double elapsed : {-1.0, std::nan("")}) {
        ClubSceneSet::placeOnArc(node, elapsed, 1, start, end);
        EXPECT_EQ(node.position, start);
    }
    ClubSceneSet::placeOnArc(node, 3, 1, start, end);
    // Compared with a tolerance, since the sine of a rounded pi is not exactly zero at the end of
    // the arc.
    expectNear(node.position, end, "past the end");
    ClubSceneSet::placeOnArc(node, 0.25, 1, start, end);
    // Eased progress is 2.5 * 0.0625 = 0.15625. The arc's sine takes this value too, not the raw
    // 0.25.
    const double eased = (3 - 2 * 0.25) * 0.25 * 0.25;
    EXPECT_NEAR(node.position.x, eased, 1e-12);
    EXPECT_NEAR(node.position.y, eased + 0.047 * std::sin(M_PI * eased), 1e-12);
}

TEST_F(SceneMotion, FromTheEleventhChipEveryChipWaitsTheCap) {
    // 499 is the amount with many small parts: 4 * 100 + 3 * 25 + 4 * 5 + 4 * 1, fifteen chips in
    // all.
    set.playChipMoves(499, {bet(1, 3, 499)}, true);
    const auto flying = set.chipMotion().children();
    ASSERT_EQ(flying.size(), 15u);
    advanceTo(0.2);
    EXPECT_GT(flying[9]->opacity, 0) << "chip 9 waits 0.198 s";
    EXPECT_EQ(flying[10]->opacity, 0);
    EXPECT_EQ(flying[14]->opacity, 0);
    // Without a cap chip 10 would wait 0.22 s and chip 14 would wait 0.308 s. Both have started by
    // 0.215 s, so the cap lies between 0.2 and 0.215 s.
    advanceTo(0.215);
    EXPECT_GT(flying[10]->opacity, 0);
    EXPECT_GT(flying[14]->opacity, 0);
}

TEST_F(SceneMotion, AnAllInFliesTheShownStackItself) {
    set.setMotionLayout(layout());
    // The layout has to be set first, or no stack would appear. Seat 2 gets 100 + 25 + 5 + 1, four
    // chips.
    set.syncSeatStacks({1000, 0, 131});
    const std::vector<ClubNodeRef> stack = set.chipsAtSeat().at(2);
    ASSERT_EQ(stack.size(), 4u);
    // The positions are saved now because the same nodes are about to fly.
    std::vector<ClubVector> places;
    for (const ClubNodeRef& chip : stack) {
        places.push_back(chip->position);
    }

    set.playChipMoves(131, {bet(4, 2, 131, true)}, true);
    EXPECT_FALSE(set.chipsAtSeat().contains(2));
    EXPECT_TRUE(set.chipsAtSeat().contains(0));
    // The very nodes of the seat move over to the flying group, keeping place and opacity, so the
    // stack does not blink or jump.
    ASSERT_EQ(set.chipMotion().children(), stack);
    for (std::size_t k = 0; k < stack.size(); ++k) {
        EXPECT_EQ(stack[k]->position, places[k]);
        EXPECT_EQ(stack[k]->opacity, 1);
    }
    // An all-in flies for 0.62 s instead of 0.43 s; the last of the four chips waits 3 * 0.022 s
    // before that.
    advanceTo(3 * 0.022 + 0.62 - 0.002);
    EXPECT_EQ(set.chipMotion().children().size(), 1u);
    advanceTo(3 * 0.022 + 0.62 + 0.002);
    EXPECT_TRUE(set.chipMotion().isEmpty());
}

// With no stack to take, chips are built from the amount, 500 + 100, and start hidden as in an
// ordinary bet. The longer all-in flight still applies.
TEST_F(SceneMotion, AnAllInWithoutAShownStackFliesNewChips) {
    set.playChipMoves(600, {bet(4, 1, 600, true)}, true);
    const auto& flying = set.chipMotion().children();
    ASSERT_EQ(indices(flying), (std::vector<int>{4, 3}));
    EXPECT_EQ(flying[0]->opacity, 0);
    advanceTo(0.022 + 0.62 - 0.002);
    EXPECT_EQ(flying.size(), 1u);
}

TEST_F(SceneMotion, PayoutsWaitForTheBetsThatCameWithThem) {
    struct Case {
        std::vector<PokerChipMove> moves;
        double delay;
    };
    // A lone payout waits 0.12 s. An ordinary bet in the same call makes it 0.55 s, its 0.43 s
    // flight plus 0.12 s, and an all-in makes it 0.83 s even beside an ordinary bet. Each payout
    // is one chip of 500, so no stagger blurs the edge.
    const std::vector<Case> cases{
        {{payout(9, 1, 500)}, 0.12},
        {{bet(7, 3, 50), payout(9, 1, 500)}, 0.55},
        {{bet(7, 3, 50, true), bet(8, 4, 25), payout(9, 1, 500)}, 0.83},
    };
    for (const Case& test : cases) {
        // A fresh clock and scene for each case, because the delays count from time zero.
        ManualClock caseClock;
        ClubSceneSet scene(caseClock);
        scene.playChipMoves(0, test.moves, true);
        ASSERT_EQ(scene.awardedChips().children().size(), 1u);
        const ClubNodeRef chip = scene.awardedChips().children().front();
        const ClubVector start = chip->position;
        // Half a millisecond before the delay ends; the 20 ms step below then crosses it.
        caseClock.advanceTo(Clock::TimePoint{} +
                            std::chrono::microseconds(static_cast<long>(test.delay * 1e6) - 500));
        scene.advance();
        EXPECT_EQ(chip->position, start) << test.delay;
        caseClock.advance(std::chrono::milliseconds(20));
        scene.advance();
        EXPECT_NE(chip->position, start) << test.delay;
    }
}

TEST_F(SceneMotion, TwoWinnersTakeTheirOwnChipsToTheirOwnSeats) {
    set.playChipMoves(0, {payout(11, 1, 30), payout(12, 3, 6)}, true);
    const auto awarded = set.awardedChips().children();
    ASSERT_EQ(indices(awarded), (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ(set.visiblePot(), 0);
    EXPECT_TRUE(set.activeChips().empty());
    // The chips start where the pot showed them.
    for (std::size_t index = 0; index < awarded.size(); ++index) {
        // The pot index runs on across the winners, so the four chips leave four different places.
        expectNear(awarded[index]->position, set.potChipPosition(index), "start");
    }
    // The stagger of 0.027 s starts anew for each winner. Counted across both, the last chip would
    // wait 3 * 0.027 s and still be in flight here.
    advanceTo(0.12 + 0.027 + 0.86 + 0.001);
    const ClubVector first = *ClubChipLayout::fixedSeatPoint(1, 5);
    const ClubVector second = *ClubChipLayout::fixedSeatPoint(3, 5);
    expectNear(awarded[0]->position, ClubChipLayout::stackPosition(first, 0), "first winner, chip 0");
    expectNear(awarded[1]->position, ClubChipLayout::stackPosition(first, 1), "first winner, chip 1");
    expectNear(awarded[2]->position, ClubChipLayout::stackPosition(second, 0), "second winner, chip 0");
    expectNear(awarded[3]->position, ClubChipLayout::stackPosition(second, 1), "second winner, chip 1");
    EXPECT_TRUE(set.motion().isIdle());
    EXPECT_EQ(set.awardedChips().children().size(), 4u) << "paid-out chips stay until cleared";
}

TEST_F(SceneMotion, FromTheSixteenthChipOfAWinnerEveryChipWaitsTheCap) {
    // Sixteen chips of 500, the smallest payout that reaches chip 15.
    set.playChipMoves(0, {payout(11, 2, 16 * 500)}, true);
    const auto awarded = set.awardedChips().children();
    ASSERT_EQ(awarded.size(), 16u);
    const ClubVector lastStart = awarded[15]->position;
    const ClubVector before = awarded[14]->position;
    advanceTo(0.12 + 0.379);
    EXPECT_NE(awarded[14]->position, before) << "chip 14 waits 0.378 s";
    EXPECT_EQ(awarded[15]->position, lastStart);
    // Uncapped, chip 15 would wait 15 * 0.027 = 0.405 s. It has moved by 0.39 s, so the cap lies
    // between 0.379 and 0.39 s after the common delay.
    advanceTo(0.12 + 0.39);
    EXPECT_NE(awarded[15]->position, lastStart);
}

TEST_F(SceneMotion, WithoutAnimationPayoutsStandAtOnceAndBetsAreNotShown) {
    set.playChipMoves(0, {bet(1, 2, 40), payout(2, 0, 70)}, false);
    EXPECT_TRUE(set.chipMotion().isEmpty());
    EXPECT_TRUE(set.motion().isIdle());
    const auto& awarded = set.awardedChips().children();
    ASSERT_EQ(indices(awarded), (std::vector<int>{2, 2, 1, 1, 1, 1}));
    const ClubVector seat = *ClubChipLayout::fixedSeatPoint(0, 5);
    for (std::size_t j = 0; j < awarded.size(); ++j) {
        expectNear(awarded[j]->position, ClubChipLayout::stackPosition(seat, j), "at the winner");
    }
}

TEST_F(SceneMotion, MovesThatShowNothing) {
    // In order: a zero bet, a negative bet, a table of one seat, seat 5 where the last is 4, seat
    // -1, and a payout of zero. None may leave a node or a running motion.
    set.playChipMoves(0,
                      {bet(1, 2, 0),
                       bet(2, 2, -5),
                       {3, 0, 1, 50, false, false},
                       {4, 5, 5, 50, false, false},
                       {5, -1, 5, 50, false, false},
                       {6, 1, 3, 0, true, false}},
                      true);
    EXPECT_TRUE(set.chipMotion().isEmpty());
    EXPECT_TRUE(set.awardedChips().isEmpty());
    EXPECT_TRUE(set.motion().isIdle());
}

// No layout is set, so the fixed places apply. The four far seats are 1.4875 apart, and the outer
// ones come nearer: seat 1 has z = 2.23125 * 0.12 - 1.68 = -1.41225. Seat 0 is alone on the near
// side.
TEST_F(SceneMotion, FixedSeatsSpreadAlongTheFarSide) {
    const std::vector<double> expected{-2.23125, -0.74375, 0.74375, 2.23125};
    for (int seat = 1; seat <= 4; ++seat) {
        const auto point = set.seatPoint(bet(1, seat, 5));
        ASSERT_TRUE(point.has_value());
        EXPECT_NEAR(point->x, expected[static_cast<std::size_t>(seat - 1)], 1e-12);
        EXPECT_NEAR(point->z, std::abs(point->x) * 0.12 - 1.68, 1e-12);
        EXPECT_EQ(point->y, 0.09);
    }
    EXPECT_EQ(set.seatPoint(bet(1, 0, 5)), (ClubVector{0, 0.09, 1.86}));
}

TEST_F(SceneMotion, SeatStacksNeedALayoutAndAPointForTheSeat) {
    set.syncSeatStacks({100, 200});
    EXPECT_TRUE(set.seatChips().isEmpty());

    PokerClubMotionLayout twoSeats = layout();
    twoSeats.seats.resize(2);
    set.setMotionLayout(twoSeats);
    // Only seat 0 qualifies: seat 1 has nothing, and seats 2 and 3 have no point in a layout of
    // two.
    set.syncSeatStacks({7, 0, 500, -3});
    EXPECT_EQ(set.chipsAtSeat().size(), 1u);
    const auto& stack = set.chipsAtSeat().at(0);
    ASSERT_EQ(indices(stack), (std::vector<int>{1, 0, 0}));
    const ClubVector base = set.tablePoint(0.5, 0.85, 0.09);
    for (std::size_t k = 0; k < stack.size(); ++k) {
        expectNear(stack[k]->position, ClubChipLayout::stackPosition(base, k), "seat stack");
    }
    // A new sync starts from scratch.
    set.syncSeatStacks({0, 25});
    EXPECT_EQ(set.chipsAtSeat().size(), 1u);
    EXPECT_EQ(indices(set.seatChips().children()), (std::vector<int>{2}));
}

TEST_F(SceneMotion, InEffectsOnlyModeThePotStandsAtTheBank) {
    set.setEffectsOnly(true, layout(), 1200, 800);
    for (std::size_t index : {0u, 1u, 2u, 5u}) {
        const double column = ClubChipLayout::column(index);
        // Columns step by 0.02 of the view's width around the bank, slightly above it. Index 5 is
        // on level 1, yet it gets no sideways shift such as the fixed place uses.
        const ClubVector point = set.tablePoint(0.5 + column * 0.02, 0.55 - 0.046, 0.075);
        const ClubVector chip = set.potChipPosition(index);
        EXPECT_NEAR(chip.x, point.x, 1e-12);
        EXPECT_NEAR(chip.z, point.z, 1e-12);
        EXPECT_NEAR(chip.y, 0.075 + ClubChipLayout::level(index) * 0.014 * 1.04, 1e-12);
    }
}

TEST_F(SceneMotion, APotOfABillionDrawsALimitedStack) {
    set.setVisiblePot(1'000'000'000);
    // The limit touches only the drawing; the amount itself is kept in full.
    EXPECT_EQ(set.activeChips().size(), maximumDrawnChips);
    EXPECT_EQ(set.visiblePot(), 1'000'000'000);
    set.setVisiblePot(0);
    EXPECT_TRUE(set.pot().isEmpty());
}

TEST_F(SceneMotion, PayoutsTooLargeToAddUpStillShowTheirChips) {
    // The sum of two such amounts would overflow qint64, which is undefined behaviour in C++. The
    // chip limit holds for each winner separately, hence twice the maximum.
    const qint64 huge = std::numeric_limits<qint64>::max() - 10;
    set.playChipMoves(0, {payout(1, 1, huge), payout(2, 2, huge)}, false);
    EXPECT_EQ(set.awardedChips().children().size(), 2 * maximumDrawnChips);
    EXPECT_EQ(set.visiblePot(), 0);
}

TEST_F(SceneMotion, ThePotIsRebuiltOnlyWhenItsAmountChanges) {
    set.setVisiblePot(30);
    const auto before = set.activeChips();
    set.setVisiblePot(30);
    // The same amount keeps the same nodes, while 31 builds new ones: 25 + 5 + 1.
    EXPECT_EQ(set.activeChips(), before);
    set.setVisiblePot(31);
    EXPECT_NE(set.activeChips(), before);
    EXPECT_EQ(set.pot().children().size(), 3u);
}

TEST_F(SceneMotion, ClearingDropsPaidOutAndFlyingChipsButNotCards) {
    set.playChipMoves(0, {payout(1, 1, 30)}, true);
    set.playChipMoves(20, {bet(2, 2, 20)}, true);
    set.dealCardMotion(0, 3, QStringLiteral("burgundy"));
    // At 0.3 s the bet's chips, which need at least 0.43 s, and the three cards are still moving.
    advanceTo(0.3);
    ASSERT_FALSE(set.awardedChips().isEmpty());
    ASSERT_FALSE(set.chipMotion().isEmpty());
    set.clearAwardedChips();
    EXPECT_TRUE(set.awardedChips().isEmpty());
    EXPECT_TRUE(set.chipMotion().isEmpty());
    EXPECT_EQ(set.cardMotion().children().size(), 3u);
    // Only the cards' motions remain, so clearing stops the motions of the chips as well as
    // removing their nodes.
    EXPECT_EQ(set.motion().runningCount(), 3u);
}

TEST_F(SceneMotion, CardsAreDealtOnlyForNewSlots) {
    struct Case {
        int from;
        int to;
        std::size_t cards;
    };
    // Slots from the first number up to but not including the second are dealt, cut to the board's
    // 0 to 4. So -2 to 2 gives slots 0 and 1, and 2 to 9 gives 2, 3 and 4. A board that shrinks or
    // stays deals nothing.
    for (const Case& test : std::vector<Case>{
             {0, 3, 3}, {3, 4, 1}, {4, 5, 1}, {5, 6, 0}, {4, 3, 0}, {3, 3, 0}, {-2, 2, 2}, {2, 9, 3}}) {
        ManualClock caseClock;
        ClubSceneSet scene(caseClock);
        scene.dealCardMotion(test.from, test.to, QStringLiteral("sapphire"));
        EXPECT_EQ(scene.cardMotion().children().size(), test.cards) << test.from << " to " << test.to;
    }
}

TEST_F(SceneMotion, DealtCardsWaitInTurnAndSlideToTheirSlots) {
    set.dealCardMotion(0, 3, QStringLiteral("violet"));
    EXPECT_EQ(set.cardBackStyle(), QStringLiteral("violet"));
    // A copy of the list, so the handles stay usable after the group drops its nodes.
    const auto cards = set.cardMotion().children();
    ASSERT_EQ(cards.size(), 3u);
    for (const ClubNodeRef& card : cards) {
        expectNear(card->position, {0, 0.13, -1.51}, "dealer");
        EXPECT_NEAR(card->eulerAngles.y, M_PI / 9, 1e-12);
        EXPECT_EQ(card->opacity, 0);
    }
    // Cards start 0.052 s apart, at 0, 0.052 and 0.104 s.
    advanceTo(0.05);
    EXPECT_GT(cards[0]->opacity, 0);
    EXPECT_EQ(cards[1]->opacity, 0);
    advanceTo(0.06);
    EXPECT_GT(cards[1]->opacity, 0);
    EXPECT_EQ(cards[2]->opacity, 0);
    advanceTo(0.11);
    EXPECT_GT(cards[2]->opacity, 0);
    // At the slot, turned straight, then fading out and gone.
    advanceTo(0.104 + 0.32);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        expectNear(cards[k]->position, {(static_cast<double>(k) - 2) * 0.51, 0.067, -0.13}, "slot");
        EXPECT_NEAR(cards[k]->eulerAngles.y, 0, 1e-9);
    }
    // The last card waits 0.104 s, slides for 0.32 s and fades for 0.12 s, 0.544 s in all.
    advanceTo(0.104 + 0.32 + 0.12 + 0.001);
    EXPECT_TRUE(set.cardMotion().isEmpty());
}

TEST_F(SceneMotion, ALaterCardIsDealtWithoutWaitingFromTheLayoutsDealer) {
    set.setMotionLayout(layout());
    set.dealCardMotion(3, 4, QStringLiteral("burgundy"));
    const ClubNodeRef card = set.cardMotion().children().front();
    expectNear(card->position, set.tablePoint(0.75, 0.3, 0.13), "dealer anchor");
    // The wait counts from the first new card, not from slot 0; by slot number this one would wait
    // 3 * 0.052 = 0.156 s and still be hidden.
    advanceTo(0.01);
    EXPECT_GT(card->opacity, 0);
    // Just after the slide of 0.32 s and before the fade ends, so the card rests on its slot.
    advanceTo(0.33);
    expectNear(card->position, set.tablePoint(0.6, 0.5, 0.067), "board slot 3");
}

} // namespace
