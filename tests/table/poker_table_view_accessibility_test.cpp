#include "accessible_tree.h"
#include "qml_scene.h"
#include "table_view_fixture.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_TablePlugin)

namespace {

// The table screen on a live accessibility tree, walked as a screen reader walks it.
class PokerTableViewAccessibility : public TableViewTest {
protected:
    PokerTableViewAccessibility() { QAccessible::setActive(true); }
    ~PokerTableViewAccessibility() override { QAccessible::setActive(false); }

    bool reachable(const QString& name) const {
        return findAccessibleNamed(QAccessible::queryAccessibleInterface(scene.window()), name) != nullptr;
    }

    QmlScene scene{QSize{1488, 990}};
};

TEST_F(PokerTableViewAccessibility, AnOpenOverlayIsAllThatAScreenReaderReaches) {
    const auto table = makeTable(PlayMode::beginner, "georgiy", "Игрок");
    table->show();
    ASSERT_TRUE(scene.loadComponent("Korvane.Table", "PokerTableView",
                                    {{"table", QVariant::fromValue(table.get())}, {"reduceMotion", true}}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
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
    for (const auto& item : overlays) {
        SCOPED_TRACE(item.overlay);
        item.show(true);
        EXPECT_TRUE(reachable(QStringLiteral("Закрыть")));
        for (const QString& name : feltNames) {
            EXPECT_FALSE(reachable(name)) << name.toStdString();
        }
        item.show(false);
        for (const QString& name : feltNames) {
            EXPECT_TRUE(reachable(name)) << name.toStdString();
        }
    }
}

} // namespace
