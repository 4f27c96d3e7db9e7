/*
 * Loads the whole LobbyView and checks the ways from the lobby to a table and back. Buttons are
 * found by object name and their signals are emitted directly, so no pointer position plays a
 * part. Each step is then checked twice where it matters, in the controller's state and in what
 * the scene shows.
 */
#include "lobby_controller.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// QQuickItem::isVisible() is also false when a parent is hidden, so this answers for the whole
// chain above the item. An item that does not exist counts as not shown.
bool shown(QmlScene& scene, const char* name) {
    QQuickItem* item = itemNamed(scene.rootItem(), QString::fromUtf8(name));
    return item != nullptr && item->isVisible();
}

// An overlay's loader holds its panel only while the overlay is open.
bool open(QmlScene& scene, const char* name) {
    QQuickItem* item = itemNamed(scene.rootItem(), QString::fromUtf8(name));
    return item != nullptr && item->property("active").toBool();
}

// Invoking the signal runs its handlers before this returns, without a mouse event and even on a
// disabled item. The ASSERT leaves this helper and not the calling test.
void click(QmlScene& scene, const char* name) {
    QQuickItem* item = itemNamed(scene.rootItem(), QString::fromUtf8(name));
    ASSERT_NE(item, nullptr) << name;
    QMetaObject::invokeMethod(item, "clicked");
}

class LobbyTableEntry : public testing::Test {
protected:
    LobbyTableEntry() {
        // Constructors cannot use ASSERT macros, which return from the function, so a failed load
        // is recorded here and the test body still runs.
        EXPECT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("LobbyView")))
            << scene.errors().toStdString();
        EXPECT_TRUE(scene.show());
    }

    // Reads the controller from the view's root item, so it needs a view that has loaded.
    LobbyController& lobby() { return *scene.rootItem()->property("controller").value<LobbyController*>(); }

    // Members are built in this order and destroyed in reverse: storage, data folder and scheduler
    // exist before the view loads and outlive it.
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    QmlScene scene{QSize{1488, 990}};
};

} // namespace

TEST_F(LobbyTableEntry, TheBeginnerCardOpensTheTableWithTheCommittedNameAndTheLobbyButtonLeavesIt) {
    // The name is stored with its spaces, so finding it trimmed after the click shows that opening
    // the card committed it.
    storage.storage().setPlayerName(QStringLiteral("  Ника  "));
    click(scene, "poker.lobby.book.closed");
    EXPECT_EQ(lobby().mode(), PlayMode::beginner);
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral("Ника"));
    EXPECT_TRUE(shown(scene, "felt"));
    EXPECT_TRUE(shown(scene, "seatPlate1"));
    EXPECT_FALSE(shown(scene, "lobbyLayout"));

    click(scene, "lobbyButton");
    EXPECT_FALSE(shown(scene, "felt"));
    EXPECT_TRUE(shown(scene, "lobbyLayout"));
    // Leaving clears the mode altogether; an empty optional is what stands for being in the lobby.
    EXPECT_FALSE(lobby().mode().has_value());
}

TEST_F(LobbyTableEntry, ABotTableFromTheTableLobbyOpensInItsModeAndLeavingReturnsToTheTableLobby) {
    click(scene, "poker.lobby.suit.spade");
    EXPECT_EQ(lobby().tableLobbyKind(), PokerOnlineTableKind::game);
    ASSERT_TRUE(open(scene, "tableLobbyOverlay"));
    EXPECT_FALSE(itemNamed(scene.rootItem(), QStringLiteral("lobbyLayout"))->isEnabled())
        << "the lobby takes no input under an overlay";

    // The panel is found by the signal it declares, not by a name. The signature must match
    // exactly, argument type included; at(0) throws when no item has it.
    QQuickItem* tables = itemsWhere(scene.rootItem(), [](QQuickItem* item) {
                             return item->metaObject()->indexOfSignal("openBotTable(int)") >= 0;
                         }).at(0);
    QMetaObject::invokeMethod(tables, "openBotTable", Q_ARG(int, 200));
    EXPECT_EQ(lobby().mode(), PlayMode::practice);
    EXPECT_TRUE(shown(scene, "felt"));
    // The table hides the table lobby, but the choice of table lobby survives: after leaving, the
    // overlay is open again without another click on the card.
    EXPECT_FALSE(open(scene, "tableLobbyOverlay"));

    click(scene, "lobbyButton");
    EXPECT_TRUE(open(scene, "tableLobbyOverlay"));
    EXPECT_TRUE(shown(scene, "lobbyLayout"));
}

TEST_F(LobbyTableEntry, TheToolbarOpensItsOverlaysAndEachPanelsCloseShutsIt) {
    for (const char* button : {"settingsButton", "standingsButton", "rulesButton"}) {
        click(scene, button);
        EXPECT_TRUE(lobby().isOverlayOpen()) << button;
        EXPECT_FALSE(itemNamed(scene.rootItem(), QStringLiteral("lobbyLayout"))->isEnabled()) << button;
        // Closes whichever overlay this pass opened without asking which it was, so the next
        // button starts from a free lobby.
        lobby().setShowDeckSettings(false);
        lobby().setShowRankings(false);
        lobby().setShowRules(false);
    }
    EXPECT_TRUE(lobby().property("settingsShown").isValid());

    click(scene, "settingsButton");
    EXPECT_TRUE(open(scene, "settingsOverlay"));
    // More than one item may declare close(), so hidden ones are left out before the first is
    // taken.
    const auto closes = itemsWhere(scene.rootItem(), [](QQuickItem* item) {
        return item->metaObject()->indexOfSignal("close()") >= 0 && item->isVisible();
    });
    ASSERT_FALSE(closes.empty());
    // Emitting the panel's own signal tests the connection from the panel back to the controller,
    // which the setters in the loop bypass.
    QMetaObject::invokeMethod(closes.front(), "close");
    EXPECT_FALSE(lobby().showDeckSettings());
    EXPECT_TRUE(itemNamed(scene.rootItem(), QStringLiteral("lobbyLayout"))->isEnabled());
}
