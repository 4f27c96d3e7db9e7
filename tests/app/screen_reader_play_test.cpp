/*
 * Drives the main window through its accessibility tree and checks the effect on the lobby, the
 * settings and the table. SetUp() opens the window, act() finds a control by its spoken name and
 * carries out an action on it, and the tests then read the C++ objects to see what changed. The
 * steps of a test build on one another: a panel has to be open before its controls can be found,
 * and is closed before the next one opens. Play moves on when the scheduler is advanced by hand.
 */
#include "accessible_tree.h"
#include "app_storage.h"
#include "lobby_controller.h"
#include "main_window.h"
#include "poker_saved_game.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "shared_manual_scheduler.h"
#include "table_view.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The whole window played as a blind player plays it: everything is found and pressed through the
// accessibility tree, the way the AT-SPI bridge hands a screen reader's requests to the program.
class ScreenReaderPlay : public testing::Test {
protected:
    // Members are built before this body runs, so the scene already exists, but the window is
    // opened later, in SetUp(), with accessibility on.
    ScreenReaderPlay() { QAccessible::setActive(true); }
    ~ScreenReaderPlay() override { QAccessible::setActive(false); }

    // Done here rather than in the constructor because a fatal assertion in SetUp() keeps the test
    // body from running with a null lobby.
    void SetUp() override {
        lobby = openMainWindowPastTheSplash(scene, scheduler);
        ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();
    }

    // Asked for anew on each call instead of being stored, as the nodes come and go with panels
    // and tables.
    QAccessibleInterface* tree() const { return QAccessible::queryAccessibleInterface(scene.window()); }

    // The result is false when the action was not carried out. The raise step in the last test
    // depends on this: it tries one button name and, on false, the other.
    bool act(const QString& name, const QString& action = QAccessibleActionInterface::pressAction()) const {
        return doAccessibleAction(findAccessibleNamed(tree(), name), action);
    }

    // The first shown node that `match` accepts.
    QAccessibleInterface* firstShown(const std::function<bool(QAccessibleInterface*)>& match) const {
        QAccessibleInterface* found = nullptr;
        // The walk goes on after a match, so the null check is what keeps the first node and
        // ignores later ones.
        forEachAccessible(tree(), [&](QAccessibleInterface* node) {
            if (found == nullptr && !node->state().invisible && match(node)) {
                found = node;
            }
        });
        return found;
    }

    // Lets the bots play until the player's button `name` is there to press.
    bool waitForTheTurnOf(const QString& name) {
        // At most 600 steps of 100 ms, a minute of virtual time. The button is looked for before
        // each step, so nothing advances when it is already there.
        for (int step = 0; step < 600 && findAccessibleNamed(tree(), name) == nullptr; ++step) {
            scheduler.advance(100ms);
        }
        return findAccessibleNamed(tree(), name) != nullptr;
    }

    // A table left open is saved, and the next window would resume it: the file goes once the window,
    // and with it the table's last write, has gone.
    struct SavedGameSweep {
        ~SavedGameSweep() { PokerSavedGame::clear(PokerSavedGame::fileURL()); }
    };

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    // Members are destroyed in reverse order. Standing before the scene, the sweep runs after the
    // window has gone; standing after the storage and the data folder, it runs while both still
    // exist. Moving the scene above it would let the window's last write follow the clearing.
    SavedGameSweep savedGameSweep;
    QmlScene scene{QSize{1488, 990}};
    LobbyController* lobby = nullptr;
};

const QString press = QAccessibleActionInterface::pressAction();

} // namespace

