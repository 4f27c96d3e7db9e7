/*
 * Drives a TableLobbyModel through its public calls and checks the outcome in the model, in the
 * center it is attached to and in the requests that reach the fixture's matchmaker. Nothing moves
 * until a test says so: scheduler.runDue() starts a due refresh, and completeQuery() or
 * completeFind() delivers an answer. The order of these calls is therefore part of what is tested,
 * above all for answers that arrive after the lobby has changed or closed.
 */
#include "club_text.h"
#include "game_center_fixture.h"
#include "table_lobby_model.h"

#include <QSignalSpy>

namespace {

class TableLobbyModelTest : public GameCenterTest {
protected:
    // Builds the model on first use, so a test can change matchmaker->player before the model
    // exists. After model.reset() another call would build a new model, so such tests then look
    // only at center() and matchmaker.
    TableLobbyModel& lobby() {
        if (!model) {
            model = std::make_unique<TableLobbyModel>(scheduler);
            model->setCenter(&center());
        }
        return *model;
    }

    std::vector<std::int64_t> rowNumbers() {
        std::vector<std::int64_t> numbers;
        for (const QVariant& row : lobby().rows()) {
            numbers.push_back(row.toMap().value(QStringLiteral("number")).toLongLong());
        }
        return numbers;
    }

    // The index is the place in the listed group. In the groups used here it equals the tens digit
    // of the table number, so row 3 of the bots' tournaments is 130.
    QVariantMap row(std::size_t index) { return lobby().rows().at(static_cast<qsizetype>(index)).toMap(); }

