/*
 * Runs a LobbyController through its public calls and checks the mode, table, visible screens and
 * daily grant it reports. Building a lobby reads the saved-game file and settles the mode, while
 * start() makes the table screen and handles the grant, so the tests check state on both sides of
 * that call. The fixture's table factory copies each set of inputs before it builds a real
 * TableView, which shows how many tables were made and with what. Lobby, tables and storage share
 * one temporary saved-game file and one app storage, so a write made by one is seen by the others.
 * The last tests add an online table, whose search the test completes itself.
 */
#include "application_state.h"
#include "lobby_controller.h"
#include "log_capture.h"
#include "manual_scheduler.h"
#include "observable_tournament_history.h"
#include "random_source.h"
#include "reduce_motion.h"
#include "saved_game_fixture.h"
#include "scripted_game_center.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"
#include "wall_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The table environment takes a broadcast by pointer, so the tables get one whose calls have no
// effect.
class SilentBroadcast final : public TableLiveBroadcast {
public:
    void update(std::int64_t, bool, std::int64_t, const PokerHand&,
                const std::vector<PokerLiveTable::Identity>&, bool) override {}
    void stop() override {}
};

// A lobby over a temporary app storage and saved-game file, on virtual time, with the table screens it
// makes kept on virtual time as well and their inputs remembered.
class LobbyControllerTest : public testing::Test {
protected:
    // Noon UTC is 15:00 in Moscow, so the day is 7 March in both zones until a test moves the
    // clock. The active phase matters for money: a lobby started while the phase is inactive
    // grants nothing. Both overrides keep the tests independent of the machine they run on.
    LobbyControllerTest()
        : clock(QDateTime{QDate{2025, 3, 7}, QTime{12, 0}, QTimeZone::utc()}) {
        reduceMotion.setOverride(true);
        applicationState.setOverride(ApplicationState::Phase::active);
    }

    // The lobby and its tables are given this same path, so a file removed on leaving a table is
    // also gone for the next lobby a test makes.
    std::filesystem::path savedGameFile() const {
        return std::filesystem::path{folder.filePath(QStringLiteral("current-game.json")).toStdString()};
    }

    void writeSavedGame(const PokerSavedGame& game) const { game.write(savedGameFile()); }

    // The services hold plain pointers to members of the fixture, and the table factory captures
    // the fixture itself. The lobby must therefore not outlive the test, which holds because each
    // test keeps the returned pointer in a local variable. A test that needs a saved game must
    // write it before this call, since the file is read while the lobby is built.
    std::unique_ptr<LobbyController> makeLobby() {
        LobbyController::Environment services;
        services.storage = &storage.storage();
        services.applicationState = &applicationState;
        services.wallClock = &clock;
        services.timeZone = QTimeZone{"Europe/Moscow"};
        services.savedGameFile = savedGameFile();
        services.makeTable = [this](TableView::Inputs inputs, ObservableTournamentHistory* given) {
            // The copy has to come before the move in the next statement, which leaves the
            // original inputs unspecified.
            tableInputs.push_back(inputs);
            return std::make_unique<TableView>(std::move(inputs), tableEnvironment(given));
        };
        auto lobby = std::make_unique<LobbyController>(std::move(services));
        lobby->setTournamentHistory(&history);
        return lobby;
    }

    // Tables use the lobby's own storage, file, application state and clock, so a change made
    // through one shows in the other. Ranked results go to an empty function and are dropped.
    TableView::Environment tableEnvironment(ObservableTournamentHistory* tableHistory) {
        TableView::Environment services;
        services.scheduler = &scheduler;
        services.storage = &storage.storage();
        services.savedGameFile = savedGameFile();
        services.tournamentHistory = tableHistory;
        services.recordRankedResult = [](const PokerRankedPlay::Result&) {};
        services.liveBroadcast = &broadcast;
        services.reduceMotion = &reduceMotion;
        services.applicationState = &applicationState;
        services.random = &systemRandomSource();
        services.wallClock = &clock;
        return services;
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    QTemporaryDir folder;
    ManualScheduler scheduler;
    SilentBroadcast broadcast;
    ReduceMotion reduceMotion;
    ApplicationState applicationState;
    ManualWallClock clock;
    ObservableTournamentHistory history;
    // One entry for each table screen made, in order: the size counts the screens and back()
    // belongs to the newest.
    std::vector<TableView::Inputs> tableInputs;
};

// A saved game the table screen resumes: its opponents are characters of the club.
PokerSavedGame resumableGame(PokerSavedGame game) {
    game.opponentIDs = {"iney", "buran"};
    return game;
}

} // namespace

