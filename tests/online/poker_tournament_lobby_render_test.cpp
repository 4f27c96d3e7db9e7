/*
 * Shows the tournament lobby inside its panel and checks how clicks and typing in it act on the
 * game center, and how the game center's state comes back as rows, texts and enabled buttons.
 * drawLobby installs the fixture's game center as the shared one and then loads a small QML
 * document around the lobby. One test runs with a matchmaker that offers no online play, the other
 * with the fixture's matchmaker, whose queries the test answers by hand. Any change of game center
 * has to come before drawLobby.
 */
#include "club_text.h"
#include "game_center_fixture.h"
#include "qml_scene.h"
#include "table_lobby_rules.h"
#include "unavailable_matchmaker.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_OnlinePlugin)

namespace {

// The lobby in its overlay panel, as the app shows it, over the facade the app installs; grabbed to
// artifacts/online/.
class PokerTournamentLobbyRender : public GameCenterTest {
protected:
    std::unique_ptr<QmlScene> drawLobby(int kind) {
        // Installed before the QML is loaded, so that the lobby finds this game center from its
        // first binding.
        PokerGameCenter::setShared(&center());
        auto scene = std::make_unique<QmlScene>(QSize{1100, 760});
        // tableKind is a required property of the root, so creation fails unless the value is
        // passed along with the document; the lobby inside then binds its kind to it.
        const QByteArray qml = "import QtQuick\nimport Korvane.Club\nimport Korvane.Online\n"
                               "PokerFullscreenPanel {\n"
                               "    required property int tableKind\n"
                               "    title: \"Столы\"\n"
                               "    PokerTournamentLobby {\n"
                               "        objectName: \"lobby\"\n"
                               "        anchors.fill: parent\n"
                               "        kind: tableKind\n"
                               "    }\n"
                               "}\n";
        const bool loaded =
            scene->loadData(qml, QUrl{QStringLiteral("qrc:/korvane-scene/lobby.qml")}, {{"tableKind", kind}});
        EXPECT_TRUE(loaded) << scene->errors().toStdString();
        return scene;
    }

