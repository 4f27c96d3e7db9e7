/*
 * Checks the fixed catalogue of online poker tables and the two ways of finding a table, by its
 * own number and by the larger id that a player group carries. The catalogue test settles how
 * position, number, kind, stack and seat mode belong together. The look-up tests lean on that
 * relation and add numbers that must yield nothing. The rest covers equality and the conversions
 * of the two enumerations.
 */
#include "poker_online_table.h"

#include <gtest/gtest.h>

TEST(PokerOnlineTable, CatalogueInOrder) {
    const auto& tables = PokerOnlineTable::all();
    ASSERT_EQ(tables.size(), 24u);
    const std::int64_t numbers[] = {100, 101, 102, 110, 111, 112, 120, 121, 122, 130, 131, 132,
                                    200, 201, 202, 210, 211, 212, 220, 221, 222, 230, 231, 232};
    const std::int64_t stacks[] = {50, 100, 1000, 5000};
    // Four stacks times three modes fill twelve positions per kind, and the formulas below follow
    // from that. Position 17 is not below 12, so it is a game; (17 / 3) % 4 = 1 gives 100 chips
    // and 17 % 3 = 2 gives mixed seats: table 212. A table added outside this pattern shifts the
    // positions after it.
    for (std::size_t position = 0; position < tables.size(); ++position) {
        const PokerOnlineTable& table = tables[position];
        EXPECT_EQ(table.number, numbers[position]) << position;
        EXPECT_EQ(table.kind, position < 12 ? PokerOnlineTableKind::tournament : PokerOnlineTableKind::game);
        EXPECT_EQ(table.startingStack, stacks[(position / 3) % 4]) << position;
        EXPECT_EQ(table.mode, allPokerOnlineSeatModes[position % 3]) << position;
        EXPECT_EQ(table.id(), numbers[position] + 202600000);
    }
    EXPECT_EQ(tables.front(),
              (PokerOnlineTable{100, PokerOnlineSeatMode::bots, PokerOnlineTableKind::tournament, 50}));
    EXPECT_EQ(tables[11].number, 132);
    EXPECT_EQ(tables.back(),
              (PokerOnlineTable{232, PokerOnlineSeatMode::mixed, PokerOnlineTableKind::game, 5000}));
    // Compares addresses, not contents: a second call must hand back the same container, so
    // references into it stay usable between calls.
    EXPECT_EQ(&PokerOnlineTable::all(), &tables);
}

TEST(PokerOnlineTable, PlayerGroupLookUp) {
    // Besides gaps in the numbering, the refused groups include a bare number without the offset
    // and both ends of the 64-bit range. Taking 202600000 from the minimum would overflow, so a
    // plain subtraction is not enough for that input.
    const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
        {101 + 202600000, 101},
        {232 + 202600000, 232},
        {212 + 202600000, 212},
        {100 + 202600000, std::nullopt}, // computer players only
        {230 + 202600000, std::nullopt}, // computer players only
        {103 + 202600000, std::nullopt},
        {300 + 202600000, std::nullopt},
        {202600000, std::nullopt},
        {202599999, std::nullopt},
        {101, std::nullopt},
        {-202600000 + 101, std::nullopt},
        {std::numeric_limits<std::int64_t>::min(), std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), std::nullopt},
    };
    for (const auto& [group, number] : cases) {
        const auto table = PokerOnlineTable::forPlayerGroup(group);
        // Reduces the table to its number so that a found table and a missing one go through the
        // same comparison.
        EXPECT_EQ(table ? std::optional(table->number) : std::nullopt, number) << group;
    }
}

TEST(PokerOnlineTable, LookUpByNumber) {
    EXPECT_EQ(PokerOnlineTable::withNumber(121)->startingStack, 1000);
    EXPECT_EQ(PokerOnlineTable::withNumber(100)->mode, PokerOnlineSeatMode::bots);
    EXPECT_FALSE(PokerOnlineTable::withNumber(133).has_value());
    EXPECT_FALSE(PokerOnlineTable::withNumber(0).has_value());
}

TEST(PokerOnlineTable, EqualityUsesEveryField) {
    const PokerOnlineTable table{111, PokerOnlineSeatMode::humans, PokerOnlineTableKind::tournament, 100};
    auto richer = table;
    // Each copy departs from the original in one field, so an equality that skipped that field
    // would fail here.
    richer.startingStack = 5000;
    auto mixed = table;
    mixed.mode = PokerOnlineSeatMode::mixed;
    auto game = table;
    game.kind = PokerOnlineTableKind::game;
    EXPECT_EQ(table, PokerOnlineTable::withNumber(111));
    EXPECT_NE(table, richer);
    EXPECT_NE(table, mixed);
    EXPECT_NE(table, game);
}

TEST(PokerOnlineTable, EnumerationsRawValuesAndTitles) {
    EXPECT_EQ(fromRawValue<PokerOnlineTableKind>(0), PokerOnlineTableKind::tournament);
    EXPECT_EQ(fromRawValue<PokerOnlineTableKind>(1), PokerOnlineTableKind::game);
    EXPECT_FALSE(fromRawValue<PokerOnlineTableKind>(2).has_value());
    EXPECT_FALSE(fromRawValue<PokerOnlineTableKind>(-1).has_value());
    EXPECT_EQ(fromRawValue<PokerOnlineSeatMode>(0), PokerOnlineSeatMode::bots);
    EXPECT_EQ(fromRawValue<PokerOnlineSeatMode>(1), PokerOnlineSeatMode::humans);
    EXPECT_EQ(fromRawValue<PokerOnlineSeatMode>(2), PokerOnlineSeatMode::mixed);
    EXPECT_FALSE(fromRawValue<PokerOnlineSeatMode>(3).has_value());
    EXPECT_FALSE(fromRawValue<PokerOnlineSeatMode>(-1).has_value());

    EXPECT_EQ(title(PokerOnlineTableKind::tournament), "Турниры");
    EXPECT_EQ(title(PokerOnlineTableKind::game), "Игры");
    EXPECT_EQ(title(PokerOnlineSeatMode::bots), "Только боты");
    EXPECT_EQ(title(PokerOnlineSeatMode::humans), "Только игроки");
    EXPECT_EQ(title(PokerOnlineSeatMode::mixed), "Смешанный стол");
}
