/*
 * Loads the history view inside its panel and checks which state is visible, how rows and names
 * are drawn, and how a row leads to its standings and back. Each case fills the fixture's history
 * if it needs results, opens a scene on it, shows the scene and then looks items up by object
 * name. The layout cases repeat this in a large and a small window and keep a frame of each for a
 * person to look at. The last case goes through the accessibility tree instead of the items'
 * signals.
 */
#include "accessible_tree.h"
#include "poker_tournament_history_model.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "tournament_history_fixture.h"

#include <QAccessible>
#include <QQuickItem>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The history view as the lobby shows it: inside the full-window panel "Турнирная таблица".
const QByteArray standingsPanel = R"(
import QtQuick
import Korvane.App
import Korvane.Club
PokerFullscreenPanel {
    id: panel
    property QtObject history: null
    title: "Турнирная таблица"
    PokerTournamentHistoryView {
        objectName: "historyView"
        anchors.fill: parent
        history: panel.history
    }
}
)";

class PokerTournamentHistoryViewTest : public ::testing::Test, public TournamentHistoryFixture {
protected:
    // Builds the scene but does not show it; callers do that before they look at visibility. The
    // scene gets a plain pointer to the fixture's history, so it must not outlive the test. A
    // failed load is recorded as a failure and the scene is returned all the same.
    std::unique_ptr<QmlScene> open(QSize size) {
        auto scene = std::make_unique<QmlScene>(size);
        const bool loaded =
            scene->loadData(standingsPanel, QUrl(QStringLiteral("qrc:/korvane-scene/HistoryPanel.qml")),
                            {{QStringLiteral("history"), QVariant::fromValue<QObject*>(history.get())}});
        EXPECT_TRUE(loaded) << scene->errors().toStdString();
        return scene;
    }

    static bool shown(QmlScene& scene, const char* name) {
        // A missing item counts as not shown, so a mistyped name would pass an EXPECT_FALSE. The
        // three state names are therefore each expected to be shown somewhere in this file as
        // well.
        QQuickItem* item = itemNamed(scene.rootItem(), QString::fromUtf8(name));
        return item != nullptr && item->isVisible();
    }

    // Searches the whole subtree, starting with the item itself, and finds hidden items too; null
    // when nothing has that name.
    static QQuickItem* child(QQuickItem* item, const char* name) {
        return itemNamed(item, QString::fromUtf8(name));
    }

    // Keeps the frames of the two window sizes in separate files: a width of 1488 gives "large",
    // 640 gives "small".
    static const char* sizeName(QSize size) { return size.width() > 1000 ? "large" : "small"; }
};

} // namespace

TEST_F(PokerTournamentHistoryViewTest, AnEmptyHistoryShowsOnlyTheUnavailableNote) {
    for (const QSize size : {QSize(1488, 990), QSize(640, 480)}) {
        const auto scene = open(size);
        ASSERT_TRUE(scene->show());
        EXPECT_TRUE(shown(*scene, "emptyState"));
        EXPECT_FALSE(shown(*scene, "overview"));
        EXPECT_FALSE(shown(*scene, "standingsState"));
        const QImage frame = scene->grab();
        ASSERT_FALSE(frame.isNull());
        keepFrame(frame, QStringLiteral("history-empty-") + sizeName(size));
    }
}