    // Returns the first match, depth-first. Row parts such as "waiting" repeat in several rows, so
    // the search for them starts at the row and not at the root.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // A missing name fails the test here, with the name in the message. Hidden items are found
    // too, so callers check isVisible() themselves.
    static QQuickItem* item(QmlScene& scene, const QString& name) {
        QQuickItem* found = findItem(scene.rootItem(), name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Draws a frame first, so that layouts changed by the last step are in place.
    static void click(QmlScene& scene, QQuickItem* target) {
        scene.window()->grabWindow();
        const QPointF centre = target->mapToScene(QPointF{target->width() / 2, target->height() / 2});
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Keys go to the window and from there to the item with focus, so the field has to be clicked
    // first. Each char is sent as one key, which suits ASCII text only.
    static void type(QmlScene& scene, const char* text) {
        for (const char* key = text; *key != '\0'; ++key) {
            QTest::keyClick(scene.window(), *key);
        }
    }

    // Returns the picture as well as saving it, so that a test can compare two states of the
    // lobby.
    static QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath(QStringLiteral("artifacts/online"));
        image.save(QStringLiteral("artifacts/online/") + name + QStringLiteral(".png"));
        return image;
    }
};

TEST_F(PokerTournamentLobbyRender, OnThisSystemTheLobbyListsTablesAndTellsWhyOnlinePlayIsMissing) {
    // Replaces the fixture's game center before drawLobby shares it; doing it afterwards would
    // leave the lobby with the old one.
    facade = std::make_unique<PokerGameCenter>(std::make_shared<UnavailableMatchmaker>(),
                                               PokerOnlineMatch::Environment::shared);
    // The expected opponents' names further down are computed from this same avatar.
    center().setAvatar(QStringLiteral("vera"));
    auto scene = drawLobby(0);
    ASSERT_TRUE(scene->root());
    const QImage first = keep(*scene, QStringLiteral("table-lobby-signed-out"));
    ASSERT_FALSE(first.isNull());

    EXPECT_EQ(item(*scene, QStringLiteral("row.101"))->isVisible(), true);
    EXPECT_EQ(item(*scene, QStringLiteral("row.131"))->isVisible(), true);
    EXPECT_FALSE(item(*scene, QStringLiteral("refresh"))->isVisible());
    // A seat at 131 can be taken even though online play is missing.
    EXPECT_TRUE(item(*scene, QStringLiteral("poker.lobby.join.131"))->isEnabled());
    EXPECT_FALSE(item(*scene, QStringLiteral("error"))->isVisible());

    // Signing in cannot succeed with this matchmaker, so the click has to bring up the error line
    // that was hidden until now.
    click(*scene, item(*scene, QStringLiteral("signIn")));
    QQuickItem* error = item(*scene, QStringLiteral("error"));
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->property("text").toString(),
              clubText(QString::fromUtf8(PokerGameCenter::unavailableText)));
    EXPECT_EQ(error->property("textFormat").toInt(), Qt::PlainText);

    // Typing a number that names no table leaves joining off; a real one turns it on.
    QQuickItem* field = item(*scene, QStringLiteral("tableNumber"));
    QQuickItem* join = item(*scene, QStringLiteral("poker.lobby.joinNumber"));
    click(*scene, field);
    type(*scene, "133");
    EXPECT_FALSE(join->isEnabled());
    // Backspace turns 133 into 13 and the next key makes it 130, so the button is checked against
    // an edited number and not only a fresh one.
    QTest::keyClick(scene->window(), Qt::Key_Backspace);
    type(*scene, "0");
    EXPECT_TRUE(join->isEnabled());

    // Joining 130 switches the lists to its bots tables, which name their opponents.
    QSignalSpy botTables{scene->root()->findChild<QObject*>(QStringLiteral("lobby")),
                         SIGNAL(openBotTable(int))};
    click(*scene, join);
    ASSERT_EQ(botTables.count(), 1);
    // The first index picks the emission, the second its argument, here the table number.
    EXPECT_EQ(botTables.at(0).at(0).toInt(), 130);
    QQuickItem* names = findItem(item(*scene, QStringLiteral("row.130")), QStringLiteral("botNames"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->property("text").toString(),
              TableLobbyRules::botNames(QStringLiteral("vera"), table(130)));
    EXPECT_FALSE(item(*scene, QStringLiteral("invite"))->isVisible());
    const QImage bots = keep(*scene, QStringLiteral("table-lobby-bots"));
    // Compared with the picture taken at the start, this proves that the lobby really looks
    // different after the switch.
    EXPECT_NE(bots, first);
}

TEST_F(PokerTournamentLobbyRender, ASearchShowsItsLineAndTurnsTheSeatsOff) {
    auto scene = drawLobby(1);
    ASSERT_TRUE(scene->root());
    ASSERT_TRUE(scene->show());
    // Starts the work that showing the lobby has scheduled; the queries must be under way before
    // they can be completed below.
    scheduler.runDue();
    // The counts the lobby asked for on showing up.
    for (int count : {0, 3, 12, 1}) {
        matchmaker->completeQuery(count);
    }
    click(*scene, item(*scene, QStringLiteral("poker.lobby.join.211")));
    // Checks the game center itself first, so that a click that started no search is not mistaken
    // for a drawing problem.
    ASSERT_EQ(center().searchingTable(), table(211));

    EXPECT_TRUE(item(*scene, QStringLiteral("searchLine"))->isVisible());
    EXPECT_EQ(item(*scene, QStringLiteral("searchText"))->property("text").toString(),
              QStringLiteral("Стол №211 · Ищем игроков"));
    // While table 211 is being searched for, neither another row nor the number field may start a
    // second search.
    EXPECT_FALSE(item(*scene, QStringLiteral("poker.lobby.join.201"))->isEnabled());
    EXPECT_FALSE(item(*scene, QStringLiteral("poker.lobby.joinNumber"))->isEnabled());
    EXPECT_TRUE(item(*scene, QStringLiteral("refresh"))->isVisible());
    QQuickItem* waiting = findItem(item(*scene, QStringLiteral("row.221")), QStringLiteral("waiting"));
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->property("text").toString(), QStringLiteral("Недавние запросы · 12"));
    EXPECT_FALSE(findItem(item(*scene, QStringLiteral("row.201")), QStringLiteral("waiting"))->isVisible());
    keep(*scene, QStringLiteral("table-lobby-searching"));

    // Cancelling has to undo both sides: the game center forgets the table, and the lobby hides
    // its search line and lets seats be taken again.
    click(*scene, item(*scene, QStringLiteral("cancelSearch")));
    EXPECT_FALSE(center().searchingTable());
    EXPECT_FALSE(item(*scene, QStringLiteral("searchLine"))->isVisible());
    EXPECT_TRUE(item(*scene, QStringLiteral("poker.lobby.join.201"))->isEnabled());
}

} // namespace
