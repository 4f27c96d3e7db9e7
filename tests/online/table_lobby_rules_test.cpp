/*
 * Checks the lobby's rules as plain functions that turn a table, a group or a Service value into
 * texts, lists and flags, with no model or matchmaker involved. In the table numbers used here the
 * first digit tells the kind (1 tournament, 2 game), the second the place in the list and the last
 * the seats (0 bots, 1 people, 2 mixed). Expected amounts and name lists are formatted with the
 * default QLocale, as their separators depend on it.
 */
#include "table_lobby_rules.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The result is dereferenced unchecked, so the number must be in the catalogue.
PokerOnlineTable table(std::int64_t number) {
    return *PokerOnlineTable::withNumber(number);
}

TEST(TableLobbyRules, ATypedNumberNamesACatalogueTableOnlyWhenItIsAPlainInteger) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> table;
    };
    // Outer white space, one plus sign and leading zeros are accepted, and 0131 is read as
    // decimal. 99999999999999999999 and -9223372036854775809 lie outside the 64-bit range; the
    // second is just one below the smallest value.
    const Case cases[] = {
        {"131", 131},
        {"  131 \n", 131},
        {"\t+200", 200},
        {"0131", 131},
        {"000000000000000000000000211", 211},
        {"133", std::nullopt},
        {"-101", std::nullopt},
        {"0", std::nullopt},
        {"1 31", std::nullopt},
        {"13l", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-131", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"131.0", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"\xD9\xA1\xD9\xA3\xD9\xA1", std::nullopt},             // Arabic-Indic digits: not ASCII
        {"\xEF\xBC\x91\xEF\xBC\x93\xEF\xBC\x91", std::nullopt}, // full-width digits
    };
    for (const Case& entry : cases) {
        const auto found = TableLobbyRules::typedTableNumber(QString::fromUtf8(entry.typed));
        // Compares by number, with nullopt for no table; the quotes in the message make blanks
        // visible.
        EXPECT_EQ(found ? std::optional<std::int64_t>{found->number} : std::nullopt, entry.table)
            << '"' << entry.typed << '"';
    }
}

TEST(TableLobbyRules, ListsTheFourTablesOfAGroupInCatalogueOrder) {
    std::vector<std::int64_t> numbers;
    for (const PokerOnlineTable& listed :
         TableLobbyRules::listedTables(PokerOnlineTableKind::game, PokerOnlineSeatMode::humans)) {
        numbers.push_back(listed.number);
    }
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{201, 211, 221, 231}));
    EXPECT_EQ(
        TableLobbyRules::listedTables(PokerOnlineTableKind::tournament, PokerOnlineSeatMode::mixed).front(),
        table(102));
}

TEST(TableLobbyRules, TheRefreshKeyIsTheOnlineFlagThenTheListedIDs) {
    const auto tables =
        TableLobbyRules::listedTables(PokerOnlineTableKind::game, PokerOnlineSeatMode::humans);
    // The leading 1 or 0 is the online flag, so going online changes the key even when the tables
    // stay the same. The IDs here are 202600000 plus the table number, such as 202600201 for 201.
    EXPECT_EQ(TableLobbyRules::refreshKey(true, tables),
              (std::vector<std::int64_t>{1, 202600201, 202600211, 202600221, 202600231}));
    EXPECT_EQ(TableLobbyRules::refreshKey(false, tables).front(), 0);
}

TEST(TableLobbyRules, RowsShowBlindsAndStacksOfEachStartingStack) {
    const QLocale locale;
    struct Case {
        std::int64_t number;
        const char* blinds;
        std::int64_t stack;
    };
    // The stack is 25 big blinds in all four cases: 2 * 25 = 50, 4 * 25 = 100, 40 * 25 = 1000 and
    // 200 * 25 = 5000.
    for (const Case& entry : {Case{201, "Блайнды 1/2", 50}, Case{211, "Блайнды 2/4", 100},
                              Case{221, "Блайнды 20/40", 1000}, Case{231, "Блайнды 100/200", 5000}}) {
        EXPECT_EQ(TableLobbyRules::blindsText(table(entry.number)), QString::fromUtf8(entry.blinds));
        EXPECT_EQ(TableLobbyRules::stackText(table(entry.number)),
                  QStringLiteral("Стартовый стек · ") + locale.toString(static_cast<qlonglong>(entry.stack)));
        EXPECT_EQ(TableLobbyRules::titleText(table(entry.number)),
                  QStringLiteral("Стол №%1").arg(entry.number));
    }
    EXPECT_EQ(TableLobbyRules::searchText(table(131)), QStringLiteral("Стол №131 · Ищем игроков"));
    EXPECT_EQ(TableLobbyRules::joinIdentifier(table(131)), QStringLiteral("poker.lobby.join.131"));
}

