/*
 * Plays whole tables through the screens of their peers and checks what each screen shows in the
 * lobby, in a hand, at the standings and after closing. A test seats people, makes them ready and
 * starts from the host; commands then go through a screen to its match, and deliver() carries them
 * to the other peers before anything is checked. All screens of a test share one tournament
 * history and one counter of departures. The expected texts are Russian, so the default locale is
 * switched for each test.
 */
#include "bottom_panel_model.h"
#include "observable_tournament_history.h"
#include "online_match_fixture.h"
#include "online_table_view_model.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Command = BottomPanelModel::Command;

// The online table screen of every peer, over real matches on an in-memory network.
class OnlineTableViewModelTest : public OnlineMatchFixture {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(previousLocale); }

    // The screen of one peer, built as the lobby builds it.
    OnlineTableViewModel& screen(const QString& id) {
        // Screens are made on first use. One requested early follows the match as it changes,
        // while one requested late is built over whatever state the match has reached, and some
        // tests depend on that difference.
        auto& slot = screens[id];
        if (!slot) {
            slot = std::make_unique<OnlineTableViewModel>(&match(id), &history, [this] { ++leaves; });
        }
        return *slot;
    }

    static QVariantMap seatCard(const OnlineTableViewModel& model, int index) {
        return model.seats().at(index).toMap();
    }

    static QStringList buttonLabels(const OnlineTableViewModel& model) {
        QStringList labels;
        for (const QVariant& button : model.actionButtons()) {
            labels.append(button.toMap().value(QStringLiteral("label")).toString());
        }
        return labels;
    }

    // The peer whose seat is to act in the host's hand.
    QString actorID(const QString& hostID) {
        const auto& hand = match(hostID).hand();
        // The acting seat's index is used directly as an index into members(). actor.value()
        // throws when nobody is to act, so callers must rule out a complete hand first.
        return match(hostID).members().at(static_cast<std::size_t>(hand->actor.value())).id;
    }

    void press(const QString& id, Command command) {
        screen(id).press(static_cast<int>(command));
        // Without this the other peers would still show the state from before the command.
        deliver();
    }

    // Order matters here: the temporary storage and folder exist before the history is built, and
    // the screens, which hold pointers to the history and the matches, are destroyed before both,
    // since base class members go last.
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    ObservableTournamentHistory history;
    std::map<QString, std::unique_ptr<OnlineTableViewModel>> screens;
    int leaves = 0;
    // Initialised before SetUp() changes the default, so it keeps the locale to restore.
    QLocale previousLocale;
};

TEST_F(OnlineTableViewModelTest, AMixedLobbyShowsThePersonTheTwoComputerSeatsAndOneFreePlace) {
    seat(tableNumbered(102), {{"a", "mira"}});
    deliver();
    const OnlineTableViewModel& model = screen("a");
    EXPECT_EQ(model.phase(), "lobby");
    EXPECT_EQ(model.title(), "Стол №102");
    EXPECT_EQ(model.kindTitle(), "Турниры");
    EXPECT_EQ(model.roundText(), "");
    ASSERT_EQ(model.seats().size(), 3);
    // The two computer seats are not free places, so one person at this table leaves room for one
    // more.
    EXPECT_EQ(model.freePlaces(), 1);

    const QVariantMap person = seatCard(model, 0);
    EXPECT_EQ(person.value("member").toString(), "mira");
    EXPECT_EQ(person.value("name").toString(), "Player a");
    EXPECT_EQ(person.value("role").toString(), "Ожидает");
    EXPECT_EQ(person.value("roleSymbol").toString(), "clock");
    EXPECT_EQ(person.value("stack").toString(), "");
    for (int index : {1, 2}) {
        const QVariantMap computer = seatCard(model, index);
        EXPECT_EQ(computer.value("role").toString(), "Бот");
        EXPECT_EQ(computer.value("roleSymbol").toString(), "");
        EXPECT_NE(computer.value("member").toString(), "");
        // The name comes from the match, so the test does not depend on which computer players
        // were seated.
        EXPECT_EQ(computer.value("name").toString(),
                  match("a").seatName(match("a").members()[static_cast<std::size_t>(index)]));
    }
    EXPECT_EQ(model.readyButton().value("text").toString(), "Готово");
    EXPECT_TRUE(model.readyButton().value("prominent").toBool());
    // Alone at a mixed table the host may not start.
    EXPECT_TRUE(model.startButton().value("visible").toBool());
    EXPECT_EQ(model.startButton().value("text").toString(), "Начать турнир");
    EXPECT_FALSE(model.startButton().value("enabled").toBool());
}