TEST_F(ScreenReaderPlay, EveryKindOfLobbyControlDoesWhatItIsPressedOrToggledFor) {
    AppStorage& settings = storage.storage();

    const QString page =
        itemNamed(scene.rootItem(), QStringLiteral("pageLabel"))->property("text").toString();
    ASSERT_TRUE(act(QStringLiteral("Следующая страница персонажей")));
    EXPECT_NE(itemNamed(scene.rootItem(), QStringLiteral("pageLabel"))->property("text").toString(), page)
        << "the picker's toolbar turns the page";

    const QString avatar = settings.avatar();
    // The cell must not be the selected one, since pressing that would leave the avatar as it was
    // and prove nothing.
    QAccessibleInterface* cell = firstShown([](QAccessibleInterface* node) {
        return QByteArray(node->object()->metaObject()->className()).startsWith("PokerCharacterCell") &&
               !node->state().selected;
    });
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(doAccessibleAction(cell, press));
    EXPECT_NE(settings.avatar(), avatar) << "a picker cell chooses its character";

    ASSERT_TRUE(act(QStringLiteral("Правила холдема")));
    EXPECT_TRUE(lobby->showRules());
    // Several panels name their button this way, and act() goes by the name, so each panel is
    // closed before another is opened.
    ASSERT_TRUE(act(QStringLiteral("Закрыть")));
    EXPECT_FALSE(lobby->showRules()) << "a panel's close button closes it";

    ASSERT_TRUE(act(QStringLiteral("Настройки")));
    ASSERT_TRUE(lobby->showDeckSettings());
    const bool sharing = settings.shareNameInLiveBroadcast();
    // A switch is asked to toggle, where the buttons are asked to press.
    ASSERT_TRUE(
        act(QStringLiteral("Показывать имя за столом в эфире"), QAccessibleActionInterface::toggleAction()));
    EXPECT_NE(settings.shareNameInLiveBroadcast(), sharing) << "the switch toggles";
    const QString back = settings.deckBack();
    // The first free tile may belong to the card faces or to the backs. Both settings are
    // therefore read before the press, and a change in either one counts.
    QAccessibleInterface* tile = firstShown([&](QAccessibleInterface* node) {
        return node->state().selectable && !node->state().selected &&
               node->object()->property("selected").isValid();
    });
    ASSERT_NE(tile, nullptr);
    const QString face = settings.deckFace();
    ASSERT_TRUE(doAccessibleAction(tile, press));
    EXPECT_TRUE(settings.deckFace() != face || settings.deckBack() != back) << "a style tile is chosen";
    ASSERT_TRUE(act(QStringLiteral("Закрыть")));

    ASSERT_TRUE(act(QStringLiteral("Игры")));
    ASSERT_EQ(lobby->tableLobbyKind(), PokerOnlineTableKind::game) << "a mode card opens its tables";
    // The table lobby is recognised by a signal it declares, not by an object name. Its model then
    // tells which kind is listed: 0 for tournaments, 1 for games.
    QObject* tables = itemsWhere(scene.rootItem(),
                                 [](QQuickItem* item) {
                                     return item->metaObject()->indexOfSignal("openBotTable(int)") >= 0;
                                 })
                          .at(0)
                          ->property("model")
                          .value<QObject*>();
    ASSERT_TRUE(act(QStringLiteral("Турниры")));
    EXPECT_EQ(tables->property("kind").toInt(), 0) << "the table lobby's tab picks the kind";
    ASSERT_TRUE(act(QStringLiteral("Игры")));
    EXPECT_EQ(tables->property("kind").toInt(), 1);
    ASSERT_TRUE(act(QStringLiteral("Только боты")));
    ASSERT_TRUE(act(QStringLiteral("Сесть за стол")));
    EXPECT_EQ(lobby->mode(), PlayMode::practice)
        << "the table lobby's button seats the player at a bot table";
    ASSERT_TRUE(act(QStringLiteral("Вернуться в лобби")));
    ASSERT_TRUE(act(QStringLiteral("Закрыть")));
    EXPECT_FALSE(lobby->tableLobbyKind().has_value());

    // Comes last because it leaves a table open, whose saved game the sweep removes afterwards.
    ASSERT_TRUE(act(QStringLiteral("Новичок")));
    ASSERT_NE(lobby->table(), nullptr);
    EXPECT_EQ(lobby->mode(), PlayMode::beginner);
}

TEST_F(ScreenReaderPlay, APlayerAtTheBeginnersTablePausesAsksForAHintRaisesTheBetAndFolds) {
    ASSERT_TRUE(act(QStringLiteral("Новичок")));
    TableView* table = lobby->table();
    ASSERT_NE(table, nullptr);
    // The bots act first for a random stretch, and the steps below need the player's turn.
    ASSERT_TRUE(waitForTheTurnOf(QStringLiteral("Пас")));

    ASSERT_TRUE(act(QStringLiteral("Пауза")));
    EXPECT_TRUE(table->paused());
    ASSERT_TRUE(act(QStringLiteral("Продолжить")));
    EXPECT_FALSE(table->paused());

    ASSERT_TRUE(act(QStringLiteral("Подсказка")));
    EXPECT_TRUE(table->showHint());
    ASSERT_TRUE(act(QStringLiteral("Закрыть")));
    EXPECT_FALSE(table->showHint());

    // The deal is random: after a computer player's raise the button reads "Ререйз".
    ASSERT_TRUE(act(QStringLiteral("Рейз")) || act(QStringLiteral("Ререйз")));
    QAccessibleInterface* slider = findAccessibleNamed(tree(), QStringLiteral("Общий размер ставки"));
    // The target is read after the raise button has been pressed and before the slider moves, so
    // one step up and one down must return to it.
    const qint64 target = table->raiseTarget();
    ASSERT_TRUE(doAccessibleAction(slider, QAccessibleActionInterface::increaseAction()));
    EXPECT_EQ(table->raiseTarget(), target + 1) << "the bet slider moves up a chip";
    ASSERT_TRUE(doAccessibleAction(slider, QAccessibleActionInterface::decreaseAction()));
    EXPECT_EQ(table->raiseTarget(), target);

    ASSERT_TRUE(act(QStringLiteral("Пас")));
    // Calling front() on an empty list is undefined, so the test stops here if there are no seats.
    ASSERT_FALSE(table->hand().seats.empty());
    EXPECT_TRUE(table->hand().seats.front().folded) << "the player folded";
}
