/*
 * Loads the QML window at a fixed size, moves a hand-driven scheduler past the splash, then steers
 * the lobby controller or a scripted Game Center facade and checks what the window draws and which
 * layers show. Each test builds its own scene on top of the fixture's temporary storage, data
 * folder and shared scheduler. Grabbed frames are saved as pictures and in places compared pixel
 * by pixel; other checks read QML items found by object name. Changes that wait for the window to
 * synchronise need real event-loop time, so those checks poll in real time instead of advancing
 * the scheduler.
 */
#include "lobby_controller.h"
#include "main_window.h"
#include "qml_scene.h"
#include "real_time_wait.h"
#include "scripted_game_center.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// In 8 bits a channel this is about (9, 23, 17). A probe pixel still holding it means the splash
// covers the lobby.
const QColor splashBackground = QColor::fromRgbF(0.035F, 0.09F, 0.065F);

// The plain sum of the channels, 0 to 765, is enough to order the same pixel before and after
// dimming.
int brightness(const QImage& frame, QPoint point) {
    const QColor colour = frame.pixelColor(point);
    return colour.red() + colour.green() + colour.blue();
}

// The whole window after the splash, each state grabbed to artifacts/app/.
class LobbyWindowRender : public testing::Test {
protected:
    // A null grab marks the test failed but does not stop it, because a function that returns a
    // value cannot use ASSERT. The caller gets the null image back.
    QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        // QImage::save creates no folders, so the path, relative to the working directory, has to
        // exist first.
        QDir().mkpath(QStringLiteral("artifacts/app"));
        image.save(QStringLiteral("artifacts/app/") + name + QStringLiteral(".png"));
        return image;
    }

    // As fixture members these outlive the scene, which is a local of each test body and so is
    // destroyed first.
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
};

} // namespace

TEST_F(LobbyWindowRender, TheLobbyFillsTheWindowAfterTheSplashAndAnOverlayDimsIt) {
    QmlScene scene{QSize{1488, 990}};
    auto* lobby = openMainWindowPastTheSplash(scene, scheduler);
    ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();

    const QImage hall = keep(scene, QStringLiteral("lobby-window"));
    ASSERT_EQ(hall.size(), QSize(1488, 990));
    // Four pixels from the left edge at half height (990 / 2 = 495), where an overlay's backdrop
    // changes the colour. The same point is read before, during and after the overlays.
    const QPoint middleLeft{4, 495};
    const QColor shown = hall.pixelColor(middleLeft);
    EXPECT_NE(shown.rgb(), splashBackground.rgb());

    lobby->setShowDeckSettings(true);
    const QImage settings = keep(scene, QStringLiteral("lobby-settings"));
    EXPECT_LT(brightness(settings, middleLeft), brightness(hall, middleLeft)) << "the backdrop dims the hall";
    // Each overlay is closed before the next one opens, so the last grab has to match the first.
    lobby->setShowDeckSettings(false);

    lobby->setShowRules(true);
    keep(scene, QStringLiteral("lobby-rules"));
    lobby->setShowRules(false);

    const QImage again = keep(scene, QStringLiteral("lobby-window-again"));
    // The match is exact, so any backdrop left over from either overlay would fail here.
    EXPECT_EQ(again.pixelColor(middleLeft), shown);
}

// The window is loaded by hand because openMainWindowPastTheSplash passes no initial properties,
// and this test hands in its own history.
TEST_F(LobbyWindowRender, TheTableLobbyOpensOnItsKindAndItsStandingsLieAbove) {
    // Declared before the scene, which holds a plain pointer to it, so that it is destroyed after
    // the scene.
    ObservableTournamentHistory history;
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main"),
                                    {{"tournamentHistory", QVariant::fromValue<QObject*>(&history)}}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    scheduler.advance(splashTime);
    auto* lobby = scene.root()->findChild<LobbyController*>();
    ASSERT_NE(lobby, nullptr);

    // Writing the kind is enough to bring up the table lobby; no mode card is involved.
    lobby->setProperty("tableLobbyKind", QStringLiteral("game"));
    auto* tables = scene.root()->findChild<QQuickItem*>(QStringLiteral("tableLobbyOverlay"));
    ASSERT_NE(tables, nullptr);
    EXPECT_TRUE(tables->isVisible());
    keep(scene, QStringLiteral("lobby-table-lobby"));

    lobby->setShowRankings(true);
    auto* standings = scene.root()->findChild<QQuickItem*>(QStringLiteral("standingsOverlay"));
    ASSERT_NE(standings, nullptr);
    // In Qt Quick a higher z paints later among siblings, so the standings cover the table lobby
    // that is still open beneath them.
    EXPECT_GT(standings->z(), tables->z());
    auto* view = standings->findChild<QObject*>(QStringLiteral("historyView"));
    ASSERT_NE(view, nullptr);
    // Pointer identity shows that the object given at loading reached the view, not another
    // history with equal contents.
    EXPECT_EQ(view->property("history").value<QObject*>(), &history);
    keep(scene, QStringLiteral("lobby-standings-over-tables"));
}