struct FreePlaceCase {
    std::int64_t table;
    std::vector<std::pair<QString, QString>> people;
    int freePlaces;
};

class OnlineTableFreePlaces : public OnlineTableViewModelTest,
                              public ::testing::WithParamInterface<FreePlaceCase> {};

// Runs once for each case below. The second check ties the number of seat cards to the match's
// member list, computer players included.
TEST_P(OnlineTableFreePlaces, CountPeopleAgainstTheTablesPlaces) {
    seat(tableNumbered(GetParam().table), GetParam().people);
    deliver();
    EXPECT_EQ(screen("a").freePlaces(), GetParam().freePlaces);
    EXPECT_EQ(screen("a").seats().size(), static_cast<qsizetype>(match("a").members().size()));
}

// Table 102 had one free place with one person in it, so a second person brings it to 0. Table 101
// goes from 1 free place with three people to 0 with four.
INSTANTIATE_TEST_SUITE_P(MixedAndPeopleOnlyTables, OnlineTableFreePlaces,
                         ::testing::Values(FreePlaceCase{102, {{"a", ""}, {"b", ""}}, 0},
                                           FreePlaceCase{101, {{"a", ""}, {"b", ""}, {"c", ""}}, 1},
                                           FreePlaceCase{
                                               101, {{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}, 0}));

TEST_F(OnlineTableViewModelTest, ReadinessShowsOnEveryPeerAndOnlyTheHostMayStartOnceAllAreReady) {
    seat(tableNumbered(201), {{"a", "mira"}, {"b", "nobody"}});
    deliver();
    OnlineTableViewModel& host = screen("a");
    OnlineTableViewModel& guest = screen("b");
    // A character id outside the roster shows the person symbol.
    EXPECT_EQ(seatCard(host, 1).value("member").toString(), "");
    EXPECT_EQ(seatCard(host, 1).value("symbol").toString(), "person.fill");
    EXPECT_FALSE(guest.startButton().value("visible").toBool());
    EXPECT_EQ(host.startButton().value("text").toString(), "Начать игру");

    // The guest becomes ready first, which leaves the host as the one person still missing.
    guest.toggleReadyAction();
    deliver();
    EXPECT_EQ(guest.readyButton().value("text").toString(), "Отменить готовность");
    EXPECT_FALSE(guest.readyButton().value("prominent").toBool());
    EXPECT_EQ(seatCard(host, 1).value("role").toString(), "Готово");
    EXPECT_EQ(seatCard(host, 1).value("roleSymbol").toString(), "checkmark.circle");
    EXPECT_FALSE(host.startButton().value("enabled").toBool());
    // Calling the action directly bypasses the disabled button, so this proves that the start
    // itself is refused. An empty snapshot means no game has begun.
    host.startAction();
    deliver();
    EXPECT_FALSE(match("a").snapshot());

    host.toggleReadyAction();
    deliver();
    EXPECT_TRUE(host.startButton().value("enabled").toBool());
    // Everyone is ready now, so what stops this start is that the guest is not the host.
    guest.startAction();
    deliver();
    EXPECT_FALSE(match("b").snapshot());
    host.startAction();
    deliver();
    EXPECT_EQ(guest.phase(), "game");
    EXPECT_EQ(host.phase(), "game");
}

TEST_F(OnlineTableViewModelTest, AHandInPlayShowsStacksPotBlindsOwnCardsAndTheButtonsOnlyOnTheLocalTurn) {
    seat(tableNumbered(221), {{"a", "mira"}, {"b", "vera"}});
    readyAll();
    start("a");
    // Read from the hand rather than assumed, so the test holds whichever peer acts first.
    const QString actor = actorID("a");
    const QString waiting = actor == "a" ? "b" : "a";
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b")}) {
        const OnlineTableViewModel& model = screen(id);
        EXPECT_EQ(model.phase(), "game");
        EXPECT_EQ(model.roundText(), "Раздача 1");
        EXPECT_EQ(model.freePlaces(), 0);
        // Both blinds are in: 20 + 40 = 60. The small blind acts first with two players and needs
        // 20 more to match 40, hence the call of 20 further down.
        EXPECT_EQ(model.potText(), "Банк · 60");
        EXPECT_EQ(model.blindsText(), "Блайнды 20/40");
        EXPECT_TRUE(model.board().isEmpty());
        EXPECT_TRUE(model.hasLocalSeat());
        EXPECT_EQ(model.ownCards().size(), 2);
        EXPECT_TRUE(model.potLines().isEmpty());
        for (int index : {0, 1}) {
            const QVariantMap card = seatCard(model, index);
            EXPECT_EQ(card.value("role").toString(), "Игрок");
            // Both screens must mark the same seat, the one to act, whether or not it is their
            // own.
            EXPECT_EQ(card.value("highlighted").toBool(), card.value("id").toString() == actor);
            EXPECT_FALSE(card.value("stack").toString().isEmpty());
        }
    }
    EXPECT_EQ(seatCard(screen("a"), 0).value("stack").toString(), seatCard(screen("b"), 0).value("stack"));
    EXPECT_EQ(buttonLabels(screen(actor)), (QStringList{"Пас", "Колл 20", "Рейз", "Олл-ин"}));
    EXPECT_TRUE(screen(waiting).actionButtons().isEmpty());

    // The call adds 20 to the pot of 60. The bets are now level, but the street goes on because
    // the big blind has not acted yet.
    press(actor, Command::call);
    EXPECT_EQ(screen(waiting).potText(), "Банк · 80");
    // The big blind may check its option.
    EXPECT_EQ(buttonLabels(screen(waiting)), (QStringList{"Пас", "Чек", "Рейз", "Олл-ин"}));
    EXPECT_TRUE(screen(actor).actionButtons().isEmpty());
}

