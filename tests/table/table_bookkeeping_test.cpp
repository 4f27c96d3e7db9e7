/*
 * Checks the bookkeeping around a poker hand: the label, chip moves and reaction that follow an
 * action, the payout moves and held stacks at the end, and the seats that may react. Hands come
 * from played(), which runs real actions through the engine, and some tests then overwrite fields
 * to reach a special state. The functions that create chip moves share a counter passed in by the
 * caller, which they advance so that each move gets its own ID. Random choices come from a
 * scripted source, which makes every expected reaction exact.
 */
#include "club_text.h"
#include "poker_hand_fixtures.h"
#include "scripted_random_source.h"
#include "table_bookkeeping.h"

#include <gtest/gtest.h>

namespace {

using Kind = PokerAction::Kind;

// One scripted random draw: the value to hand out and the exclusive upper bound it is asked with.
struct Draw {
    std::int64_t value;
    std::int64_t below;
};

// One action with the play leading up to it. The paid amount is what leaves the stack now, not the
// total raised to: after posting 10, a raise to 60 pays 50.
struct ActionCase {
    const char* name;
    std::vector<std::int64_t> stacks;
    std::vector<PokerAction> before;
    PokerAction action;
    std::vector<Draw> draws;
    QString label;
    std::int64_t paid;
    bool allIn;
    std::optional<ClubReaction> reaction;
};

// Three seats, dealer 0: seat 1 posts 10, seat 2 posts 20 and seat 0 acts first.
PokerHand played(const std::vector<std::int64_t>& stacks, const std::vector<PokerAction>& actions) {
    PokerHand hand = PokerHand::init(seatNames(stacks.size()), stacks, 0, 10, 20, stackedDeck({}));
    for (const PokerAction& action : actions) {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a refused action is
        // reported here but the hand is still returned.
        EXPECT_TRUE(hand.apply(action));
    }
    return hand;
}

// Builds the expected text through the same lookup and number grouping as the labels, so the
// digits are not spelled out in each row.
QString amount(const char* key, std::int64_t value) {
    return clubText(QString::fromUtf8(key), {groupedInteger(value)});
}

// These keys have no placeholder, so the total raised to is appended after a space.
QString raise(const char* key, std::int64_t to) {
    return clubText(QString::fromUtf8(key)) + QLatin1Char(' ') + groupedInteger(to);
}

TEST(TableBookkeeping, EveryActionGivesItsLabelChipMoveAndReaction) {
    const std::vector<std::int64_t> deep{1000, 1000, 1000};
    const PokerAction call = PokerAction::call();
    const PokerAction check = PokerAction::check();
    // The earlier actions decide who acts. None leaves seat 0, the player; one call leaves seat 1,
    // with 10 posted; two calls leave seat 2, which can check its big blind. A further check opens
    // the flop, where seat 1 acts first and a bet of 40 costs the full 40. In the short-stack
    // call, 50 - 10 leaves only 40, so it is labelled as all-in. Of the scripted draws, 0 gives
    // attention and the others give no reaction.
    const ActionCase cases[] = {
        {"computer fold",
         deep,
         {call},
         PokerAction::fold(),
         {},
         QStringLiteral("Пас"),
         0,
         false,
         ClubReaction::irritation},
        {"computer check, lucky draw",
         deep,
         {call, call},
         check,
         {{0, 4}},
         QStringLiteral("Чек"),
         0,
         false,
         ClubReaction::attention},
        {"computer check, other draw",
         deep,
         {call, call},
         check,
         {{3, 4}},
         QStringLiteral("Чек"),
         0,
         false,
         std::nullopt},
        {"small call, lucky draw",
         deep,
         {call},
         call,
         {{0, 3}},
         amount("Колл %1", 10),
         10,
         false,
         ClubReaction::attention},
        {"small call, other draw",
         deep,
         {call},
         call,
         {{2, 3}},
         amount("Колл %1", 10),
         10,
         false,
         std::nullopt},
        {"call above the big blind draws nothing",
         deep,
         {PokerAction::raiseTo(100)},
         call,
         {},
         amount("Колл %1", 90),
         90,
         false,
         ClubReaction::attention},
        {"call of the whole stack",
         {1000, 50, 1000},
         {PokerAction::raiseTo(100)},
         call,
         {},
         amount("Олл-ин %1", 40),
         40,
         true,
         ClubReaction::attention},
        {"raise",
         deep,
         {call},
         PokerAction::raiseTo(60),
         {},
         raise("Raise", 60),
         50,
         false,
         ClubReaction::bluff},
        {"re-raise",
         deep,
         {PokerAction::raiseTo(60)},
         PokerAction::raiseTo(500),
         {},
         raise("Re-raise", 500),
         490,
         false,
         ClubReaction::bluff},
        {"bet on the flop",
         deep,
         {call, call, check},
         PokerAction::raiseTo(40),
         {},
         raise("Bet", 40),
         40,
         false,
         ClubReaction::bluff},
        {"raise of the whole stack",
         {1000, 300, 1000},
         {call},
         PokerAction::raiseTo(300),
         {},
         amount("Олл-ин %1", 290),
         290,
         true,
         ClubReaction::bluff},
        {"all-in",
         deep,
         {call},
         PokerAction::allIn(),
         {},
         amount("Олл-ин %1", 990),
         990,
         true,
         ClubReaction::bluff},
        {"the player's call: no reaction, no draw",
         deep,
         {},
         call,
         {},
         amount("Колл %1", 20),
         20,
         false,
         std::nullopt},
        {"the player's check draws nothing",
         deep,
         {call, call, check, check, check},
         check,
         {},
         QStringLiteral("Чек"),
         0,
         false,
         std::nullopt},
    };
    for (const ActionCase& row : cases) {
        SCOPED_TRACE(row.name);
        const PokerHand before = played(row.stacks, row.before);
        // Must stop the test when nobody is to act, because the next line reads the seat from the
        // optional.
        ASSERT_TRUE(before.actor);
        const int actor = *before.actor;
        // The action runs on a copy, since afterAction() needs the hand both before and after it.
        PokerHand after = before;
        ASSERT_TRUE(after.apply(row.action));
        ScriptedRandomSource source;
        for (const Draw& draw : row.draws) {
            source.scriptBelow(draw.value, draw.below);
        }
        std::int64_t chipMotionID = 7;
        const TableBookkeeping::ActionOutcome outcome =
            TableBookkeeping::afterAction(row.action, before, after, actor, chipMotionID, source);
        EXPECT_EQ(outcome.label, row.label);
        EXPECT_EQ(outcome.reaction, actor == 0 ? std::nullopt : row.reaction);
        // Nothing may be left over, which proves that each scripted draw was really asked for.
        EXPECT_EQ(source.remaining(), 0u);
        if (row.paid > 0) {
            // The counter is raised before use: starting at 7, the first move carries 8. An action
            // that costs nothing must leave it alone.
            EXPECT_EQ(chipMotionID, 8);
            EXPECT_EQ(outcome.betMoves,
                      (std::vector<PokerChipMove>{
                          {8, actor, static_cast<int>(row.stacks.size()), row.paid, false, row.allIn}}));
        } else {
            EXPECT_EQ(chipMotionID, 7);
            EXPECT_TRUE(outcome.betMoves.empty());
        }
    }
}

TEST(TableBookkeeping, PayoutsAddReturnedBetsAndGoOutInSeatOrder) {
    PokerHand hand = played({1000, 1000, 1000, 1000}, {});
    hand.payouts = {{3, 100}, {1, 50}};
    hand.returnedBets = {{1, 20}, {2, 5}};
    std::int64_t chipMotionID = 41;
    const std::vector<PokerChipMove> moves = TableBookkeeping::payoutMoves(hand, chipMotionID);
    // Seat 1 gets one move for both sums, 50 + 20 = 70, and seat 2 moves its returned 5 without
    // any payout. The payouts are listed with seat 3 first, but the moves and their IDs follow
    // seat order.
    EXPECT_EQ(moves,
              (std::vector<PokerChipMove>{
                  {42, 1, 4, 70, true, false}, {43, 2, 4, 5, true, false}, {44, 3, 4, 100, true, false}}));
    EXPECT_EQ(chipMotionID, 44);
}

TEST(TableBookkeeping, HeldStacksAreTheStacksBeforeThePayoutLands) {
    // Everybody folds to the big blind, who takes back its own 20 and the small blind's 10.
    const PokerHand hand = played({1000, 1000, 1000}, {PokerAction::fold(), PokerAction::fold()});
    ASSERT_EQ(hand.street, PokerStreet::complete);
    std::int64_t chipMotionID = 0;
    const std::vector<PokerChipMove> moves = TableBookkeeping::payoutMoves(hand, chipMotionID);
    // The moves are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].seat, 2);
    EXPECT_EQ(moves[0].amount, 30);
    // The engine has already credited the winner, so the payout is taken off again: seat 2 goes
    // from 1000 to 980 with its blind, to 1010 with the 30, and back to 980 for display.
    EXPECT_EQ(TableBookkeeping::heldStacks(hand), (std::vector<std::int64_t>{1000, 990, 980}));
}

TEST(TableBookkeeping, PayoutHoldFollowsTheBetMoves) {
    const PokerChipMove bet{1, 1, 3, 20, false, false};
    const PokerChipMove allIn{2, 2, 3, 980, false, true};
    const PokerChipMove payout{3, 2, 3, 1000, true, false};
    const struct {
        const char* name;
        std::vector<PokerChipMove> moves;
        long milliseconds;
    } cases[] = {
        {"nothing", {}, 1570},
        {"payouts only", {payout}, 1570},
        {"a bet", {bet, payout}, 1940},
        {"an all-in bet", {bet, allIn, payout}, 2220},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TableBookkeeping::payoutHold(row.moves).count(), row.milliseconds);
    }
}