// Four names are taken from the roster, starting at the table number modulo the roster's size. The
// player's own avatar is left out first, which shortens the roster and shifts the names after it:
// Селеста is at position 26 of 28 for table 110, but at 25 of 27 for table 130, the last of
// positions 22 to 25.
TEST(TableLobbyRules, ABotsTableNamesTheOpponentsTheOfflineTableSeats) {
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* name : list) {
            result.append(QString::fromUtf8(name));
        }
        return QLocale().createSeparatedList(result);
    };
    // Roster positions 100 mod 28 = 16 to 19.
    EXPECT_EQ(TableLobbyRules::botNames({}, table(100)), names({"Оскар", "Юна", "Самир", "Кира"}));
    // 110 mod 28 = 26: past the roster's end it goes on from its start.
    EXPECT_EQ(TableLobbyRules::botNames({}, table(110)), names({"Селеста", "Север", "Мира", "Георгий"}));
    // Without Самир 27 remain: 130 mod 27 = 22.
    EXPECT_EQ(TableLobbyRules::botNames(QStringLiteral("samir"), table(130)),
              names({"Дед Снег", "Виола", "Хенрик", "Селеста"}));
    // 131 seats people only, so there are no bots to name.
    EXPECT_EQ(TableLobbyRules::botNames(QStringLiteral("samir"), table(131)), QString());
}

// Zero, an unknown count (nullopt) and a bots' table give an empty string; for 130 that holds even
// with a count of 5.
TEST(TableLobbyRules, AWaitingLineNeedsACountAboveZeroAtATableWithPeople) {
    EXPECT_EQ(TableLobbyRules::waitingText(table(131), 3), QStringLiteral("Недавние запросы · 3"));
    EXPECT_EQ(TableLobbyRules::waitingText(table(131), 1200),
              QStringLiteral("Недавние запросы · ") + QLocale().toString(1200));
    EXPECT_EQ(TableLobbyRules::waitingText(table(131), 0), QString());
    EXPECT_EQ(TableLobbyRules::waitingText(table(131), std::nullopt), QString());
    EXPECT_EQ(TableLobbyRules::waitingText(table(130), 5), QString());
}

TEST(TableLobbyRules, ButtonsTurnOffWhileSearchingAndPeopleTablesWhileOnlinePlayIsRestricted) {
    using Service = TableLobbyRules::Service;
    // One row of a truth table; the Service flags are signedIn, multiplayerAllowed and searching,
    // in that order. A running search turns everything off. Otherwise only being signed in without
    // permission blocks invitations and people's seats; bots' seats and joining by number stay on,
    // although the typed 131 is a people's table.
    struct Case {
        Service service;
        bool invite;
        bool peopleSeat;
        bool botsSeat;
        bool join;
    };
    const auto typed = TableLobbyRules::typedTableNumber(QStringLiteral("131"));
    const Case cases[] = {
        // Not signed in: tables with people stay on, so that a click can say why nothing happens.
        {{false, false, false}, true, true, true, true},    {{true, true, false}, true, true, true, true},
        {{true, false, false}, false, false, true, true},   {{true, true, true}, false, false, false, false},
        {{false, false, true}, false, false, false, false},
    };
    for (const Case& entry : cases) {
        const auto where = ::testing::Message() << entry.service.signedIn << entry.service.multiplayerAllowed
                                                << entry.service.searching;
        EXPECT_EQ(TableLobbyRules::inviteEnabled(entry.service), entry.invite) << where;
        EXPECT_EQ(TableLobbyRules::seatEnabled(table(131), entry.service), entry.peopleSeat) << where;
        // 102 mixes bots and people and follows the people's rule.
        EXPECT_EQ(TableLobbyRules::seatEnabled(table(102), entry.service), entry.peopleSeat) << where;
        EXPECT_EQ(TableLobbyRules::seatEnabled(table(130), entry.service), entry.botsSeat) << where;
        EXPECT_EQ(TableLobbyRules::joinByNumberEnabled(typed, entry.service), entry.join) << where;
    }
    EXPECT_FALSE(TableLobbyRules::joinByNumberEnabled(std::nullopt, {}));
}

// Unlike the buttons above, refresh stays available while a search runs: the mixed case has
// searching set.
TEST(TableLobbyRules, TheRefreshButtonNeedsOnlinePlayAndATableWithPeople) {
    EXPECT_TRUE(TableLobbyRules::refreshShown(PokerOnlineSeatMode::humans, {true, true, false}));
    EXPECT_TRUE(TableLobbyRules::refreshShown(PokerOnlineSeatMode::mixed, {true, true, true}));
    EXPECT_FALSE(TableLobbyRules::refreshShown(PokerOnlineSeatMode::bots, {true, true, false}));
    EXPECT_FALSE(TableLobbyRules::refreshShown(PokerOnlineSeatMode::humans, {true, false, false}));
}

TEST(TableLobbyRules, TheHeaderShowsThePlayersNameOnlyWhenSignedIn) {
    EXPECT_EQ(TableLobbyRules::headerName(false, QStringLiteral("Ника")), QStringLiteral("Game Center"));
    EXPECT_EQ(TableLobbyRules::headerName(true, QStringLiteral("Ника")), QStringLiteral("Ника"));
}

} // namespace