TEST_F(OnlineTableViewModelTest, TheRaisePanelOpensAtTheMinimumAndSendsTheRoundedTarget) {
    seat(tableNumbered(221), {{"a", ""}, {"b", ""}});
    readyAll();
    start("a");
    const QString actor = actorID("a");
    OnlineTableViewModel& model = screen(actor);
    // The options exist only on the local turn, and value() throws otherwise, so the screen has to
    // be the actor's.
    const PokerOptions options = model.localTurnOptions().value();
    // The big blind of 40 plus a raise of the same size gives 80.
    ASSERT_EQ(options.minimumRaiseTo, 80);

    // This command only opens the panel; nothing is bet until confirmRaise().
    press(actor, Command::raise);
    EXPECT_TRUE(model.showsRaise());
    EXPECT_EQ(model.raiseTarget(), 80);
    QVariantMap panel = model.raisePanel();
    EXPECT_TRUE(panel.value("shown").toBool());
    EXPECT_EQ(panel.value("caption").toString(), "Ставка до 80");
    EXPECT_TRUE(panel.value("hasSlider").toBool());
    EXPECT_EQ(panel.value("from").toDouble(), 80.0);
    EXPECT_EQ(panel.value("to").toDouble(), static_cast<double>(options.maximumRaiseTo));
    EXPECT_EQ(panel.value("sliderLabel").toString(), "Общий размер ставки");

    // A half rounds away from zero, so 212.5 becomes 213. Further down, 1212.49 lies beyond the
    // range and stops at 1000, and 300.49 rounds to 300.
    model.setRaiseTargetValue(212.5);
    EXPECT_EQ(model.raiseTarget(), 213);
    EXPECT_EQ(model.raiseTargetValue(), 213.0);
    model.setRaiseTargetValue(1212.49);
    EXPECT_EQ(model.raiseTarget(), 1000);
    model.setRaiseTargetValue(300.49);
    EXPECT_EQ(model.raiseTarget(), 300);
    EXPECT_EQ(model.raisePanel().value("caption").toString(), "Ставка до 300");

    model.confirmRaise();
    deliver();
    EXPECT_FALSE(model.showsRaise());
    const PokerHand& hand = match("a").hand().value();
    const auto raiser = hand.seats.at(static_cast<std::size_t>(match(actor).localSeatIndex().value()));
    // The target is the total bet for the street, so the chips already posted count towards the
    // 300 and are not added on top.
    EXPECT_EQ(raiser.streetBet, 300);
    EXPECT_TRUE(model.actionButtons().isEmpty());
}

