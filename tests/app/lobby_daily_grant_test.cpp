/*
 * Checks the rule of the daily grant on plain values, with no storage or clock. dayText() turns a
 * date into the text kept as the last login day, and due() compares such texts to return either
 * the amount, the new balance and the day to store, or nothing.
 */
#include "lobby_daily_grant.h"

#include <gtest/gtest.h>
#include <limits>

// The exact form matters because days are compared as text: a change in padding would make the
// same day look new and grant again.
TEST(LobbyDailyGrant, TheDayIsWrittenWithoutLeadingZeros) {
    EXPECT_EQ(LobbyDailyGrant::dayText(QDate{2025, 3, 7}), QStringLiteral("2025-3-7"));
    EXPECT_EQ(LobbyDailyGrant::dayText(QDate{2025, 12, 31}), QStringLiteral("2025-12-31"));
    EXPECT_EQ(LobbyDailyGrant::dayText(QDate{10000, 1, 1}), QStringLiteral("10000-1-1")) << "no grouping";
}

TEST(LobbyDailyGrant, FiveHundredFirstThenAHundredOnEveryOtherDay) {
    const QString today = QStringLiteral("2025-3-7");
    struct Row {
        const char* name;
        QString lastLoginDay;
        std::int64_t balance;
        std::optional<LobbyDailyGrant> expected;
    };
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    // With no stored day the grant is 500 whatever the balance, so 40 becomes 540. A stored text
    // that differs from today's gives 100, even for a later date. At 50 below the limit the
    // balance rises by only 50, yet the amount stays 100.
    const std::vector<Row> rows{
        {"first grant ever", {}, 0, LobbyDailyGrant{500, 500, today}},
        {"first grant over an edited balance", {}, 40, LobbyDailyGrant{500, 540, today}},
        {"same day", today, 500, std::nullopt},
        {"next day", QStringLiteral("2025-3-6"), 500, LobbyDailyGrant{100, 600, today}},
        {"an earlier day after the clock went back", QStringLiteral("2025-3-8"), 600,
         LobbyDailyGrant{100, 700, today}},
        {"leading zeros are another day", QStringLiteral("2025-03-07"), 500,
         LobbyDailyGrant{100, 600, today}},
        {"stops at the largest balance", QStringLiteral("2025-3-6"), largest - 50,
         LobbyDailyGrant{100, largest, today}},
        {"already at the largest balance", QStringLiteral("2025-3-6"), largest,
         LobbyDailyGrant{100, largest, today}},
        {"a negative balance grows", QStringLiteral("2025-3-6"), -300, LobbyDailyGrant{100, -200, today}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LobbyDailyGrant::due(row.lastLoginDay, row.balance, today), row.expected) << row.name;
    }
}
