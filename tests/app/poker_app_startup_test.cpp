#include "app_storage.h"
#include "application_state.h"
#include "lobby_controller.h"
#include "poker_app.h"
#include "poker_saved_game.h"
#include "poker_startup.h"
#include "saved_game_fixture.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"
#include "window_opening_size.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A saved game the table screen resumes: its opponents are characters of the club.
PokerSavedGame resumableGame() {
    PokerSavedGame game = savedGameFixture::practiceGame();
    game.opponentIDs = {"iney", "buran"};
    return game;
}

class PokerAppStartupTest : public testing::Test {
protected:
    // The phase is overridden before an app is built, so the tests do not depend on the state the
    // desktop gives the process.
    PokerAppStartupTest() { ApplicationState::shared().setOverride(ApplicationState::Phase::active); }
    // A destructor's body runs before the members are destroyed, so the file is cleared while the
    // temporary data folder still exists.
    ~PokerAppStartupTest() override { PokerSavedGame::clear(PokerSavedGame::fileURL()); }

    PokerApp::Services services() {
        PokerApp::Services result;
        result.scheduler = &scheduler;
        // The recorder notes the step and keeps the run, so that a test can ask later whether it
        // is still current. It captures the fixture, which outlives the app made in the test body.
        result.startupWork = [this](const RestartableTask::Run& run) {
            steps.push_back("ranked-results loop");
            loop = run;
        };
        return result;
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    std::vector<std::string> steps;
    std::optional<RestartableTask::Run> loop;
};

} // namespace

TEST_F(PokerAppStartupTest, HistoryThenWindowWithTheResumedTableAndGrantThenTheLoopThenTheSplashGoes) {
    // The game has to be on disk before open(), which decides between the table and the lobby.
    resumableGame().write(PokerSavedGame::fileURL());
    storage.storage().setAvatar(QStringLiteral("mira"));

    PokerApp app{services()};
    EXPECT_FALSE(storage.storage().profileID().isEmpty()) << "the history is made with the application";
    EXPECT_EQ(app.tournamentHistory().playerID(), storage.storage().profileID());
    EXPECT_EQ(app.window(), nullptr);

    ASSERT_TRUE(app.open());
    QQuickWindow* window = app.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(),
              WindowOpeningSize::within(window->screen()->availableSize(), window->minimumSize()))
        << "the window opens at the size its screen has room for";
    auto* lobby = window->findChild<LobbyController*>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->tournamentHistory(), &app.tournamentHistory());
    EXPECT_EQ(lobby->property("mainLayer").toString(), QStringLiteral("table"));
    ASSERT_NE(lobby->table(), nullptr) << "the resumed table is there before the first frame";
    EXPECT_EQ(lobby->table()->handNumber(), 3);
    EXPECT_EQ(window->findChild<QQuickItem*>(QStringLiteral("lobbyLayout")), nullptr)
        << "the lobby layout is not built under a resumed table";
    EXPECT_EQ(storage.storage().funnyMoney(), 500) << "the first display grants";
    auto* startup = window->findChild<PokerStartup*>();
    ASSERT_NE(startup, nullptr);
    EXPECT_TRUE(startup->showSplash());
    EXPECT_TRUE(steps.empty()) << "the loop begins once the window is open, from the event loop";

    // Runs what is already due without moving the clock, so the loop begins while the splash is
    // still showing.
    scheduler.runDue();
    EXPECT_EQ(steps, std::vector<std::string>{"ranked-results loop"});
    ASSERT_TRUE(loop.has_value());
    EXPECT_TRUE(loop->isCurrent());
    EXPECT_TRUE(startup->showSplash());

    // No time has passed since the window opened, so this lands exactly on the end of the wait.
    // showSplash drops here, as the fade begins.
    scheduler.advance(580ms);
    EXPECT_FALSE(startup->showSplash());
    EXPECT_TRUE(loop->isCurrent()) << "the loop lasts as long as the window";

    // Leaving the resumed table is what builds the lobby layout found missing above.
    lobby->table()->leave();
    EXPECT_NE(window->findChild<QQuickItem*>(QStringLiteral("lobbyLayout")), nullptr);
}

TEST_F(PokerAppStartupTest, WithoutASavedGameTheWindowShowsTheLobby) {
    PokerApp app{services()};
    ASSERT_TRUE(app.open());
    auto* lobby = app.window()->findChild<LobbyController*>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->property("mainLayer").toString(), QStringLiteral("lobby"));
    EXPECT_EQ(lobby->table(), nullptr);
}