TEST_F(OnlineTableViewModelTest, TheRaiseButtonClosesThePanelAgainAndANewStateClosesIt) {
    seat(tableNumbered(221), {{"a", ""}, {"b", ""}});
    readyAll();
    start("a");
    const QString actor = actorID("a");
    OnlineTableViewModel& model = screen(actor);
    press(actor, Command::raise);
    model.setRaiseTargetValue(150);
    // The second press closes the panel and drops the 150, returning the target to the minimum of
    // 80.
    press(actor, Command::raise);
    EXPECT_FALSE(model.showsRaise());
    EXPECT_EQ(model.raiseTarget(), 80);

    press(actor, Command::raise);
    model.setRaiseTargetValue(150);
    ASSERT_TRUE(model.showsRaise());
    // The person's turn runs out: the host checks or folds for it and publishes a new state.
    scheduler.advance(std::chrono::milliseconds{25000});
    deliver();
    EXPECT_FALSE(model.showsRaise());
    // Closing because of a new state leaves the target alone, unlike closing with the button. The
    // next opening sets it to the minimum anyway.
    EXPECT_EQ(model.raiseTarget(), 150);
    EXPECT_FALSE(model.raisePanel().value("shown").toBool());
}

TEST_F(OnlineTableViewModelTest, ACompleteHandListsEachPotWithTheWinnersShares) {
    // Three people at a game table of 50 chips; the board is a royal flush, so every hand that stays in ties.
    using enum PokerSuit;
    // The deck must be queued before the start. Three people take the first six cards, then a nine
    // is burned before the flop of ace, king and queen, before the jack and before the ten, so no
    // nine reaches the board.
    decks.push_back(
        stackedDeck({card(2, clubs), card(3, clubs), card(4, diamonds), card(5, diamonds), card(7, hearts),
                     card(8, hearts), card(9, clubs), card(14, spades), card(13, spades), card(12, spades),
                     card(9, diamonds), card(11, spades), card(9, hearts), card(10, spades)}));
    seat(tableNumbered(201), {{"a", ""}, {"b", ""}, {"c", ""}});
    readyAll();
    start("a");
    // Dealer a raises to 5 and both blinds call: one pot of 15. The small blind folds on the flop, and the
    // other two check it down and split the pot, the odd chip to the first seat after the dealer.
    ASSERT_EQ(actorID("a"), "a");
    // A raise takes three steps: open the panel, set the target, confirm. Fold, check and call
    // need a single press.
    press("a", Command::raise);
    screen("a").setRaiseTargetValue(5);
    screen("a").confirmRaise();
    deliver();
    press("b", Command::call);
    press("c", Command::call);
    // Seven actions finish the hand: b folds and the other two check on the flop, then two checks
    // each on the turn and the river. The limit of 12 stops the loop if the hand fails to advance.
    // The street is tested before actorID(), which needs someone to act.
    for (int step = 0; step < 12 && match("a").hand()->street != PokerStreet::complete; ++step) {
        const QString actor = actorID("a");
        press(actor, actor == "b" ? Command::fold : Command::check);
    }

    const PokerHand& hand = match("a").hand().value();
    ASSERT_EQ(hand.street, PokerStreet::complete);
    ASSERT_EQ(hand.settledPots.size(), 1u);
    ASSERT_EQ(hand.settledPots[0].amount, 15);
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        const OnlineTableViewModel& model = screen(id);
        // 15 split in two is 7 with 1 left over. With b folded, c is the first seat after the
        // dealer still in, so c gets 8 and is listed first.
        EXPECT_EQ(model.potLines(), QStringList{"Банк 1 · Player c +8 и Player a +7"}) << id.toStdString();
        EXPECT_EQ(model.potText(), "Банк · 15");
        EXPECT_EQ(model.board().size(), 5);
        EXPECT_TRUE(model.actionButtons().isEmpty());
        // Nobody is to act in a complete hand, so no seat may stay highlighted.
        for (const QVariant& seatValue : model.seats()) {
            EXPECT_FALSE(seatValue.toMap().value("highlighted").toBool());
        }
    }
}

