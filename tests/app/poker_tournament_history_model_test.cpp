/*
 * Checks what the tournament history model offers a view: which of its three states shows, the
 * rows and rating lines as ready text, and the selected result. Cases with results fill the
 * fixture's history through recordThree(), attach it with setHistory() and read the model back as
 * variant lists and maps. Filling may come before or after attaching, and both orders are covered.
 * The last two cases need no history and call the column width and finishing time functions
 * directly.
 */
#include "poker_tournament_history_model.h"
#include "tournament_history_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QVariantMap entry(const QVariantList& list, qsizetype index) {
    return list.at(index).toMap();
}

// The model belongs to the derived class, so it is destroyed before the history held by the base
// fixture. The case that deletes the history first does so explicitly.
class PokerTournamentHistoryModelTest : public ::testing::Test, public TournamentHistoryFixture {
protected:
    PokerTournamentHistoryModel model;
};

} // namespace

TEST_F(PokerTournamentHistoryModelTest, AnEmptyHistoryShowsOnlyTheEmptyState) {
    // One model gets no history first and an unfilled one next, and both must look alike. The
    // casts give the list elements a common type.
    for (QObject* source : {static_cast<QObject*>(nullptr), static_cast<QObject*>(history.get())}) {
        model.setHistory(source);
        EXPECT_TRUE(model.showsEmpty());
        EXPECT_FALSE(model.showsOverview());
        EXPECT_FALSE(model.showsStandings());
        EXPECT_TRUE(model.tournaments().isEmpty());
        EXPECT_TRUE(model.ratings().isEmpty());
    }
}

TEST_F(PokerTournamentHistoryModelTest, TournamentRowsNewestFirstWithWinnerTableAndLocalTime) {
    recordThree();
    model.setHistory(history.get());
    EXPECT_TRUE(model.showsOverview());
    const QVariantList rows = model.tournaments();
    ASSERT_EQ(rows.size(), 3);

    struct Expected {
        const char* id;
        QString title;
        QString table;
        QString finished;
    };
    const Expected expected[] = {
        // No standing with place 1.
        {newestID, "Турнир", "", "26 дек. 2026 г., 09:30"},
        // A person's winner keeps the stored name, markup and all.
        {middleID, "<b>Аня</b>", "", "26 дек. 2026 г., 08:30"},
        // A computer winner goes by the character's name, not the stored one.
        {oldestID, "Мира", "Стол №101", "3 мая 2026 г., 18:05"},
    };
    // The size asserted above keeps the index inside the expected array, which stands in the
    // wanted order: 26 December 09:30, then 08:30, then 3 May.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QVariantMap row = entry(rows, index);
        const Expected& want = expected[index];
        EXPECT_EQ(row["id"].toString(), QString::fromLatin1(want.id));
        EXPECT_EQ(row["title"].toString(), want.title) << index;
        EXPECT_EQ(row["table"].toString(), want.table) << index;
        EXPECT_EQ(row["finished"].toString(), want.finished) << index;
    }
}

TEST_F(PokerTournamentHistoryModelTest, RatingLinesNumberedFromOneWithGroupedChipsAndTheMinusSign) {
    recordThree();
    model.setHistory(history.get());
    const QVariantList rows = model.ratings();
    ASSERT_EQ(rows.size(), 5);
    // Equal wins: the better net chips first (1178 against 490); no wins: net 10, then 0 and 0 by id.
    const char* order[] = {"me", "bot:mira", "bot-buran", "guest-a", "guest-b"};
    for (qsizetype index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(entry(rows, index)["id"].toString(), QString::fromLatin1(order[index]));
        EXPECT_EQ(entry(rows, index)["position"].toString(), QString::number(index + 1));
    }
    const QVariantMap first = entry(rows, 0);
    // The chips checked below, 1234 less 56, make the net 1178 that puts this line ahead of the
    // other player with one win.
    EXPECT_EQ(first["wins"].toString(), "Побед 1 из 2");
    // Russian groups with a no-break space; two spaces, then U+2212.
    EXPECT_EQ(first["chips"].toString(), QString::fromUtf8("+1\u00A0234  \u221256"));
    EXPECT_EQ(entry(rows, 1)["name"].toString(), "Мира");
    EXPECT_EQ(entry(rows, 2)["name"].toString(), "Буран");
    EXPECT_EQ(entry(rows, 2)["wins"].toString(), "Побед 0 из 1");
    // A zero amount keeps its minus sign; 10 less 0 is the net 10 that ranks this line third.
    EXPECT_EQ(entry(rows, 2)["chips"].toString(), QString::fromUtf8("+10  \u22120"));
    EXPECT_EQ(entry(rows, 3)["name"].toString(), "Алла");
}