// A mode card animates what it opens; a bot table, or the table lobby coming back after a table, shows at
// once.
TEST_F(LobbyWindowRender, OnlyWhatAModeCardOpensFadesIn) {
    QmlScene scene{QSize{1488, 990}};
    auto* lobby = openMainWindowPastTheSplash(scene, scheduler);
    ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();
    // The layer is looked up on every call, so a reading never comes from an item kept from an
    // earlier step.
    const auto opacity = [&scene](const char* name) {
        auto* layer = scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
        return layer ? layer->opacity() : -1.0;
    };

    // Opacity is read straight after the call, before a fade has had time to finish, so a value
    // below 1 shows the layer is being animated.
    lobby->openModeCard(1);
    EXPECT_LT(opacity("tableLobbyOverlay"), 1.0);
    lobby->openModeCard(0);
    EXPECT_LT(opacity("tableScreen"), 1.0);
    // Leaving the table leads back to the table lobby it was opened over, which has to be fully
    // opaque in the same step.
    lobby->leaveTable();
    EXPECT_EQ(opacity("tableLobbyOverlay"), 1.0);
    lobby->openBotTable(100);
    // The left screen goes once the window has synchronised its hiding; the new one comes after it.
    auto* tableScreen = scene.root()->findChild<QQuickItem*>(QStringLiteral("tableScreen"));
    ASSERT_NE(tableScreen, nullptr);
    ASSERT_TRUE(waitInRealTime([&] { return tableScreen->isVisible(); }));
    EXPECT_EQ(opacity("tableScreen"), 1.0);
    lobby->leaveTable();
}

// This scene loads PokerStartup itself instead of Main, so items are searched from rootItem() and
// the facade is given straight to that view.
TEST_F(LobbyWindowRender, TheGameCenterSheetShowsWhileTheFacadeAsksAndItsDismissalGoesToTheFacade) {
    // The scene gets a raw pointer to the facade's center, so the facade is declared first and
    // outlives it.
    ScriptedGameCenter facade{scheduler};
    QmlScene scene{QSize{900, 600}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("PokerStartup"),
                                    {{"gameCenter", QVariant::fromValue<QObject*>(&facade.center)}}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    scheduler.advance(splashTime);
    auto* host = scene.rootItem()->findChild<QQuickItem*>(QStringLiteral("gameCenterSheet"));
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->property("active").toBool());

    facade.center.invitePlayers(*PokerOnlineTable::withNumber(131));
    ASSERT_TRUE(facade.center.sheet().has_value());
    EXPECT_TRUE(host->property("active").toBool());
    auto* panel = scene.rootItem()->findChild<QQuickItem*>(QStringLiteral("sheetPanel"));
    ASSERT_NE(panel, nullptr);
    // These are lower bounds, which leave the panel free to grow with its contents.
    EXPECT_GE(panel->width(), 330);
    EXPECT_GE(panel->height(), 285);
    keep(scene, QStringLiteral("game-center-sheet"));

    auto* close = scene.rootItem()->findChild<QQuickItem*>(QStringLiteral("sheetClose"));
    ASSERT_NE(close, nullptr);
    // Invoking the signal by name emits it without a mouse event, so the check does not depend on
    // where the button lies.
    QMetaObject::invokeMethod(close, "clicked");
    EXPECT_FALSE(facade.center.sheet().has_value()) << "dismissed through the facade";
    EXPECT_FALSE(host->property("active").toBool());
}

TEST_F(LobbyWindowRender, AnOnlineMatchFillsTheWindowUntilItIsLeft) {
    ScriptedGameCenter facade{scheduler};
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main"),
                                    {{"gameCenter", QVariant::fromValue<QObject*>(&facade.center)}}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    scheduler.advance(splashTime);
    auto* online = scene.root()->findChild<QQuickItem*>(QStringLiteral("onlineLayer"));
    auto* lobbyLayer = scene.root()->findChild<QQuickItem*>(QStringLiteral("lobbyLayer"));
    ASSERT_NE(online, nullptr);
    ASSERT_NE(lobbyLayer, nullptr);

    facade.center.joinTable(*PokerOnlineTable::withNumber(211));
    // The join stays open in the scripted matchmaker until the test completes the find; the online
    // layer is checked after that.
    ASSERT_TRUE(facade.matchmaker->completeFind(std::make_shared<EmptyTransport>()));
    EXPECT_TRUE(online->property("active").toBool());
    EXPECT_FALSE(lobbyLayer->isVisible());
    keep(scene, QStringLiteral("online-table"));

    auto* screen = online->property("item").value<QQuickItem*>();
    ASSERT_NE(screen, nullptr);
    // The facade drops the match at once, but the screen goes in two steps: it is hidden
    // immediately, and the layer turns inactive later, which is why the next wait is in real time.
    QMetaObject::invokeMethod(screen, "leave");
    EXPECT_EQ(facade.center.onlineMatch(), nullptr);
    EXPECT_FALSE(online->isVisible()) << "hidden until the window has synchronised that, then deleted";
    EXPECT_TRUE(waitInRealTime([&] { return !online->property("active").toBool(); }));
    EXPECT_TRUE(lobbyLayer->isVisible());
}