TEST_F(PokerTournamentHistoryViewTest, TheOverviewListsTournamentsBesideTheRating) {
    recordThree();
    for (const QSize size : {QSize(1488, 990), QSize(640, 480)}) {
        const auto scene = open(size);
        ASSERT_TRUE(scene->show());
        EXPECT_TRUE(shown(*scene, "overview"));
        EXPECT_FALSE(shown(*scene, "emptyState"));

        QQuickItem* view = child(scene->rootItem(), "historyView");
        QQuickItem* tournaments = child(scene->rootItem(), "tournamentsSection");
        ASSERT_NE(tournaments, nullptr);
        // The expected width is worked out from the view's own width rather than the window's, so
        // the check holds whatever room the panel takes.
        EXPECT_DOUBLE_EQ(tournaments->width(),
                         PokerTournamentHistoryModel::tournamentsColumnWidth(view->width()));

        // With a table number a row has three lines, the table in between; without, two.
        QQuickItem* atTable = child(scene->rootItem(), "tournament-3F2504E0-4F89-41D3-9A0C-0305E82C3301");
        QQuickItem* plain = child(scene->rootItem(), "tournament-6B29FC40-CA47-1067-B31D-00DD010662DA");
        ASSERT_NE(atTable, nullptr);
        ASSERT_NE(plain, nullptr);
        EXPECT_TRUE(child(atTable, "table")->isVisible());
        // The row without a table number still has the item, only hidden, and has to be lower for
        // it.
        EXPECT_FALSE(child(plain, "table")->isVisible());
        EXPECT_GT(atTable->height(), plain->height());

        // A stored name is drawn as it stands, never as markup.
        QQuickItem* winner = child(plain, "winner");
        EXPECT_EQ(winner->property("text").toString(), "<b>Аня</b>");
        // A QML Text left at its default format would detect the tags and draw the name in bold.
        EXPECT_EQ(winner->property("textFormat").toInt(), Qt::PlainText);
        // Only items with a textFormat are wanted, as other kinds could share the object name.
        // Five is the number of rating lines that recordThree() leads to.
        const auto names = itemsWhere(scene->rootItem(), [](QQuickItem* item) {
            return item->objectName() == QLatin1String("name") && item->property("textFormat").isValid();
        });
        ASSERT_EQ(names.size(), 5u);
        for (QQuickItem* name : names) {
            EXPECT_EQ(name->property("textFormat").toInt(), Qt::PlainText);
        }

        const QImage frame = scene->grab();
        ASSERT_FALSE(frame.isNull());
        keepFrame(frame, QStringLiteral("history-overview-") + sizeName(size));
    }
}

TEST_F(PokerTournamentHistoryViewTest, ARowOpensItsStandingsUntilBackToTheRating) {
    recordThree();
    for (const QSize size : {QSize(1488, 990), QSize(640, 480)}) {
        const auto scene = open(size);
        ASSERT_TRUE(scene->show());
        QQuickItem* row = child(scene->rootItem(), "tournament-3F2504E0-4F89-41D3-9A0C-0305E82C3301");
        ASSERT_NE(row, nullptr);
        // Emits the signal by name, so the case does not depend on where the row lies in either
        // window size.
        QMetaObject::invokeMethod(row, "clicked");
        EXPECT_TRUE(shown(*scene, "standingsState"));
        EXPECT_FALSE(shown(*scene, "overview"));
        // The standings of that result: the computer winner under the character's name.
        QQuickItem* winnerName = child(scene->rootItem(), "winnerName");
        ASSERT_NE(winnerName, nullptr);
        EXPECT_EQ(winnerName->property("text").toString(), "Мира");
        const QImage frame = scene->grab();
        ASSERT_FALSE(frame.isNull());
        keepFrame(frame, QStringLiteral("history-standings-") + sizeName(size));

        QMetaObject::invokeMethod(child(scene->rootItem(), "backToRatings"), "clicked");
        EXPECT_TRUE(shown(*scene, "overview"));
        EXPECT_FALSE(shown(*scene, "standingsState"));
    }
}

TEST_F(PokerTournamentHistoryViewTest, AScreenReaderReadsTheOverviewAndOpensAResultsStandings) {
    recordThree();
    QAccessible::setActive(true);
    // Accessibility is a setting of the whole process, so it is switched off even when an
    // assertion leaves the test early. The guard is declared before the scene and therefore runs
    // after the scene is gone.
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    const auto scene = open(QSize(1488, 990));
    ASSERT_TRUE(scene->show());
    EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "the overview";

    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(
        child(scene->rootItem(), "tournament-3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
    ASSERT_TRUE(doAccessibleAction(row, QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(shown(*scene, "standingsState"));
    // The standings bring other nodes into the tree, so it is checked again after the press.
    EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "the standings";
}