TEST(TableBookkeeping, ActionReactionsKeepSevenHundredSixtyMillisecondsApart) {
    const Clock::TimePoint start{std::chrono::seconds(10)};
    EXPECT_TRUE(TableBookkeeping::actionReactionAllowed(std::nullopt, start));
    // The limit is inclusive: 759 ms is too soon and exactly 760 ms is allowed. With no earlier
    // reaction there is nothing to wait for.
    EXPECT_FALSE(TableBookkeeping::actionReactionAllowed(start, start + std::chrono::milliseconds(759)));
    EXPECT_TRUE(TableBookkeeping::actionReactionAllowed(start, start + std::chrono::milliseconds(760)));
}

TEST(TableBookkeeping, HandReactionsSplitTheComputerSeatsStillInByTheirPayout) {
    PokerHand hand = played({1000, 1000, 1000, 1000, 1000}, {});
    hand.seats[2].folded = true;
    // Seat 0 is the player and is left out despite its 300, and folded seat 2 is in neither list.
    // A payout of 0 counts as a loss, just like the missing entry of seat 4.
    hand.payouts = {{0, 300}, {1, 150}, {3, 0}};
    const TableBookkeeping::HandReactionSeats seats = TableBookkeeping::handReactionSeats(hand);
    EXPECT_EQ(seats.winners, (std::vector<int>{1}));
    EXPECT_EQ(seats.losers, (std::vector<int>{3, 4}));
}

