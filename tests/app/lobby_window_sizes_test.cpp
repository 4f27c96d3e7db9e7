/*
 * Opens the whole window at five sizes and walks its visual tree after each screen or overlay is
 * opened, failing for any shown item whose visible part crosses the window's edge. The test drives
 * the lobby controller and a scripted Game Center facade; look() saves a picture and runs the edge
 * check, and the table lists get a further check of their columns. A fresh scene is built for each
 * size, while the history, the facade and the stored profile are shared by the whole sweep, so
 * each round has to close what it opened.
 */
#include "lobby_controller.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "scripted_game_center.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"
#include "tournament_history_fixture.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The window's minimum, the ordinary sizes, a narrow tall and a wide short window.
const std::vector<QSize> windowSizes{{640, 480}, {900, 560}, {1488, 990}, {640, 1000}, {1600, 480}};

// The splash waits 580 ms and fades for 230 ms, 810 ms in all. Advancing less would leave it over
// the first picture.
constexpr std::chrono::milliseconds pastTheSplash{580 + 230};

// An item's own opacity() says nothing of its parents: one at opacity 1 inside a parent at 0 is
// not drawn. The walk therefore goes up to the root.
bool shown(const QQuickItem* item) {
    for (const QQuickItem* step = item; step != nullptr; step = step->parentItem()) {
        if (!step->isVisible() || step->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

// What of the item a player can see: its rectangle cut by every clipping item around it.
QRectF seenRect(const QQuickItem* item) {
    // Works in scene coordinates. The item's own clip is left out, as clipping cuts children and
    // not the item itself.
    QRectF seen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* step = item->parentItem(); step != nullptr; step = step->parentItem()) {
        if (step->clip()) {
            // An item spanning 0 to 300 inside a clipper spanning 0 to 200 comes out as 0 to 200.
            // One scrolled wholly out of its clipper ends up empty, and pastTheWindow skips it.
            seen &= step->mapRectToScene(QRectF(0, 0, step->width(), step->height()));
        }
    }
    return seen;
}

// Every shown item that runs past the window's edges, named for the failure message.
QStringList pastTheWindow(QQuickItem* item, const QRectF& window) {
    QStringList found;
    // A button's shade may fall past the window's edge: it is no content.
    if (!shown(item) || item->objectName() == QLatin1StringView{"shade"}) {
        // Returning here drops the whole subtree, so nothing inside a hidden item or a shade is
        // measured.
        return found;
    }
    const QRectF seen = seenRect(item);
    // Half a point of slack absorbs fractional layout: in a 640 wide window a right edge at 640.5
    // passes and 641 fails.
    if (!seen.isEmpty() && !window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(seen)) {
        const auto name = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                       : item->objectName();
        found << QStringLiteral("%1 at %2,%3 %4x%5")
                     .arg(name)
                     .arg(seen.x())
                     .arg(seen.y())
                     .arg(seen.width())
                     .arg(seen.height());
    }
    // A parent that does not clip puts no bounds on its children, so they are checked even when
    // the parent fits. One overflow can thus be reported for several nested items.
    for (QQuickItem* child : item->childItems()) {
        found << pastTheWindow(child, window);
    }
    return found;
}

// Follows childItems(), the visual tree, and appends to the caller's vector depth first, a parent
// before its children. Visibility is not considered.
void collectRows(QQuickItem* item, std::vector<QQuickItem*>& rows) {
    if (item->objectName().startsWith(QStringLiteral("row."))) {
        rows.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collectRows(child, rows);
    }
}

// On every row of the table list the description column stands 10 points after the title column.
void expectDescriptionsAfterTheirTitles(QQuickItem* tables, const QString& name) {
    std::vector<QQuickItem*> rows;
    collectRows(tables, rows);
    // A wrong count is reported without stopping, so the rows that were found are still measured.
    EXPECT_EQ(rows.size(), 4U) << name.toStdString();
    for (QQuickItem* row : rows) {
        QQuickItem* title = itemNamed(row, QStringLiteral("titleColumn"));
        QQuickItem* description = itemNamed(row, QStringLiteral("description"));
        // ASSERT leaves just this helper; the calling test carries on with its next screen.
        ASSERT_NE(title, nullptr);
        ASSERT_NE(description, nullptr);
        // Both edges are compared in scene coordinates, because the two columns may have different
        // parents. A title ending at 200 needs its description to start between 209.5 and 210.5.
        const qreal titleRight = title->mapToScene(QPointF(title->width(), 0)).x();
        EXPECT_NEAR(description->mapToScene(QPointF()).x(), titleRight + 10, 0.5)
            << name.toStdString() << " " << row->objectName().toStdString();
    }
}

// The whole window at each size, every screen and overlay of the lobby opened in turn, each grabbed to
// artifacts/app/sizes/.
class LobbyWindowSizes : public testing::Test {
protected:
    void look(QmlScene& scene, const QString& screen) {
        const QSize size = scene.window()->size();
        // The size is part of the name, as in "settings-640x480", so pictures of different sizes
        // do not overwrite each other.
        const QString name = QStringLiteral("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height());
        const QImage image = scene.grab();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath(QStringLiteral("artifacts/app/sizes"));
        image.save(QStringLiteral("artifacts/app/sizes/") + name + QStringLiteral(".png"));
        // The walk starts at the window's content item, the root of its visual tree, so overlays
        // are measured along with the screen under them.
        const QStringList outside = pastTheWindow(scene.window()->contentItem(), QRectF(QPointF(), size));
        EXPECT_TRUE(outside.isEmpty()) << name.toStdString() << ": " << outside.join(u"; ").toStdString();
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
};

// The same 640 by 480 is the first entry of windowSizes, so the sweep below includes the smallest
// window allowed.
TEST_F(LobbyWindowSizes, TheWindowKeepsItsMinimumSize) {
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main")))
        << scene.errors().toStdString();
    EXPECT_EQ(scene.window()->minimumSize(), QSize(640, 480));
}

TEST_F(LobbyWindowSizes, EveryLobbyScreenAndOverlayStaysInsideTheWindow) {
    // The history and the facade are declared outside the loop because every scene points at them
    // and must be destroyed before them.
    TournamentHistoryFixture standings;
    standings.recordThree();
    ScriptedGameCenter facade{scheduler};
    // Stored before any window loads, so each size is laid out with an avatar and a hyphenated
    // Cyrillic name in place.
    storage.storage().setAvatar(QStringLiteral("vera"));
    storage.storage().setPlayerName(QStringLiteral("Анна-Мария"));
    for (const QSize& size : windowSizes) {
        QmlScene scene{size};
        ASSERT_TRUE(scene.loadComponent(
            QStringLiteral("Korvane.App"), QStringLiteral("Main"),
            {{"tournamentHistory", QVariant::fromValue<QObject*>(standings.history.get())},
             {"gameCenter", QVariant::fromValue<QObject*>(&facade.center)}}))
            << scene.errors().toStdString();
        ASSERT_TRUE(scene.show());
        scheduler.advance(pastTheSplash);
        auto* lobby = scene.root()->findChild<LobbyController*>();
        ASSERT_NE(lobby, nullptr);

        look(scene, QStringLiteral("lobby"));
        lobby->setShowDeckSettings(true);
        look(scene, QStringLiteral("settings"));
        lobby->setShowDeckSettings(false);
        lobby->setShowRules(true);
        look(scene, QStringLiteral("rules"));
        lobby->setShowRules(false);
        lobby->setShowRankings(true);
        look(scene, QStringLiteral("standings"));
        lobby->setShowRankings(false);

        for (const char* kind : {"game", "tournament"}) {
            // Setting the kind opens the table lobby, and the model's composition then switches
            // its list in place. Two kinds by three compositions give six pictures per size, from
            // tables-game-0 to tables-tournament-2.
            lobby->setProperty("tableLobbyKind", QString::fromLatin1(kind));
            auto* tables = scene.root()->findChild<QQuickItem*>(QStringLiteral("tableLobby"));
            ASSERT_NE(tables, nullptr);
            auto* model = tables->property("model").value<QObject*>();
            for (int composition : {0, 1, 2}) {
                model->setProperty("composition", composition);
                const auto tab =
                    QStringLiteral("tables-%1-%2").arg(QString::fromLatin1(kind)).arg(composition);
                look(scene, tab);
                expectDescriptionsAfterTheirTitles(tables, tab);
            }
            lobby->closeTableLobby();
        }

        facade.center.invitePlayers(*PokerOnlineTable::withNumber(131));
        look(scene, QStringLiteral("game-center-sheet"));
        // The sheet is dismissed at the facade so that it does not lie over the online table
        // grabbed next.
        facade.center.sheetDismissed();

        facade.center.joinTable(*PokerOnlineTable::withNumber(211));
        ASSERT_TRUE(facade.matchmaker->completeFind(std::make_shared<EmptyTransport>()));
        look(scene, QStringLiteral("online-table"));
        // The facade survives this scene, so a match left open would carry over into the window of
        // the next size.
        facade.center.leaveOnlineMatch();
    }
}

} // namespace
