/*
 * Walks the accessibility tree of the table screen and checks that it agrees with what is on view,
 * from the deal through a raise, a pause and a fold to the results. open() loads the QML screen
 * over a table from the base fixture, and lookups and presses then start from the scene's window.
 * A step changes the table or presses a named node, after which accessibleTreeFaults must return
 * an empty string.
 */
#include "accessible_tree.h"
#include "qml_scene.h"
#include "table_view.h"
#include "table_view_fixture.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_TablePlugin)

namespace {

// The table screen on a live accessibility tree, walked as a screen reader walks it.
class PokerTableViewAccessibility : public TableViewTest {
protected:
    // Qt keeps accessibility inactive until something asks for it, so it is switched on before
    // open() loads the screen. The destructor switches it off again, which keeps the setting from
    // leaking into later tests.
    PokerTableViewAccessibility() { QAccessible::setActive(true); }
    ~PokerTableViewAccessibility() override { QAccessible::setActive(false); }

    bool reachable(const QString& name) const { return findAccessibleNamed(tree(), name) != nullptr; }

    void open(const TableView& table) {
        // The variant carries a non-const pointer, hence the cast; nothing is copied, and the
        // screen works on the caller's own table.
        ASSERT_TRUE(scene.loadComponent(
            "Korvane.Table", "PokerTableView",
            {{"table", QVariant::fromValue(const_cast<TableView*>(&table))}, {"reduceMotion", true}}))
            << scene.errors().toStdString();
        // A failed assertion leaves this method only, which is why the tests wrap open() in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(scene.show());
    }

    QAccessibleInterface* tree() const { return QAccessible::queryAccessibleInterface(scene.window()); }

    bool press(const QString& name) const {
        return doAccessibleAction(findAccessibleNamed(tree(), name),
                                  QAccessibleActionInterface::pressAction());
    }

    // The first shown node whose name starts with `start`.
    QAccessibleInterface* shownStartingWith(const QString& start) const {
        // The walk does not stop at a match, so the null check keeps the first one. Null at the
        // end means that no shown node fits.
        QAccessibleInterface* found = nullptr;
        forEachAccessible(tree(), [&](QAccessibleInterface* node) {
            if (found == nullptr && !node->state().invisible &&
                node->text(QAccessible::Name).startsWith(start)) {
                found = node;
            }
        });
        return found;
    }

    // Lets the table play on until `done`, in steps of a tenth of a second.
    bool playUntil(const std::function<bool()>& done) {
        // At most 600 steps of 100 ms, a minute of virtual time. The condition is tested once more
        // at the end, so a state reached on the last step still counts.
        for (int step = 0; step < 600 && !done(); ++step) {
            advance(100);
        }
        return done();
    }

    QmlScene scene{QSize{1488, 990}};
};

TEST_F(PokerTableViewAccessibility, AnOpenOverlayIsAllThatAScreenReaderReachesAndTheTreeHoldsWhatItShows) {
    const auto table = makeTable(PlayMode::beginner, "georgiy", "Игрок");
    table->show();
    ASSERT_NO_FATAL_FAILURE(open(*table));
    // Names on the felt: the board, the top bar's way back and the player's header.
    const QStringList feltNames{QStringLiteral("Общие карты"), QStringLiteral("Вернуться в лобби"),
                                QStringLiteral("Игрок, 500")};
    for (const QString& name : feltNames) {
        EXPECT_TRUE(reachable(name)) << name.toStdString();
    }
    const struct {
        const char* overlay;
        std::function<void(bool)> show;
    } overlays[] = {
        {"rules", [&](bool shown) { table->setShowRules(shown); }},
        {"hint", [&](bool shown) { table->setShowHint(shown); }},
        {"hand result", [&](bool shown) { table->setShowResultDetails(shown); }},
    };
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "");
    for (const auto& item : overlays) {
        SCOPED_TRACE(item.overlay);
        item.show(true);
        // The close button stands for the overlay itself; the felt's names must vanish while it is
        // open and come back once it is closed.
        EXPECT_TRUE(reachable(QStringLiteral("Закрыть")));
        EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "");
        for (const QString& name : feltNames) {
            EXPECT_FALSE(reachable(name)) << name.toStdString();
        }
        item.show(false);
        for (const QString& name : feltNames) {
            EXPECT_TRUE(reachable(name)) << name.toStdString();
        }
    }
}

TEST_F(PokerTableViewAccessibility, TheTreeHoldsEveryShownTextAndNothingHiddenThroughAHand) {
    const auto table = makeTable(PlayMode::beginner, "georgiy", "Игрок");
    table->show();
    ASSERT_NO_FATAL_FAILURE(open(*table));
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the hand begins";

    // The fold button in the tree marks the player's turn here, not the actor in the hand.
    ASSERT_TRUE(playUntil([&] { return reachable(QStringLiteral("Пас")); }));
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the player's turn";
    ASSERT_TRUE(press(QStringLiteral("Рейз")));
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the raise panel";

    ASSERT_TRUE(press(QStringLiteral("Пауза")));
    ASSERT_TRUE(table->paused());
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "paused";
    ASSERT_TRUE(press(QStringLiteral("Продолжить")));

    // The button is named after what it will do, so the state is read first: raised cards offer
    // lowering, lowered cards offer raising. The same value then shows that the press changed
    // something.
    const bool peeking = table->peeking();
    QAccessibleInterface* cards =
        shownStartingWith(peeking ? QStringLiteral("Опустить карты") : QStringLiteral("Поднять карты"));
    ASSERT_TRUE(doAccessibleAction(cards, QAccessibleActionInterface::pressAction()));
    EXPECT_NE(table->peeking(), peeking) << "the player's cards are raised or lowered";
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the other cards";

    ASSERT_TRUE(press(QStringLiteral("Пас")));
    QQuickItem* feltResult = scene.rootItem()->findChild<QQuickItem*>(QStringLiteral("feltResult"));
    ASSERT_NE(feltResult, nullptr);
    // Waiting for full opacity keeps the tree from being judged halfway through a fade.
    ASSERT_TRUE(playUntil([&] { return feltResult->isVisible() && feltResult->opacity() == 1; }));
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the hand's result on the felt";
    table->setShowResultDetails(true);
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the hand's result in full";
    table->setShowResultDetails(false);
    table->setShowMatchResult(true);
    ASSERT_TRUE(reachable(QStringLiteral("Итоги партии")));
    EXPECT_EQ(accessibleTreeFaults(scene.rootItem()), "") << "the match summary";
}

} // namespace