TEST(TableBookkeeping, OpeningAttentionComesFromUnfoldedSeatsOfTheOtherSexThatHaveNotReacted) {
    PokerHand hand = played({1000, 1000, 1000, 1000, 1000}, {});
    const ClubMember avatar = *ClubMember::withID("mira");
    // The expected seats below hold only for a female avatar, so this is settled first.
    ASSERT_FALSE(avatar.isMale());
    // Opponent i sits in seat i + 1, as seat 0 is the player's. The second one is a woman, hence
    // the gap at seat 2.
    const std::vector<ClubMember> opponents{*ClubMember::withID("georgiy"), *ClubMember::withID("sofia"),
                                            *ClubMember::withID("timur"), *ClubMember::withID("daniel")};
    EXPECT_EQ(TableBookkeeping::openingAttentionSeats(hand, avatar, opponents, {}),
              (std::vector<int>{1, 3, 4}));
    hand.seats[4].folded = true;
    // Seat 4 drops out by folding and seat 3 because it already has an entry in the reaction map,
    // which leaves seat 1.
    EXPECT_EQ(TableBookkeeping::openingAttentionSeats(hand, avatar, opponents, {{3, 1}}),
              (std::vector<int>{1}));
    const std::vector<ClubMember> women{*ClubMember::withID("sofia"), *ClubMember::withID("nika"),
                                        *ClubMember::withID("alina"), *ClubMember::withID("leila")};
    EXPECT_TRUE(TableBookkeeping::openingAttentionSeats(hand, avatar, women, {}).empty());
}

} // namespace