TEST_F(OnlineTableViewModelTest, FinalStandingsAreShownAndRecordedOnceOnTournamentTables) {
    seat(tableNumbered(101), {{"a", "mira"}, {"b", "vera"}});
    readyAll();
    start("a");
    QSignalSpy recorded(&history, &ObservableTournamentHistory::resultsChanged);
    // Both screens are created before play, so each receives the final standings and reports them
    // to the shared history. One result and one signal at the end show that the second report
    // changes nothing.
    screen("a");
    screen("b");
    for (int step = 0; step < 400 && !match("a").snapshot()->standings; ++step) {
        // A complete hand has no action to take; the next one is dealt once the delay has passed
        // on the test's scheduler. Skipping this would leave the loop asking for an actor that is
        // not there.
        if (match("a").hand()->street == PokerStreet::complete) {
            scheduler.advance(PokerOnlineMatch::nextHandDelay);
            deliver();
            continue;
        }
        const QString actor = actorID("a");
        const auto options = screen(actor).localTurnOptions().value();
        // Going all in whenever possible brings the tournament to an end quickly. When it is not
        // offered, checking or calling keeps the hand moving, and the limit of 400 steps bounds
        // the loop.
        press(actor, options.canAllIn ? Command::allIn : (options.canCheck ? Command::check : Command::call));
    }
    const auto& standings = match("a").snapshot()->standings;
    ASSERT_TRUE(standings);
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b")}) {
        const OnlineTableViewModel& model = screen(id);
        EXPECT_EQ(model.phase(), "standings");
        EXPECT_EQ(model.standings()->playerID(), id);
        EXPECT_EQ(model.standings()->kindName(), "tournament");
        EXPECT_FALSE(model.standings()->storageError());
        EXPECT_EQ(model.standings()->rows().size(), 2);
        EXPECT_TRUE(model.actionButtons().isEmpty());
    }
    ASSERT_EQ(history.history().results().size(), 1u);
    EXPECT_EQ(history.history().results().front().id, standings->id);
    EXPECT_EQ(recorded.count(), 1);

    // A screen shown later over the finished table records the same standings, which adds nothing.
    screens.erase("a");
    EXPECT_EQ(screen("a").phase(), "standings");
    EXPECT_EQ(history.history().results().size(), 1u);
}

