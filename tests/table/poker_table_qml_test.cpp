/*
 * Sets up a table from outside, as the lobby does. One test builds PokerTable in QML, calls setUp
 * and show by name and reads the properties back; the other makes the same calls on the C++ class
 * for a tournament. Both first put temporary storage, a temporary data folder and a manual
 * scheduler in place, declared before the table so that they are destroyed after it.
 */
#include "app_storage.h"
#include "application_state.h"
#include "qml_scene.h"
#include "shared_manual_scheduler.h"
#include "table_view.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <memory>

// A statically linked QML plugin needs this reference to be linked in; without it the import of
// Korvane.Table would not resolve.
Q_IMPORT_QML_PLUGIN(Korvane_TablePlugin)

namespace {

TEST(PokerTable, QmlBuildsATableThatTheLobbySetsUpAndShows) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    QQmlEngine engine;
    QmlScene::prepare(engine);
    QQmlComponent component(&engine);
    component.setData("import Korvane.Table\nPokerTable {}\n",
                      QUrl(QStringLiteral("qrc:/poker_table_test.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* table = qobject_cast<TableView*>(object.get());
    ASSERT_TRUE(table);
    EXPECT_FALSE(object->property("isSetUp").toBool());

    // The method is looked up by name and argument types at run time, so a changed signature
    // leaves isSetUp false instead of failing to compile.
    QMetaObject::invokeMethod(object.get(), "setUp", Q_ARG(QString, QStringLiteral("practice")),
                              Q_ARG(QString, QStringLiteral("mira")), Q_ARG(QString, QString()),
                              Q_ARG(int, 120), Q_ARG(bool, false));
    QMetaObject::invokeMethod(object.get(), "show");
    EXPECT_TRUE(object->property("isSetUp").toBool());
    EXPECT_EQ(table->mode(), PlayMode::practice);
    EXPECT_EQ(object->property("mode").toString(), QStringLiteral("Игра с компьютером"));
    EXPECT_EQ(object->property("tableNumber").toInt(), 120);
    EXPECT_EQ(object->property("seatNames").toStringList().front(), QStringLiteral("Мира"));
    const QVariantMap hand = object->property("hand").toMap();
    EXPECT_EQ(hand.value(QStringLiteral("seats")).toList().size(), 5);
    EXPECT_EQ(hand.value(QStringLiteral("bigBlind")).toLongLong(), 40);
    // Nobody has raised yet, so a call costs one big blind, 40.
    EXPECT_EQ(object->property("options").toMap().value(QStringLiteral("callAmount")).toLongLong(), 40);
    EXPECT_EQ(object->property("initialStacks").toList().size(), 5);

    object->setProperty("showRules", true);
    EXPECT_TRUE(object->property("isOverlayShown").toBool());
    // The table writes on a thread of its own; leaving the window waits for it.
    QMetaObject::invokeMethod(object.get(), "hide");
    EXPECT_TRUE(PokerSavedGame::load(PokerSavedGame::fileURL()));
}

TEST(PokerTable, QmlTournamentTableWithoutAHistoryGivenKeepsOneOfItsOwn) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    TableView table;
    table.setUp(QStringLiteral("tournament"), QString(), QString(), 0, false);
    table.show();
    ASSERT_TRUE(table.tournament());
    // With no identity passed to setUp, the first tournament player carries the id of the stored
    // profile.
    const std::string playerID = table.tournament()->players.front().id;
    EXPECT_FALSE(playerID.empty());
    EXPECT_EQ(QString::fromStdString(playerID), AppStorage::shared().profileID());
}

} // namespace