// The two halves of the test stand for two moments. After makeLobby() the mode, the table number
// and the main layer are known from the file, but table() is still null. Only start() calls the
// table factory, once, and passes it the saved game.
TEST_F(LobbyControllerTest, AValidSavedGameChoosesItsTableBeforeTheFirstFrameAndTheTableResumesIt) {
    const PokerSavedGame saved = resumableGame(savedGameFixture::tournamentGame());
    writeSavedGame(saved);
    const auto lobby = makeLobby();
    EXPECT_EQ(lobby->mode(), PlayMode::tournament);
    ASSERT_TRUE(lobby->savedGame().has_value());
    ASSERT_TRUE(lobby->selectedBotTable().has_value());
    EXPECT_EQ(lobby->selectedBotTable()->number, 101);
    EXPECT_EQ(lobby->screens().mainLayer, LobbyScreens::MainLayer::tableScreen);
    // The property gives the same layer as a text, "table" for tableScreen, so both forms have to
    // agree.
    EXPECT_EQ(lobby->property("mainLayer").toString(), QStringLiteral("table"));
    EXPECT_EQ(lobby->table(), nullptr) << "the screen is made at first display";

    lobby->start();
    ASSERT_NE(lobby->table(), nullptr);
    ASSERT_EQ(tableInputs.size(), 1U);
    EXPECT_TRUE(tableInputs.front().savedGame.has_value());
    // The hand number continues from the file, whereas a table without a saved game begins at hand
    // 1.
    EXPECT_EQ(lobby->table()->handNumber(), saved.handNumber);
    EXPECT_EQ(lobby->table()->tableConfiguration(), PokerOnlineTable::withNumber(101));
}

// The mode and the table number are judged separately: number 999 leaves the selection empty, but
// the tournament mode from the file still holds.
TEST_F(LobbyControllerTest, ASavedTableNumberOutsideTheCatalogueGivesNoTable) {
    PokerSavedGame saved = savedGameFixture::tournamentGame();
    saved.tableNumber = 999;
    writeSavedGame(saved);
    const auto lobby = makeLobby();
    EXPECT_EQ(lobby->mode(), PlayMode::tournament);
    EXPECT_FALSE(lobby->selectedBotTable().has_value());
}

