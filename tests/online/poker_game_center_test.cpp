/*
 * Drives PokerGameCenter, first against the service of a system without Game Center, then against
 * a scripted matchmaker. That matchmaker records each search, sheet and player count query, and
 * its answer comes when the test calls completeFind, completeQuery or a sheet's own find, cancel
 * or fail. Tests therefore choose the order of events, including answers that arrive after the
 * facade stopped waiting. They then check both sides: what reached the service, and the error,
 * searched table, sheet, running match and waiting counts that the facade shows.
 */
#include "club_text.h"
#include "game_center_fixture.h"
#include "unavailable_matchmaker.h"

#include <QSignalSpy>

namespace {

const QString connectFailed = QStringLiteral("Не удалось подключиться к столу. Попробуйте ещё раз.");
const QString noSheet = QStringLiteral("Game Center не удалось открыть поиск игроков.");

// The facade's constant is the untranslated text, so expected errors pass through clubText as
// well. Comparing with the constant itself would fail wherever a translation exists.
QString unavailable() {
    return clubText(QString::fromUtf8(PokerGameCenter::unavailableText));
}

TEST(PokerGameCenterRequest, FollowsTheTablesSeatsAndGroup) {
    struct Case {
        std::int64_t number;
        int minimum;
        int maximum;
    };
    // The three cases differ in their seat limits: 211 takes 2 to 4 players, 102 exactly 2, and
    // 200, a bots table, has a minimum of 0.
    for (const Case& expected : {Case{211, 2, 4}, Case{102, 2, 2}, Case{200, 0, 4}}) {
        const MatchRequest request =
            PokerGameCenter::matchRequest(*PokerOnlineTable::withNumber(expected.number));
        EXPECT_EQ(request.minimumPlayers, expected.minimum) << expected.number;
        EXPECT_EQ(request.maximumPlayers, expected.maximum) << expected.number;
        // The group is the table number plus a fixed offset, so 211 gives 202600211. The literal
        // groups passed to playerDidAcceptInvite in other tests follow the same sum: 202600131
        // means table 131.
        EXPECT_EQ(request.playerGroup, expected.number + 202600000);
        EXPECT_EQ(request.inviteMessage, QStringLiteral("Korvane Poker · стол №%1").arg(expected.number));
    }
}

// The service of this system: nothing is signed in, so every way online ends in the same text.
TEST(PokerGameCenterUnavailable, EveryOnlineEntryTellsWhyAndNothingElseHappens) {
    PokerGameCenter center{std::make_shared<UnavailableMatchmaker>(), PokerOnlineMatch::Environment::shared};
    EXPECT_FALSE(center.signedIn());
    EXPECT_FALSE(center.multiplayerAllowed());
    EXPECT_EQ(center.displayName(), QString());
    // If the translation were missing, unavailable() would equal the raw constant and the
    // comparisons below could still pass, so this is checked first.
    EXPECT_NE(unavailable(), QString::fromUtf8(PokerGameCenter::unavailableText)) << "needs its Russian text";

    center.joinTable(*PokerOnlineTable::withNumber(131));
    EXPECT_EQ(center.error(), unavailable());
    // Clearing the text makes sure that the next one comes from invitePlayers and is not left over
    // from joinTable.
    center.setError(std::nullopt);
    center.invitePlayers(*PokerOnlineTable::withNumber(132));
    EXPECT_EQ(center.error(), unavailable());

    center.setError(std::nullopt);
    // Unlike 131 and 132, table 130 gives no text, whether joined or invited to. The refresh and
    // the accepted invitation are silent too, so one check of the error afterwards covers all four
    // calls.
    center.joinTable(*PokerOnlineTable::withNumber(130));
    center.invitePlayers(*PokerOnlineTable::withNumber(130));
    center.refreshWaiting(PokerOnlineTable::all());
    center.playerDidAcceptInvite({202600131});
    EXPECT_FALSE(center.error());
    EXPECT_TRUE(center.waiting().empty());
    EXPECT_FALSE(center.searchingTable());
    EXPECT_FALSE(center.sheet());
    EXPECT_EQ(center.onlineMatch(), nullptr);
}

TEST_F(GameCenterTest, SignedInWithoutOnlinePlayJoinsSilentlyButInvitingTellsWhy) {
    matchmaker->player.multiplayerAllowed = false;
    // Here the player is signed in but may not play online. Joining then leaves the error empty,
    // while inviting from the same state sets the text.
    center().joinTable(table(131));
    EXPECT_FALSE(center().error());
    EXPECT_FALSE(center().searchingTable());
    center().invitePlayers(table(131));
    EXPECT_EQ(center().error(), unavailable());
    center().refreshWaiting(PokerOnlineTable::all());
    EXPECT_TRUE(matchmaker->findRequests.empty());
    EXPECT_TRUE(matchmaker->queriedGroups.empty());
    EXPECT_TRUE(matchmaker->sheetRequests.empty());
}

TEST_F(GameCenterTest, ASearchRunsAloneAndItsMatchBecomesTheOnlineTable) {
    center().setAvatar(QStringLiteral("vera"));
    // A leftover error must vanish when a new search starts, otherwise the old text would stay
    // beside the running search.
    center().setError(QStringLiteral("старая ошибка"));
    center().joinTable(table(211));
    EXPECT_FALSE(center().error());
    EXPECT_EQ(center().searchingTable(), table(211));
    // Both calls come while 211 is being searched, one for another online table and one for a bots
    // table. Neither may replace the search or add a request.
    center().joinTable(table(221));
    center().joinTable(table(200));
    ASSERT_EQ(matchmaker->findRequests.size(), 1u);
    EXPECT_EQ(matchmaker->findRequests[0], PokerGameCenter::matchRequest(table(211)));

    QSignalSpy matchChanged{&center(), &PokerGameCenter::onlineMatchChanged};
    const auto match = transport();
    ASSERT_TRUE(matchmaker->completeFind(match));
    ASSERT_NE(center().onlineMatch(), nullptr);
    EXPECT_EQ(matchChanged.count(), 1);
    EXPECT_EQ(center().onlineMatch()->table(), table(211));
    EXPECT_EQ(center().onlineMatch()->avatar(), QStringLiteral("vera"));
    EXPECT_EQ(center().onlineMatch()->localPlayer().id, QStringLiteral("G:1"));
    // A listener on the transport shows that the new match has attached itself and will hear the
    // other players.
    EXPECT_NE(match->listener, nullptr);
    EXPECT_FALSE(center().searchingTable());
    EXPECT_FALSE(center().isSearching());

    // Nothing else starts while the table runs.
    center().joinTable(table(221));
    center().invitePlayers(table(221));
    center().playerDidAcceptInvite({table(221).id()});
    EXPECT_EQ(matchmaker->findRequests.size(), 1u);
    EXPECT_TRUE(matchmaker->sheets.empty());
}

TEST_F(GameCenterTest, AMatchArrivingAfterCancelIsDisconnectedAndReportedToNobody) {
    center().joinTable(table(131));
    center().cancelSearch();
    EXPECT_FALSE(center().searchingTable());
    EXPECT_EQ(matchmaker->cancelCount, 1);
    center().cancelSearch();
    EXPECT_EQ(matchmaker->cancelCount, 1) << "without a search nothing is cancelled";

    // The test keeps its own pointer to the transport, because the facade refuses this match and
    // the disconnect count could not be read through it.
    const auto late = transport();
    matchmaker->completeFind(late);
    EXPECT_EQ(late->disconnects, 1);
    EXPECT_EQ(center().onlineMatch(), nullptr);
    EXPECT_FALSE(center().error());
}

TEST_F(GameCenterTest, ACancelledSearchsErrorSetsNoTextAndANewSearchIsNotDisturbedByTheOldOne) {
    center().joinTable(table(131));
    center().cancelSearch();
    center().joinTable(table(121));
    // Two searches are unanswered here. This answer belongs to the cancelled one for 131, so the
    // search for 121 must stay as it is. The next answer belongs to 121 and does set the text.
    matchmaker->completeFind(MatchmakingError{QStringLiteral("cancelled"), true});
    EXPECT_FALSE(center().error());
    EXPECT_EQ(center().searchingTable(), table(121));

    matchmaker->completeFind(MatchmakingError{QStringLiteral("network down")});
    EXPECT_EQ(center().error(), connectFailed);
    EXPECT_FALSE(center().searchingTable());
    center().joinTable(table(121));
    // The three requests are 131, 121 and 121 again. The last could not start if the failed search
    // still counted as running.
    EXPECT_EQ(matchmaker->findRequests.size(), 3u) << "a failed search leaves the facade idle";
}

TEST_F(GameCenterTest, InvitingCancelsTheSearchAndShowsASheetForTheTable) {
    center().joinTable(table(131));
    center().setError(QStringLiteral("старая ошибка"));
    center().invitePlayers(table(122));
    EXPECT_EQ(matchmaker->cancelCount, 1);
    EXPECT_FALSE(center().searchingTable());
    ASSERT_TRUE(center().sheet());
    EXPECT_EQ(center().sheet()->controller.get(), &sheet(0));
    EXPECT_EQ(center().joiningTable(), table(122));
    EXPECT_FALSE(center().error());
    EXPECT_TRUE(sheet(0).canStartWithMinimumPlayers);
    EXPECT_EQ(matchmaker->sheetRequests.at(0), PokerGameCenter::matchRequest(table(122)));

    // One sheet at a time, and no search beside it.
    center().invitePlayers(table(131));
    center().joinTable(table(131));
    EXPECT_EQ(matchmaker->sheets.size(), 1u);
    EXPECT_EQ(matchmaker->findRequests.size(), 1u);

    // The match arrives through the sheet and not through a search, yet it ends in the same place.
    // The table comes from joiningTable, which is cleared together with the sheet.
    sheet(0).find(transport());
    ASSERT_NE(center().onlineMatch(), nullptr);
    EXPECT_EQ(center().onlineMatch()->table(), table(122));
    EXPECT_FALSE(center().sheet());
    EXPECT_FALSE(center().joiningTable());
}

TEST_F(GameCenterTest, EverySheetGetsItsOwnID) {
    center().invitePlayers(table(131));
    // The id is copied before the dismissal, since the sheet is gone afterwards. Inviting to the
    // same table again shows that the id belongs to the sheet and not to the table.
    const Uuid first = center().sheet()->id;
    center().sheetDismissed();
    EXPECT_FALSE(center().sheet());
    EXPECT_FALSE(center().joiningTable());
    center().invitePlayers(table(131));
    EXPECT_NE(center().sheet()->id, first);
}

TEST_F(GameCenterTest, NoSheetFromTheServiceIsReported) {
    matchmaker->makesSheets = false;
    // Table 131 allows online play here, so the text differs from the unavailable one. The joining
    // table must be reset too, or the facade would seem busy with a sheet that never opened.
    center().invitePlayers(table(131));
    EXPECT_EQ(center().error(), noSheet);
    EXPECT_FALSE(center().sheet());
    EXPECT_FALSE(center().joiningTable());
}

TEST_F(GameCenterTest, OnlyTheShownSheetsOutcomeCounts) {
    center().invitePlayers(table(131));
    sheet(0).cancel();
    EXPECT_FALSE(center().sheet());
    center().invitePlayers(table(121));
    ScriptedMatchmakerSheet& old = sheet(0);
    ScriptedMatchmakerSheet& shown = sheet(1);
    EXPECT_EQ(old.delegate, nullptr) << "a closed sheet no longer reports";

    // A stale sheet that still reports, through the facade as its delegate, changes nothing.
    old.delegate = shown.delegate;
    const auto stray = transport();
    old.find(stray);
    old.cancel();
    old.fail(QStringLiteral("stale"));
    EXPECT_EQ(stray->disconnects, 1);
    ASSERT_TRUE(center().sheet());
    EXPECT_EQ(center().sheet()->controller.get(), &shown);
    EXPECT_EQ(center().onlineMatch(), nullptr);
    EXPECT_FALSE(center().error());

    // A failure of the shown sheet passes its own message on unchanged, unlike a failed search,
    // which sets a fixed text.
    shown.fail(QStringLiteral("Сервис недоступен"));
    EXPECT_FALSE(center().sheet());
    EXPECT_FALSE(center().joiningTable());
    EXPECT_EQ(center().error(), QStringLiteral("Сервис недоступен"));
}

TEST_F(GameCenterTest, AMatchFromADismissedSheetIsDisconnected) {
    center().invitePlayers(table(131));
    ScriptedMatchmakerSheet& dismissed = sheet(0);
    // The delegate is saved while the sheet is still shown and put back after the dismissal, so
    // that the late match really reaches the facade.
    auto* facadeAsDelegate = dismissed.delegate;
    center().sheetDismissed();
    dismissed.delegate = facadeAsDelegate;
    const auto late = transport();
    dismissed.find(late);
    EXPECT_EQ(late->disconnects, 1);
    EXPECT_EQ(center().onlineMatch(), nullptr);
}

TEST_F(GameCenterTest, AnAcceptedInvitationOpensTheSheetOfItsTable) {
    matchmaker->player = {};
    center().joinTable(table(131));
    EXPECT_TRUE(matchmaker->findRequests.empty());

    center().playerDidAcceptInvite({table(200).id()});
    // Group 202600999 would be table 999, which does not exist. The number comes from outside, so
    // the lookup must cope with finding nothing.
    center().playerDidAcceptInvite({202600999});
    EXPECT_TRUE(matchmaker->sheetInvitationGroups.empty())
        << "bots tables and unknown groups are never joined";

    center().setError(unavailable());
    center().playerDidAcceptInvite({table(222).id()});
    ASSERT_TRUE(center().sheet());
    EXPECT_EQ(matchmaker->sheetInvitationGroups, std::vector<std::int64_t>{table(222).id()});
    EXPECT_EQ(center().joiningTable(), table(222));
    EXPECT_FALSE(center().error());
    EXPECT_TRUE(sheet(0).canStartWithMinimumPlayers);

    // A second invitation does not replace the open sheet. The match found next therefore belongs
    // to 222 and not to 231.
    center().playerDidAcceptInvite({table(231).id()});
    EXPECT_EQ(matchmaker->sheets.size(), 1u);
    sheet(0).find(transport());
    ASSERT_NE(center().onlineMatch(), nullptr);
    EXPECT_EQ(center().onlineMatch()->table(), table(222));
}

TEST_F(GameCenterTest, AnAcceptedInvitationEndsASearchOnlyWhenItsSheetOpens) {
    center().joinTable(table(131));
    // The sheet has to be obtained before the search is cancelled. In the other order a service
    // that makes no sheet would cost the player the running search as well. No error is set
    // either, unlike for an own invitation.
    matchmaker->makesSheets = false;
    center().playerDidAcceptInvite({table(222).id()});
    EXPECT_EQ(center().searchingTable(), table(131));
    EXPECT_FALSE(center().error());

    matchmaker->makesSheets = true;
    center().playerDidAcceptInvite({table(222).id()});
    EXPECT_FALSE(center().searchingTable());
    EXPECT_EQ(matchmaker->cancelCount, 1);
    EXPECT_TRUE(center().sheet());
}

TEST_F(GameCenterTest, LeavingClosesTheTableAndClearsIt) {
    center().leaveOnlineMatch();
    EXPECT_EQ(center().onlineMatch(), nullptr);

    center().joinTable(table(131));
    const auto match = transport();
    matchmaker->completeFind(match);
    PokerOnlineMatch* running = center().onlineMatch();
    ASSERT_NE(running, nullptr);
    // The spy is attached before leaving, because afterwards the facade no longer hands out the
    // match. The later checks use the spy and the transport instead of this pointer.
    QSignalSpy closed{running, &PokerOnlineMatch::isClosedChanged};
    center().leaveOnlineMatch();
    EXPECT_EQ(center().onlineMatch(), nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(match->disconnects, 1);
    EXPECT_EQ(match->listener, nullptr);

    center().joinTable(table(131));
    EXPECT_EQ(matchmaker->findRequests.size(), 2u) << "idle again after leaving";
}

// The order of the list matters, since queries follow it. The bots table stands second, so
// skipping it is tested in the middle of a run and not at an end.
class WaitingRefresh : public GameCenterTest {
protected:
    // Tournament tables with people 101 to 131, with a bots table among them that is never asked.
    std::vector<PokerOnlineTable> tables{table(101), table(100), table(111), table(121), table(131)};
};

TEST_F(WaitingRefresh, AsksOneTableAfterTheOtherSkippingBotsTables) {
    center().refreshWaiting(tables);
    ASSERT_EQ(matchmaker->queries.size(), 1u);
    EXPECT_EQ(matchmaker->queries.front().playerGroup, table(101).id());
    // Each answer releases the next query, so 3, 0, the error and 7 go to 101, 111, 121 and 131. A
    // fifth answer finds no query waiting and returns false.
    matchmaker->completeQuery(3);
    matchmaker->completeQuery(0);
    matchmaker->completeQuery(MatchmakingError{QStringLiteral("offline")});
    matchmaker->completeQuery(7);
    EXPECT_FALSE(matchmaker->completeQuery(1));
    EXPECT_EQ(matchmaker->queriedGroups, (std::vector<std::int64_t>{table(101).id(), table(111).id(),
                                                                    table(121).id(), table(131).id()}));
    // A count of 0 is kept as an entry, while the failed table 121 has none: nobody waiting and
    // not known are different results.
    EXPECT_EQ(center().waiting(), (std::map<std::int64_t, int>{
                                      {table(101).id(), 3}, {table(111).id(), 0}, {table(131).id(), 7}}));
}

TEST_F(WaitingRefresh, AFailedQueryRemovesOnlyItsTablesCount) {
    center().refreshWaiting(tables);
    for (int count : {3, 4, 5, 6}) {
        matchmaker->completeQuery(count);
    }
    // Created after the first refresh, the spy counts just the change caused by the failure. The
    // first run gave 111 a count of 4, which disappears, while the tables missing from the second
    // list keep theirs.
    QSignalSpy changed{&center(), &PokerGameCenter::waitingChanged};
    center().refreshWaiting({table(111)});
    matchmaker->completeQuery(MatchmakingError{QStringLiteral("offline")});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(center().waiting(), (std::map<std::int64_t, int>{
                                      {table(101).id(), 3}, {table(121).id(), 5}, {table(131).id(), 6}}));
}

TEST_F(WaitingRefresh, ACancelledRefreshStopsAfterTheQueryInFlight) {
    center().refreshWaiting(tables);
    for (int count = 0; count < 4; ++count) {
        matchmaker->completeQuery(5);
    }
    bool cancelled = false;
    // The flag is captured by reference, so the refresh sees the change made below when it asks
    // again between queries.
    center().refreshWaiting(tables, [&cancelled] { return cancelled; });
    matchmaker->completeQuery(2);
    cancelled = true;
    // When the flag changes, 101 already has its new 2 and the query for 111 is under way. Its
    // answer 4 is dropped, so 111 keeps the earlier 5, and 121 and 131 are not asked again.
    matchmaker->completeQuery(4);
    EXPECT_TRUE(matchmaker->queries.empty());
    EXPECT_EQ(center().waiting(),
              (std::map<std::int64_t, int>{
                  {table(101).id(), 2}, {table(111).id(), 5}, {table(121).id(), 5}, {table(131).id(), 5}}));
}

} // namespace