    // As a member of the derived fixture it is destroyed before anything the base fixture holds.
    std::unique_ptr<TableLobbyModel> model;
};

TEST_F(TableLobbyModelTest, JoiningByNumberSwitchesToTheTablesGroupAndTakesASeat) {
    QSignalSpy botTables{&lobby(), &TableLobbyModel::openBotTable};
    lobby().setKind(PokerOnlineTableKind::game);
    lobby().setTableNumber(QStringLiteral("  131 "));
    EXPECT_TRUE(lobby().joinEnabled());
    lobby().joinByNumber();
    EXPECT_EQ(lobby().kind(), PokerOnlineTableKind::tournament);
    EXPECT_EQ(lobby().composition(), PokerOnlineSeatMode::humans);
    ASSERT_EQ(matchmaker->findRequests.size(), 1u);
    EXPECT_EQ(matchmaker->findRequests[0].playerGroup, table(131).id());
    EXPECT_EQ(lobby().tableNumber(), QStringLiteral("  131 ")) << "the field keeps its text";
    EXPECT_FALSE(lobby().joinEnabled()) << "not while a search runs";
    EXPECT_TRUE(lobby().searchShown());
    EXPECT_EQ(lobby().searchText(), QStringLiteral("Стол №131 · Ищем игроков"));
    EXPECT_EQ(lobby().searchPlayerName(), QStringLiteral("Ника"));

    // Joining is off while a search runs, so the first search has to end before 200 can be tried.
    center().cancelSearch();
    lobby().setTableNumber(QStringLiteral("+200"));
    lobby().joinByNumber();
    EXPECT_EQ(lobby().kind(), PokerOnlineTableKind::game);
    EXPECT_EQ(lobby().composition(), PokerOnlineSeatMode::bots);
    // A bots' table is announced by the signal with its number and needs no matchmaking, so the
    // find requests stay at 1.
    ASSERT_EQ(botTables.count(), 1);
    EXPECT_EQ(botTables.at(0).at(0).toLongLong(), 200);
    EXPECT_EQ(matchmaker->findRequests.size(), 1u);

    // 133 is not in the catalogue: even a direct joinByNumber() does nothing, and the kind stays
    // as 200 left it.
    lobby().setTableNumber(QStringLiteral("133"));
    EXPECT_FALSE(lobby().joinEnabled());
    lobby().joinByNumber();
    EXPECT_EQ(botTables.count(), 1);
    EXPECT_EQ(lobby().kind(), PokerOnlineTableKind::game);
}

TEST_F(TableLobbyModelTest, OpensOnPeopleTablesOfTheGivenKind) {
    lobby().setKind(PokerOnlineTableKind::game);
    EXPECT_EQ(rowNumbers(), (std::vector<std::int64_t>{201, 211, 221, 231}));
    EXPECT_EQ(lobby().compositionTitles().at(static_cast<qsizetype>(rawValue(lobby().composition()))),
              QStringLiteral("Только игроки"));
    EXPECT_EQ(lobby().kindTitles(), (QStringList{QStringLiteral("Турниры"), QStringLiteral("Игры")}));
}

TEST_F(TableLobbyModelTest, RowsFollowTheAvatarAndTheWaitingCounts) {
    lobby().setComposition(PokerOnlineSeatMode::bots);
    QSignalSpy rowsChanged{&lobby(), &TableLobbyModel::rowsChanged};
    center().setAvatar(QStringLiteral("samir"));
    EXPECT_GE(rowsChanged.count(), 1);
    EXPECT_EQ(row(3).value(QStringLiteral("botNames")).toString(),
              TableLobbyRules::botNames(QStringLiteral("samir"), table(130)));
    EXPECT_FALSE(row(3).value(QStringLiteral("invites")).toBool());

    lobby().setComposition(PokerOnlineSeatMode::humans);
    // Only 111 is queried, so row 1 gets the count of 4 while row 0, table 101, shows no waiting
    // text.
    center().refreshWaiting({table(111)});
    matchmaker->completeQuery(4);
    EXPECT_EQ(row(1).value(QStringLiteral("waiting")).toString(), QStringLiteral("Недавние запросы · 4"));
    EXPECT_EQ(row(0).value(QStringLiteral("waiting")).toString(), QString());
    EXPECT_TRUE(row(1).value(QStringLiteral("invites")).toBool());
    EXPECT_EQ(row(1).value(QStringLiteral("joinIdentifier")).toString(),
              QStringLiteral("poker.lobby.join.111"));
}

TEST_F(TableLobbyModelTest, WhileShownItRefreshesTheListedTablesAgainWhenTheListChanges) {
    lobby().setShown(true);
    EXPECT_TRUE(matchmaker->queries.empty()) << "the refresh starts on the scheduler";
    scheduler.runDue();
    // Of the listed tables only the first has been asked about; the next query waits for its
    // answer.
    ASSERT_EQ(matchmaker->queriedGroups, std::vector<std::int64_t>{table(101).id()});

    lobby().setKind(PokerOnlineTableKind::game);
    scheduler.runDue();
    matchmaker->completeQuery(6);
    EXPECT_TRUE(center().waiting().empty()) << "the old listing's answer is dropped";
    ASSERT_EQ(matchmaker->queries.size(), 1u);
    EXPECT_EQ(matchmaker->queries.front().playerGroup, table(201).id());
    // The answer for 201 is stored and lets the query for 211 go out. The total of three below is
    // 101, 201 and 211.
    matchmaker->completeQuery(2);
    EXPECT_EQ(center().waiting().at(table(201).id()), 2);

    // The same list again starts nothing new.
    lobby().setComposition(PokerOnlineSeatMode::humans);
    scheduler.runDue();
    EXPECT_EQ(matchmaker->queries.front().playerGroup, table(211).id());
    EXPECT_EQ(matchmaker->queriedGroups.size(), 3u);
}

TEST_F(TableLobbyModelTest, ButtonRefreshOutlivesTheLobby) {
    lobby().setShown(true);
    scheduler.runDue();
    // Two refreshes now exist: the one tied to the shown lobby, whose query for 101 is already
    // sent, and the button's, which hiding the lobby does not end. The answer 5 belongs to the
    // first and is dropped; 7 and 1 belong to the second, for 101 and 111.
    lobby().refresh();
    lobby().setShown(false);
    matchmaker->completeQuery(5);
    EXPECT_TRUE(center().waiting().empty()) << "the keyed refresh ended with the lobby";
    matchmaker->completeQuery(7);
    EXPECT_EQ(center().waiting().at(table(101).id()), 7);
    matchmaker->completeQuery(1);
    EXPECT_EQ(center().waiting().at(table(111).id()), 1);
}

TEST_F(TableLobbyModelTest, ClosingCancelsASearchUnlessItFoundATable) {
    lobby().setShown(true);
    lobby().sitAtTable(131);
    lobby().setShown(false);
    EXPECT_FALSE(center().searchingTable());
    EXPECT_EQ(matchmaker->cancelCount, 1);

    // The cancelled search still gets its answer, delivered here before the next search begins.
    matchmaker->completeFind(MatchmakingError{QStringLiteral("cancelled"), true});
    lobby().setShown(true);
    lobby().sitAtTable(121);
    matchmaker->completeFind(transport());
    ASSERT_NE(center().onlineMatch(), nullptr);
    // The lobby is still shown, but the search has already led to a match, so destruction must
    // neither cancel nor drop it.
    model.reset();
    EXPECT_EQ(matchmaker->cancelCount, 1);
    EXPECT_NE(center().onlineMatch(), nullptr);
}

TEST_F(TableLobbyModelTest, DestroyedWhileShownItCancelsTheSearch) {
    lobby().setShown(true);
    lobby().sitAtTable(131);
    // No setShown(false) comes first, so the destructor itself has to cancel the search.
    model.reset();
    EXPECT_FALSE(center().searchingTable());
}

TEST_F(TableLobbyModelTest, SignedOutItOffersSignInWhoseClickTellsWhy) {
    matchmaker->player = {};
    EXPECT_TRUE(lobby().signInShown());
    EXPECT_FALSE(lobby().restrictionShown());
    EXPECT_EQ(lobby().headerName(), QStringLiteral("Game Center"));
    EXPECT_FALSE(lobby().refreshShown());
    lobby().signIn();
    EXPECT_EQ(lobby().errorText(), center().error().value_or(QString()));
    EXPECT_EQ(lobby().errorText(), clubText(QString::fromUtf8(PokerGameCenter::unavailableText)));

    // Every seat stays enabled; the people's tables report through the error line.
    center().setError(std::nullopt);
    // The error was cleared just above, so the text must come from this attempt and not from
    // signIn().
    lobby().sitAtTable(131);
    EXPECT_EQ(lobby().errorText(), clubText(QString::fromUtf8(PokerGameCenter::unavailableText)));
    for (const QVariant& listed : lobby().rows()) {
        EXPECT_TRUE(listed.toMap().value(QStringLiteral("seatEnabled")).toBool());
    }
}

TEST_F(TableLobbyModelTest, RestrictedOnlinePlayDisablesThePeoplesTablesOnly) {
    matchmaker->player.multiplayerAllowed = false;
    EXPECT_TRUE(lobby().restrictionShown());
    EXPECT_FALSE(lobby().signInShown());
    EXPECT_EQ(lobby().headerName(), QStringLiteral("Ника"));
    EXPECT_FALSE(row(0).value(QStringLiteral("seatEnabled")).toBool());
    EXPECT_FALSE(row(0).value(QStringLiteral("inviteEnabled")).toBool());
    lobby().setComposition(PokerOnlineSeatMode::bots);
    EXPECT_TRUE(row(0).value(QStringLiteral("seatEnabled")).toBool());
}

} // namespace