TEST_F(LobbyControllerTest, AnInvalidFileShowsTheLobbyAndIsNeitherDeletedNorReported) {
    // The text is well-formed JSON, so it is the content and not the syntax that makes the file
    // unusable as a saved game.
    const QByteArray damaged = R"({"mode": "Турнир с компьютером", "hand": 3})";
    {
        // The inner scope closes the file, which flushes the bytes to disk before the lobby reads
        // them.
        QFile file{QString::fromStdString(savedGameFile().string())};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // The capture has to exist before makeLobby(), because the file is already read there and a
    // message from that moment would otherwise be missed.
    const LogCapture log;
    const auto lobby = makeLobby();
    lobby->start();
    EXPECT_FALSE(lobby->mode().has_value());
    EXPECT_FALSE(lobby->savedGame().has_value());
    EXPECT_EQ(lobby->screens().mainLayer, LobbyScreens::MainLayer::lobby);
    EXPECT_EQ(lobby->table(), nullptr);
    QFile file{QString::fromStdString(savedGameFile().string())};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_TRUE(log.messages().empty());
}

// Leaving is a sequence whose order observers depend on. When modeChanged arrives the file must
// already be gone, and when selectedBotTableChanged arrives the mode must already be empty.
// Otherwise a listener could still find the game that was just left.
TEST_F(LobbyControllerTest, LeavingDeletesTheFileBeforeTheModeIsClearedAndKeepsTheTableLobbyKind) {
    writeSavedGame(savedGameFixture::tournamentGame());
    const auto lobby = makeLobby();
    lobby->setTableLobbyKind(PokerOnlineTableKind::game);
    lobby->start();
    // A QPointer becomes null when its object is deleted, so it can later tell a table that was
    // only dropped from one that is destroyed.
    QPointer<TableView> table = lobby->table();
    ASSERT_FALSE(table.isNull());
    EXPECT_FALSE(lobby->screens().tableLobby) << "hidden behind the table screen";

    // Each handler looks at state and not just at the signal, so the list records both the order
    // of the signals and what was already done when each one came.
    std::vector<std::string> seen;
    QObject::connect(lobby.get(), &LobbyController::savedGameChanged,
                     [&] { seen.push_back(lobby->savedGame() ? "saved game" : "no saved game"); });
    QObject::connect(lobby.get(), &LobbyController::modeChanged, [&] {
        seen.push_back(std::filesystem::exists(savedGameFile()) ? "mode cleared, file there"
                                                                : "mode cleared, file gone");
    });
    QObject::connect(lobby.get(), &LobbyController::selectedBotTableChanged,
                     [&] { seen.push_back(lobby->mode() ? "table cleared with a mode" : "table cleared"); });
    // The call comes from the table itself, so the lobby lets go of it at once but must not delete
    // it while its own method is still running. That is why table() is null directly afterwards
    // and the object goes later.
    table->leave();
    EXPECT_EQ(seen, (std::vector<std::string>{"no saved game", "mode cleared, file gone", "table cleared"}));
    EXPECT_EQ(lobby->table(), nullptr);
    EXPECT_EQ(lobby->tableLobbyKind(), PokerOnlineTableKind::game);
    EXPECT_TRUE(lobby->screens().tableLobby) << "the table lobby returns";
    // No event loop runs in this test, so pending deleteLater() requests are delivered by hand.
    // The null receiver means those of all objects in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(table.isNull());

    // A lobby made after leaving starts without a game.
    EXPECT_FALSE(makeLobby()->mode().has_value());
}

// The saved game belongs to the first table only. A lobby that kept it after leave() would pass it
// on to the next table in the same mode, which would then resume the old hand instead of starting
// at hand 1.
TEST_F(LobbyControllerTest, ANewTableAfterLeavingStartsWithoutTheSavedGame) {
    writeSavedGame(resumableGame(savedGameFixture::practiceGame()));
    const auto lobby = makeLobby();
    lobby->start();
    lobby->table()->leave();
    lobby->setMode(PlayMode::practice);
    ASSERT_EQ(tableInputs.size(), 2U);
    EXPECT_FALSE(tableInputs.back().savedGame.has_value());
    EXPECT_EQ(lobby->table()->handNumber(), 1);
}

// The mode comes from the number of the table and not from the kind the table lobby shows. The
// kind stays at tournament throughout, yet table 200 opens in practice mode. The first table is
// left through the table screen and the second through the lobby.
TEST_F(LobbyControllerTest, ABotTableOpensInTheModeOfItsKind) {
    const auto lobby = makeLobby();
    lobby->start();
    lobby->setTableLobbyKind(PokerOnlineTableKind::tournament);
    lobby->openBotTable(100);
    EXPECT_EQ(lobby->mode(), PlayMode::tournament);
    EXPECT_FALSE(lobby->tableFadesIn()) << "a bot table opens without animation";
    EXPECT_EQ(lobby->selectedBotTable(), PokerOnlineTable::withNumber(100));
    ASSERT_NE(lobby->table(), nullptr);
    EXPECT_EQ(lobby->table()->tableConfiguration(), PokerOnlineTable::withNumber(100));
    lobby->table()->leave();

    lobby->openBotTable(200);
    EXPECT_EQ(lobby->mode(), PlayMode::practice);
    EXPECT_EQ(lobby->property("selectedBotTable").toInt(), 200);
    lobby->leaveTable();
    EXPECT_FALSE(lobby->selectedBotTable().has_value());
}

TEST_F(LobbyControllerTest, TheTableScreenGetsTheTrimmedNameCutTo24AndOnlyARosterAvatar) {
    struct Row {
        QString stored;
        std::string expected;
    };
    // Trimming comes before cutting: the digits have two leading spaces and still keep 24 of their
    // 30 characters, where cutting first would leave 22. The length counts characters as a reader
    // sees them. The 25 letters lose their last one, and the family, though built from several
    // code points, counts as one, so 23 of the 24 letters x fit after it.
    const std::vector<Row> rows{
        {QStringLiteral("   "), ""},
        {QStringLiteral("  Анна \n"), "Анна"},
        {QStringLiteral("абвгдеёжзийклмнопрстуфхцч"), "абвгдеёжзийклмнопрстуфхц"},
        {QStringLiteral("  123456789012345678901234567890  "), "123456789012345678901234"},
        {QStringLiteral("👩‍👩‍👧‍👦") + QString(24, QLatin1Char('x')),
         "👩‍👩‍👧‍👦" + std::string(23, 'x')},
    };
    // An id that belongs to no character stays in storage but reaches the table as no avatar, so a
    // table never has to look up an unknown one.
    storage.storage().setAvatar(QStringLiteral("nobody-of-the-club"));
    const auto lobby = makeLobby();
    lobby->start();
    // The name is taken when a table is made, so each round stores it before setMode(). Leaving at
    // the end lets the next round open a new table with the next name.
    for (const Row& row : rows) {
        storage.storage().setPlayerName(row.stored);
        lobby->setMode(PlayMode::beginner);
        ASSERT_FALSE(tableInputs.empty());
        EXPECT_EQ(tableInputs.back().playerName, row.expected) << row.stored.toStdString();
        EXPECT_FALSE(tableInputs.back().avatar.has_value());
        lobby->leaveTable();
    }
    storage.storage().setAvatar(QStringLiteral("mira"));
    lobby->setMode(PlayMode::beginner);
    ASSERT_TRUE(tableInputs.back().avatar.has_value());
    EXPECT_EQ(tableInputs.back().avatar->id, "mira");
}

// Cards 1 and 2 only choose what the table lobby shows and leave the mode empty. Card 0 opens the
// beginner table and leaves the table lobby's kind alone. The single entry in tableInputs confirms
// that the first two cards made no table.
TEST_F(LobbyControllerTest, EachModeCardSetsItsOwnStateAndNothingElse) {
    const auto lobby = makeLobby();
    lobby->start();
    lobby->openModeCard(1);
    EXPECT_EQ(lobby->tableLobbyKind(), PokerOnlineTableKind::game);
    EXPECT_TRUE(lobby->tableLobbyFadesIn()) << "the card's change is animated";
    EXPECT_FALSE(lobby->mode().has_value());
    lobby->openModeCard(2);
    EXPECT_EQ(lobby->tableLobbyKind(), PokerOnlineTableKind::tournament);
    lobby->openModeCard(0);
    EXPECT_EQ(lobby->mode(), PlayMode::beginner);
    EXPECT_TRUE(lobby->tableFadesIn()) << "the card's change is animated";
    EXPECT_EQ(lobby->tableLobbyKind(), PokerOnlineTableKind::tournament) << "kept for the way back";
    EXPECT_FALSE(lobby->selectedBotTable().has_value());
    EXPECT_EQ(tableInputs.size(), 1U);
    // The earlier fade came from a card. Returning from a table uses the kind that was kept and
    // has to clear the fade flag.
    lobby->leaveTable();
    EXPECT_TRUE(lobby->screens().tableLobby);
    EXPECT_FALSE(lobby->tableLobbyFadesIn()) << "back from a table the table lobby appears at once";
}

TEST_F(LobbyControllerTest, AnotherModeMakesANewTableScreen) {
    const auto lobby = makeLobby();
    lobby->start();
    lobby->setMode(PlayMode::beginner);
    // If the first screen is already deleted, this pointer is null, so a second screen that
    // happens to reuse its address is not taken for the first.
    QPointer<TableView> first = lobby->table();
    lobby->setMode(PlayMode::practice);
    EXPECT_NE(lobby->table(), first.data());
    EXPECT_EQ(lobby->table()->mode(), PlayMode::practice);
    EXPECT_EQ(tableInputs.size(), 2U);
}

// Settings, table lobby and rankings each take the input from the lobby underneath. The six
// signals are one for each step: settings on and off, table lobby on, rankings on and off, table
// lobby off. An extra or missing signal would break the count.
TEST_F(LobbyControllerTest, TheLobbyTakesInputOnlyWhileNoOverlayIsOpen) {
    const auto lobby = makeLobby();
    lobby->start();
    QSignalSpy screens{lobby.get(), &LobbyController::screensChanged};
    EXPECT_TRUE(lobby->screens().lobbyTakesInput);
    lobby->setShowDeckSettings(true);
    EXPECT_FALSE(lobby->screens().lobbyTakesInput);
    EXPECT_TRUE(lobby->property("settingsShown").toBool());
    lobby->setShowDeckSettings(false);
    // The kind is set here by its text name through the property, the way QML would set it, and
    // has the same effect as the setter.
    lobby->setProperty("tableLobbyKind", QStringLiteral("game"));
    lobby->setShowRankings(true);
    EXPECT_TRUE(lobby->screens().standings);
    EXPECT_TRUE(lobby->screens().tableLobby);
    lobby->setShowRankings(false);
    lobby->closeTableLobby();
    EXPECT_TRUE(lobby->screens().lobbyTakesInput);
    EXPECT_EQ(screens.count(), 6);
}

// The grant at first display and at every change of the application state, by the day in the user's zone.
TEST_F(LobbyControllerTest, TheDailyGrantFollowsTheDayAndTheApplicationState) {
    AppStorage& app = storage.storage();
    applicationState.setOverride(ApplicationState::Phase::inactive);
    const auto lobby = makeLobby();
    lobby->start();
    EXPECT_EQ(app.funnyMoney(), 0) << "no grant while the window is not active";
    EXPECT_EQ(lobby->grant(), 0);

    applicationState.setOverride(ApplicationState::Phase::active);
    EXPECT_EQ(app.funnyMoney(), 500);
    EXPECT_EQ(lobby->grant(), 500);
    EXPECT_EQ(app.lastLoginDay(), QStringLiteral("2025-3-7"));

    // Returning to the active phase checks the day again, but the stored day already equals
    // today's text, so nothing is added.
    applicationState.setOverride(ApplicationState::Phase::background);
    applicationState.setOverride(ApplicationState::Phase::active);
    EXPECT_EQ(app.funnyMoney(), 500) << "same day";

    // 21:30 UTC is already the next day in Moscow; staying active across midnight grants nothing.
    clock.set(QDateTime{QDate{2025, 3, 7}, QTime{21, 30}, QTimeZone::utc()});
    EXPECT_EQ(app.funnyMoney(), 500);
    // The clock alone triggers no check. The return to active compares 2025-3-8 with the stored
    // 2025-3-7 and adds 100 to the 500.
    applicationState.setOverride(ApplicationState::Phase::inactive);
    applicationState.setOverride(ApplicationState::Phase::active);
    EXPECT_EQ(app.funnyMoney(), 600);
    EXPECT_EQ(lobby->grant(), 100);
    EXPECT_EQ(app.lastLoginDay(), QStringLiteral("2025-3-8"));
}

// The first lobby finds today's text in storage and grants nothing. The second one is made to
// grant without moving the clock, by storing the same date in another spelling.
TEST_F(LobbyControllerTest, AWindowStartedAfterTodaysGrantShowsNoGrantAndTheBalanceStopsAtTheLargestValue) {
    AppStorage& app = storage.storage();
    app.setLastLoginDay(QStringLiteral("2025-3-7"));
    app.setFunnyMoney(1234);
    const auto first = makeLobby();
    first->start();
    EXPECT_EQ(first->grant(), 0);
    EXPECT_EQ(app.funnyMoney(), 1234);

    // Days are compared as text, so the padded form counts as another day and makes a grant due.
    // The grant then rewrites it without the zeros.
    app.setLastLoginDay(QStringLiteral("2025-03-07"));
    // Only 1 is left below the limit, so adding 100 would overflow. The balance stops at the
    // limit, while grant() still reports the full 100.
    app.setFunnyMoney(std::numeric_limits<std::int64_t>::max() - 1);
    const auto second = makeLobby();
    second->start();
    EXPECT_EQ(second->grant(), 100);
    EXPECT_EQ(app.funnyMoney(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(app.lastLoginDay(), QStringLiteral("2025-3-7"));
}

namespace {

// The lobby beside a facade whose searches the test completes.
class LobbyGameCenterTest : public LobbyControllerTest {
protected:
    // Joining starts a search that stays open until the test completes it, so completeFind() has
    // to come second. The assertions here only end this helper and not the test that called it.
    void startOnlineTable() {
        facade.center.joinTable(*PokerOnlineTable::withNumber(211));
        ASSERT_TRUE(facade.matchmaker->completeFind(std::make_shared<EmptyTransport>()));
        ASSERT_NE(facade.center.onlineMatch(), nullptr);
    }

    // The base fixture is constructed first, so its scheduler already exists when the facade takes
    // it.
    ScriptedGameCenter facade{scheduler};
    PokerGameCenter& center = facade.center;
};

} // namespace

// The online table covers the chosen mode without clearing it. The beginner screen is dropped
// while the online table is up, and leaving makes a new one from the mode that was kept. Leaving
// that too uncovers the table lobby, whose kind was also kept.
TEST_F(LobbyGameCenterTest, AnOnlineTableWinsOverTheTableScreenAndLeavingItReturnsThere) {
    const auto lobby = makeLobby();
    lobby->setGameCenter(&center);
    lobby->start();
    lobby->setTableLobbyKind(PokerOnlineTableKind::game);
    lobby->setMode(PlayMode::beginner);
    // The spy starts after the setup, so it only counts changes caused by the online table and the
    // steps after it.
    QSignalSpy screens{lobby.get(), &LobbyController::screensChanged};

    startOnlineTable();
    EXPECT_EQ(lobby->screens().mainLayer, LobbyScreens::MainLayer::onlineTable);
    EXPECT_EQ(lobby->onlineMatch(), center.onlineMatch());
    EXPECT_GE(screens.count(), 1);
    EXPECT_EQ(lobby->table(), nullptr) << "the table screen is not kept behind the online table";
    EXPECT_FALSE(lobby->screens().tableLobby);

    lobby->leaveOnlineTable();
    EXPECT_EQ(center.onlineMatch(), nullptr);
    EXPECT_EQ(lobby->screens().mainLayer, LobbyScreens::MainLayer::tableScreen);
    ASSERT_NE(lobby->table(), nullptr);
    EXPECT_EQ(lobby->table()->mode(), PlayMode::beginner);

    lobby->leaveTable();
    EXPECT_TRUE(lobby->screens().tableLobby) << "the table lobby returns after both tables";
}

// Unlike the table inputs, the facade gets the stored id unchecked, even one that matches no
// character. The first copy waits for start(). Later changes in storage arrive without another
// call on the lobby, including the one that clears the avatar.
TEST_F(LobbyGameCenterTest, TheStoredAvatarReachesTheFacadeAtFirstDisplayAndOnEveryChange) {
    storage.storage().setAvatar(QStringLiteral("nobody-of-the-club"));
    const auto lobby = makeLobby();
    lobby->setGameCenter(&center);
    EXPECT_TRUE(center.avatar().isEmpty()) << "copied at first display";
    lobby->start();
    EXPECT_EQ(center.avatar(), QStringLiteral("nobody-of-the-club")) << "even an id of no character";
    storage.storage().setAvatar(QStringLiteral("vera"));
    EXPECT_EQ(center.avatar(), QStringLiteral("vera"));
    storage.storage().setAvatar(QString());
    EXPECT_TRUE(center.avatar().isEmpty());
}