TEST_F(PokerTournamentHistoryModelTest, TheSelectionIsACopyThatOutlivesChangesOfTheList) {
    recordThree();
    model.setHistory(history.get());
    model.selectResult("not-listed");
    EXPECT_TRUE(model.showsOverview());

    model.selectResult(QString::fromLatin1(middleID));
    EXPECT_TRUE(model.showsStandings());
    EXPECT_FALSE(model.showsOverview());
    EXPECT_EQ(model.playerID(), history->playerID());
    const QVariantList standings = model.selectedResult()["standings"].toList();
    ASSERT_EQ(standings.size(), 3);
    EXPECT_EQ(standings.front().toMap()["name"].toString(), "<b>Аня</b>");

    // A result recorded while the standings show is listed at once behind them.
    QSignalSpy changed(&model, &PokerTournamentHistoryModel::changed);
    // The new result has one standing and the selected one three, so the count checked below tells
    // which of them the selection holds. The last argument, 7, comes back as the table text.
    history->record(
        result("0E984725-C51C-4BF4-9960-E1C80E27ABA0", 1798250000, {{"me", "Аня", false, 1, 100, 50, 0}}, 7));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(model.tournaments().size(), 4);
    EXPECT_EQ(entry(model.tournaments(), 0)["table"].toString(), "Стол №7");
    EXPECT_TRUE(model.showsStandings());
    EXPECT_EQ(model.selectedResult()["standings"].toList().size(), 3);

    model.backToRatings();
    EXPECT_TRUE(model.showsOverview());
    EXPECT_TRUE(model.selectedResult().isEmpty());
}

TEST_F(PokerTournamentHistoryModelTest, FollowsTheStorageErrorAndForgetsADeletedHistory) {
    model.setHistory(history.get());
    EXPECT_FALSE(model.storageError());
    // The spy starts after setHistory(), so a signal sent while attaching cannot add to the
    // expected count of one.
    QSignalSpy changed(&model, &PokerTournamentHistoryModel::changed);
    emit history->storageErrorChanged();
    EXPECT_EQ(changed.count(), 1);

    recordThree();
    EXPECT_TRUE(model.showsOverview());
    // This destroys the history while the model is still attached to it; the model must then
    // answer as if it had been given none.
    history.reset();
    EXPECT_EQ(model.history(), nullptr);
    EXPECT_TRUE(model.showsEmpty());
    EXPECT_TRUE(model.playerID().isEmpty());
}

TEST(PokerTournamentHistoryModel, TheTournamentsColumnIsAThirdOfTheWidthUpTo255) {
    // A third of 1000 is over 333, so the limit of 255 applies. At 600 the expected 192 is under
    // the limit, a little below the plain third of 200.
    EXPECT_DOUBLE_EQ(PokerTournamentHistoryModel::tournamentsColumnWidth(1000), 255);
    EXPECT_DOUBLE_EQ(PokerTournamentHistoryModel::tournamentsColumnWidth(600), 192);
}

TEST(PokerTournamentHistoryModel, FinishingTimesFollowTheLocale) {
    const QDateTime time(QDate(2026, 12, 21), QTime(21, 4), Qt::UTC);
    // The hour stays as given, 21:04, while the locale decides the order, the month name and the
    // clock: American English writes 9:04 PM.
    EXPECT_EQ(tournamentFinishedText(time, QLocale(QLocale::Russian, QLocale::Russia)),
              "21 дек. 2026 г., 21:04");
    EXPECT_EQ(tournamentFinishedText(time, QLocale(QLocale::English, QLocale::UnitedStates)),
              "Dec 21, 2026, 9:04 PM");
    EXPECT_EQ(tournamentFinishedText(time, QLocale(QLocale::French, QLocale::France)), "21 déc. 2026, 21:04");
}
