/*
 * Checks how a table's starting stack sets the base small blind, how that blind grows with the
 * hand number in tournaments, and how the dealer seat advances. The tests are mostly tables of
 * inputs and expected values, and the base blind found from the stack is what the tournament
 * growth multiplies.
 */
#include "table_blind_schedule.h"

#include <gtest/gtest.h>

namespace {

struct StakesCase {
    const char* name;
    std::optional<std::int64_t> tableNumber;
    std::int64_t startingStack;
    std::int64_t smallBlind;
};

TEST(TableBlindSchedule, StartingStackAndBaseBlindsOfPlainAndCatalogueTables) {
    // The small blind is a fiftieth of the stack, for example 1000 / 50 = 20.
    const StakesCase cases[] = {
        {"plain table", std::nullopt, 500, 10},
        {"table 120", 120, 1000, 20},
        {"table 100", 100, 50, 1},
        {"table 110", 110, 100, 2},
    };
    for (const StakesCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::optional<PokerOnlineTable> table;
        if (row.tableNumber) {
            table = PokerOnlineTable::withNumber(*row.tableNumber);
            // An unknown number would leave the optional empty, and the row would then test a
            // plain table instead.
            ASSERT_TRUE(table);
        }
        EXPECT_EQ(TableBlindSchedule::startingStack(table), row.startingStack);
        EXPECT_EQ(TableBlindSchedule::baseSmallBlind(table), row.smallBlind);
        EXPECT_EQ(TableBlindSchedule::bigBlind(TableBlindSchedule::baseSmallBlind(table)),
                  2 * row.smallBlind);
    }
}

TEST(TableBlindSchedule, StacksBelowFiftyPlayForOneChip) {
    PokerOnlineTable small;
    // 49 / 50 is 0 in whole chips, so the blind is held at a minimum of 1.
    small.startingStack = 49;
    EXPECT_EQ(TableBlindSchedule::baseSmallBlind(small), 1);
    small.startingStack = 5000;
    EXPECT_EQ(TableBlindSchedule::baseSmallBlind(small), 100);
}

TEST(TableBlindSchedule, TournamentsDoubleEveryFourHandsUpToOneHundredTwentyEightTimes) {
    // Hands count from 1 and the number of doublings is (hand - 1) / 4, at most 7. Hand 9 gives 2,
    // so 10 becomes 40; hand 60 would give 14 but stays at 10 * 128 = 1280.
    const struct {
        std::int64_t base;
        std::int64_t hand;
        std::int64_t smallBlind;
    } cases[] = {
        {10, 1, 10},    {10, 4, 10},    {10, 5, 20},   {10, 8, 20},   {10, 9, 40},
        {10, 13, 80},   {10, 17, 160},  {10, 21, 320}, {10, 25, 640}, {10, 28, 640},
        {10, 29, 1280}, {10, 60, 1280}, {2, 29, 256},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "base " << row.base << " hand " << row.hand);
        EXPECT_EQ(TableBlindSchedule::smallBlind(row.base, true, row.hand), row.smallBlind);
    }
}

TEST(TableBlindSchedule, BeginnerAndPracticeKeepTheBaseBlinds) {
    for (const std::int64_t hand : {1, 5, 29, 60}) {
        EXPECT_EQ(TableBlindSchedule::smallBlind(10, false, hand), 10);
    }
}

TEST(TableBlindSchedule, TheDealerMovesOnOneSeatAndWrapsAround) {
    EXPECT_EQ(TableBlindSchedule::nextDealer(0, 5), 1);
    EXPECT_EQ(TableBlindSchedule::nextDealer(3, 5), 4);
    EXPECT_EQ(TableBlindSchedule::nextDealer(4, 5), 0);
    // The second argument is the seat count, so with two players the button simply alternates.
    EXPECT_EQ(TableBlindSchedule::nextDealer(1, 2), 0);
}

} // namespace
