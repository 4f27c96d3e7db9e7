/*
 * Opens the whole main window in a test scene and walks its accessibility tree, to check that
 * lobby controls can be found while the lobby is bare and not while something covers it. The tree
 * is asked two things: which of the known lobby names it holds, and which node lies under a point.
 * The splash is timed by a manual scheduler, so it stays up until a test advances that by
 * splashTime.
 */
#include "accessible_tree.h"
#include "lobby_controller.h"
#include "main_window.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QAccessible>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace {

// Names a screen reader reaches in the lobby, and in nothing that lies over it.
const QStringList lobbyNames{QStringLiteral("Новичок"), QStringLiteral("Выберите персонажа"),
                             QStringLiteral("Имя за столом"), QStringLiteral("Конфиденциальность")};

// What a screen reader finds under the pointer: the deepest node at a point.
QAccessibleInterface* hitAt(QAccessibleInterface* node, QPoint point) {
    // Goes down one level per step until no child lies at the point, so a point outside the
    // children gives back the starting node. That node must not be null, and the point is in
    // screen coordinates, as rect() gives them.
    while (QAccessibleInterface* inner = node->childAt(point.x(), point.y())) {
        node = inner;
    }
    return node;
}

// The whole window on a live accessibility tree, walked as a screen reader walks it.
class CoverableLayerTest : public ::testing::Test {
protected:
    // Runs after the members are built but before openWindow loads any QML. The destructor
    // switches accessibility off while scene still exists, since members are destroyed after its
    // body.
    CoverableLayerTest() { QAccessible::setActive(true); }
    ~CoverableLayerTest() override { QAccessible::setActive(false); }

    void openWindow() {
        // A failed ASSERT leaves only this function, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main")))
            << scene.errors().toStdString();
        ASSERT_TRUE(scene.show());
    }

    QAccessibleInterface* tree() const { return QAccessible::queryAccessibleInterface(scene.window()); }
    QAccessibleInterface* named(const QString& name) const { return findAccessibleNamed(tree(), name); }

    // Joins in the order of lobbyNames, so a full result equals allLobbyNames() and a failure
    // prints which names were found.
    std::string reachableLobbyNames() const {
        QStringList reached;
        for (const QString& name : lobbyNames) {
            if (named(name) != nullptr) {
                reached.append(name);
            }
        }
        return reached.join(QStringLiteral(", ")).toStdString();
    }

    static std::string allLobbyNames() { return lobbyNames.join(QStringLiteral(", ")).toStdString(); }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    // Declared last, so it is built after the storage, data folder and scheduler and destroyed
    // before them.
    QmlScene scene{QSize{1488, 990}};
};

} // namespace

TEST_F(CoverableLayerTest, TheSplashHidesTheLobbyFromTheTreeAndFromHitTestsUntilItGoes) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    EXPECT_NE(named(QStringLiteral("Загрузка Korvane Poker")), nullptr);
    EXPECT_EQ(reachableLobbyNames(), "");

    scheduler.advance(splashTime);
    EXPECT_EQ(reachableLobbyNames(), allLobbyNames());
    QAccessibleInterface* beginner = named(QStringLiteral("Новичок"));
    ASSERT_NE(beginner, nullptr);
    const QPoint centre = beginner->rect().center();
    EXPECT_EQ(hitAt(tree(), centre)->text(QAccessible::Name), QStringLiteral("Новичок"));
}

TEST_F(CoverableLayerTest, EveryFullWindowOverlayHidesTheLobbyWhileItIsOpenAndTheTreeHoldsWhatIsShown) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    scheduler.advance(splashTime);
    auto* lobby = scene.root()->findChild<LobbyController*>();
    ASSERT_NE(lobby, nullptr);
    QAccessibleInterface* beginner = named(QStringLiteral("Новичок"));
    ASSERT_NE(beginner, nullptr);
    // Taken while the lobby is bare, to aim at the same spot under each overlay.
    const QPoint centre = beginner->rect().center();

    const struct {
        const char* overlay;
        std::function<void(bool)> show;
    } overlays[] = {
        {"rules", [&](bool shown) { lobby->setShowRules(shown); }},
        {"standings", [&](bool shown) { lobby->setShowRankings(shown); }},
        {"settings", [&](bool shown) { lobby->setShowDeckSettings(shown); }},
        {"tables",
         [&](bool shown) {
             if (shown) {
                 lobby->setProperty("tableLobbyKind", QStringLiteral("game"));
             } else {
                 lobby->closeTableLobby();
             }
         }},
    };
    // Checked before an overlay opens, so a fault in the lobby itself isn't put down to one.
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the lobby";
    for (const auto& item : overlays) {
        item.show(true);
        EXPECT_EQ(reachableLobbyNames(), "") << item.overlay;
        EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << item.overlay;
        EXPECT_NE(named(QStringLiteral("Закрыть")), nullptr) << item.overlay << ": the overlay is reachable";
        EXPECT_NE(hitAt(tree(), centre)->text(QAccessible::Name), QStringLiteral("Новичок")) << item.overlay;
        item.show(false);
        EXPECT_EQ(reachableLobbyNames(), allLobbyNames()) << item.overlay;
    }
}