TEST_F(OnlineTableViewModelTest, StandingsOfAGameTableAreShownButNotRecorded) {
    seat(tableNumbered(201), {{"a", ""}, {"b", ""}});
    readyAll();
    start("a");
    // Created before play so that it is watching when the standings arrive; an empty history then
    // shows that the table's kind prevented recording, not a missing screen.
    screen("a");
    for (int step = 0; step < 400 && !match("a").snapshot()->standings; ++step) {
        if (match("a").hand()->street == PokerStreet::complete) {
            scheduler.advance(PokerOnlineMatch::nextHandDelay);
            deliver();
            continue;
        }
        const QString actor = actorID("a");
        const auto options = screen(actor).localTurnOptions().value();
        press(actor, options.canAllIn ? Command::allIn : (options.canCheck ? Command::check : Command::call));
    }
    ASSERT_TRUE(match("a").snapshot()->standings);
    EXPECT_EQ(screen("a").phase(), "standings");
    EXPECT_EQ(screen("a").standings()->kindName(), "game");
    EXPECT_TRUE(history.history().results().empty());
}

TEST_F(OnlineTableViewModelTest, AClosedTableKeepsItsSeatsAndErrorButShowsNeitherLobbyNorHand) {
    seat(tableNumbered(221), {{"a", ""}, {"b", ""}});
    readyAll();
    start("a");
    // One peer dropping out closes the table for the other, even in the middle of a hand.
    network.disconnect("b");
    deliver();
    ASSERT_TRUE(match("a").isClosed());
    const OnlineTableViewModel& model = screen("a");
    EXPECT_EQ(model.phase(), "closed");
    EXPECT_FALSE(model.error().isEmpty());
    EXPECT_EQ(model.seats().size(), 2);
    // The stacks of the interrupted hand stay on the seat cards although the phase no longer shows
    // a game.
    EXPECT_FALSE(seatCard(model, 0).value("stack").toString().isEmpty());
    EXPECT_TRUE(model.actionButtons().isEmpty());
}

TEST_F(OnlineTableViewModelTest, AClosedLobbyStillShowsItsFreePlaces) {
    seat(tableNumbered(111), {{"a", ""}, {"b", ""}});
    deliver();
    // Here the peer's own connection fails before any game has started, so the screen keeps the
    // lobby's view: two free places, and people who are not ready still shown as waiting.
    network.fail("a");
    deliver();
    ASSERT_TRUE(match("a").isClosed());
    EXPECT_EQ(screen("a").phase(), "closed");
    EXPECT_EQ(screen("a").freePlaces(), 2);
    EXPECT_EQ(seatCard(screen("a"), 1).value("role").toString(), "Ожидает");
}

TEST_F(OnlineTableViewModelTest, LeavingCallsTheLobbysClosureAndAnnouncesIt) {
    seat(tableNumbered(221), {{"a", ""}, {"b", ""}});
    OnlineTableViewModel& model = screen("a");
    QSignalSpy announced(&model, &OnlineTableViewModel::leaveRequested);
    // Leaving has two outlets, the closure given to the constructor and the signal, and each must
    // fire exactly once.
    model.leave();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(announced.count(), 1);
}

TEST(OnlineTableViewModelGrid, SeatColumnsFitTheWidth) {
    // The grid arithmetic needs no match, so a default-constructed model is enough.
    const OnlineTableViewModel model;
    EXPECT_EQ(model.gridColumns(0), 1);
    EXPECT_EQ(model.gridColumns(132), 1);
    EXPECT_EQ(model.gridColumns(269), 1);
    // Columns are at least 132 wide with a gap of 6, so two need 132 + 6 + 132 = 270, and 269
    // still gives one. Even a width of 0 gives one column, never none.
    EXPECT_EQ(model.gridColumns(270), 2);
    EXPECT_EQ(model.gridColumns(1460), 10);
    EXPECT_DOUBLE_EQ(model.gridCellWidth(270), 132);
    // Ten columns have nine gaps: (1460 - 54) / 10 = 140.6. An eleventh would need 11 * 132 + 60 =
    // 1512, so the spare width is spread over the ten.
    EXPECT_DOUBLE_EQ(model.gridCellWidth(1460), 140.6);
}

} // namespace
