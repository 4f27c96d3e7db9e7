/*
 * Checks the final standings from the result record to the laid out view. Two functions turn a
 * result into the header and the rows, a model hands these to QML, and the view places the header
 * beside or above the grid. The rule tests compare finished texts under a fixed locale, while the
 * view tests load a scene and measure its items. Where a test owns the model, it detaches it from
 * the view before the model goes out of scope.
 */
#include "club_scene.h"
#include "poker_tournament_standings_model.h"

#include <QLocale>
#include <QQmlContext>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Standing = PokerTournamentResult::Standing;

// The brace lists in the tests read: id, stored name, whether it is a bot, place, stack, chips
// won, chips lost. The order of the list is kept, and with it the question of who counts as the
// first winner.
PokerTournamentResult resultWith(std::vector<Standing> standings, std::int64_t hands = 42) {
    PokerTournamentResult result;
    result.id = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    result.hands = hands;
    result.standings = std::move(standings);
    return result;
}

const std::string player = "7D444840-9DC0-11D1-B245-5FFDCE74FAD2";

// A fixed locale for the grouped figures, put back afterwards.
class RussianLocale : public testing::Test {
protected:
    // The default locale belongs to the whole process, so leaving it changed would alter the
    // number texts of tests that run later in the same executable.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void TearDown() override { QLocale::setDefault(previous); }
    // Filled when the fixture is constructed, which happens before SetUp: a default-constructed
    // QLocale is the default in force at that moment.
    QLocale previous;
};

} // namespace

using PokerTournamentStandingsRules = RussianLocale;

TEST_F(PokerTournamentStandingsRules, HeaderNamesTheFirstWinnerWithStackAndHands) {
    // Two entries share place 1. The header names the one that comes first in the list, while the
    // rows mark both as winners. The first also has a stored name unlike its character's, which
    // shows which of the two is used.
    const auto result = resultWith({{"bot:mira", "Бот", true, 1, 2500, 2000, 0},
                                    {player, "Аня", false, 1, 0, 0, 1500},
                                    {"bot:timur", "Тимур", true, 3, 0, 0, 500}},
                                   1234);
    const auto header = standingsHeader(result, false, PokerOnlineTableKind::tournament);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->winnerName, QString::fromUtf8("Мира")); // the character's name, not the stored one
    EXPECT_EQ(header->symbol, "trophy.fill");
    EXPECT_EQ(header->title, QString::fromUtf8("Победитель турнира"));
    // The groups of digits are separated by a no-break space, as the Russian locale does it; an
    // ordinary space here would not compare equal.
    EXPECT_EQ(header->statistics, QString::fromUtf8("2\u00a0500 фишек · Сыграно раздач 1\u00a0234"));
    EXPECT_FALSE(header->showsStorageWarning);

    const auto rows = standingsRows(result, QString::fromStdString(player));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isWinner);
    EXPECT_TRUE(rows[1].isWinner); // both place-1 rows are gold
    EXPECT_FALSE(rows[2].isWinner);

    // The same result with another table kind: only the symbol and the title depend on the kind,
    // and the warning on the flag.
    const auto game = standingsHeader(result, true, PokerOnlineTableKind::game);
    EXPECT_EQ(game->symbol, "suit.spade.fill");
    EXPECT_EQ(game->title, QString::fromUtf8("Итоги партии"));
    EXPECT_TRUE(game->showsStorageWarning);
}

TEST_F(PokerTournamentStandingsRules, NoWinnerMeansNoHeaderAndNoWarning) {
    // Places start at 2 here, so there is nobody to name. The storage warning is part of the
    // header and disappears with it, even though the flag is set.
    const auto result = resultWith({{"a", "Аня", false, 2, 0, 0, 10}, {"b", "Боря", false, 3, 0, 0, 10}});
    EXPECT_FALSE(standingsHeader(result, true, PokerOnlineTableKind::tournament));
    EXPECT_FALSE(standingsHeader(resultWith({}), true, PokerOnlineTableKind::game));
    EXPECT_TRUE(standingsRows(resultWith({}), "a").empty());
}

TEST_F(PokerTournamentStandingsRules, SignedAmountsAndThePlayersTag) {
    // Two entries have the same name, so the tag can only be given by id. The third has both won
    // and lost: the two amounts are shown separately, not as 12 - 1234567.
    const auto result = resultWith({{"x", "Дима", false, 1, 3000, 1500, 0},
                                    {player, "Дима", false, 2, 0, 0, 1500},
                                    {"bot:nobody", "Гость", true, 3, 0, 12, 1'234'567}});
    const auto rows = standingsRows(result, QString::fromStdString(player));
    struct Expected {
        const char* place;
        const char* name;
        bool isPlayer;
        const char* won;
        const char* lost;
    };
    // A gain has a plus, a loss the true minus sign U+2212 rather than a hyphen, and zero has no
    // sign at all.
    const Expected expected[] = {
        {"1", "Дима", false, "+1\u00a0500", "0"},
        {"2", "Дима", true, "0", "\u22121\u00a0500"},
        {"3", "Гость", false, "+12", "\u22121\u00a0234\u00a0567"},
    };
    // Stops before the loop, which would otherwise read past the end of the expected table if
    // there were more rows.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].place, QString::fromUtf8(expected[index].place));
        EXPECT_EQ(rows[index].name,
                  QString::fromUtf8(expected[index].name)); // unknown character: stored name
        EXPECT_EQ(rows[index].isPlayer, expected[index].isPlayer) << index;
        EXPECT_EQ(rows[index].won, QString::fromUtf8(expected[index].won));
        EXPECT_EQ(rows[index].lost, QString::fromUtf8(expected[index].lost));
    }
}

TEST(PokerTournamentStandingsView, HeaderBesideTheGridBelow380PointsOfHeight) {
    // One height just under the limit and the limit itself, which already counts as tall enough
    // for the header to go above the grid.
    for (const double height : {379.9, 380.0}) {
        ClubScene scene({900, 700}, R"(Rectangle { color: ClubPalette.clubInk
            property alias standings: standings
            PokerTournamentStandings { id: standings; objectName: "standings"; anchors.fill: parent } })");
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        PokerTournamentStandingsModel model;
        model.setPlayerID(QString::fromStdString(player));
        model.setResult(resultWith({{"bot:sofia", "София", true, 1, 2000, 1500, 0},
                                    {player, "Игрок", false, 2, 0, 0, 500},
                                    {"bot:buran", "Буран", true, 3, 0, 0, 1000}}));
        QQuickItem* standings = scene.find("standings");
        standings->setProperty("model", QVariant::fromValue(&model));
        // Only the root shrinks, not the window of 700; the view follows through its anchors, so
        // its own height decides on the layout.
        scene.root()->setHeight(height);
        ASSERT_TRUE(scene.qml().show());
        QQuickItem* header = scene.find("header");
        QQuickItem* grid = scene.find("gridBox");
        ASSERT_TRUE(header->isVisible());
        // Both corners are mapped into the view's coordinates, since x and y of items with
        // different parents cannot be compared directly.
        const QPointF headerAt = header->mapToItem(standings, QPointF(0, 0));
        const QPointF gridAt = grid->mapToItem(standings, QPointF(0, 0));
        if (height < 380) {
            // One unit of slack for rounding in the layout; beyond that the two must not overlap.
            EXPECT_LT(headerAt.x() + header->width(), gridAt.x() + 1);
        } else {
            EXPECT_LT(headerAt.y() + header->height(), gridAt.y() + 1);
        }
        // Only the local player's row carries the tag.
        int tags = 0;
        for (QQuickItem* item : scene.findAll("playerTag")) {
            // Tags that exist in other rows but are hidden do not count.
            tags += item->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(tags, 1);
        scene.grabAndKeep(height < 380 ? "standings-compact" : "standings-regular");
        // The model is declared after the scene and so is destroyed first; without this the view
        // would be left holding a pointer to a dead object.
        standings->setProperty("model", QVariant());
    }
}

TEST(PokerTournamentStandingsView, BuiltFromTheHistorysResultMap) {
    const auto result =
        resultWith({{"bot:vera", "Вера", true, 1, 1000, 500, 0}, {player, "Я", false, 2, 0, 0, 500}}, 9);
    ClubScene scene({900, 500}, "PokerTournamentStandings { kind: \"game\"; storageError: true }");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    QQuickItem* standings = scene.root();
    standings->setProperty("playerID", QString::fromStdString(player));
    // Here no model is passed in. The view gets the result as a plain value together with the
    // player's id and fills a model of its own, which is read back below.
    standings->setProperty("result", PokerTournamentStandingsModel::valueOf(result));
    auto* model = standings->property("model").value<PokerTournamentStandingsModel*>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->winnerName(), QString::fromUtf8("Вера"));
    EXPECT_EQ(model->headerSymbol(), "suit.spade.fill");
    EXPECT_TRUE(model->showsStorageWarning());
    ASSERT_EQ(model->rows().size(), 2);
    EXPECT_TRUE(model->rows()[1].toMap().value("isPlayer").toBool());
    // Turning the result into a value and back must lose no standing, otherwise a stored result
    // would show differently from a fresh one.
    EXPECT_EQ(
        PokerTournamentStandingsModel::resultOf(PokerTournamentStandingsModel::valueOf(result)).standings,
        result.standings);
    scene.grabAndKeep("standings-game");
}

TEST(PokerTournamentStandingsView, TheWinnersNameShowsWhenAHiddenViewAppears) {
    // The online table builds the view hidden and without width long before its table finishes, and
    // gives it as little as 280 points of height when it shows.
    for (const QSize size : {QSize{640, 280}, QSize{900, 280}, QSize{900, 700}}) {
        // The result may arrive before the view gets its model or after the window is shown, and
        // both orders have to end in the same layout. With three sizes that makes six scenes.
        for (const bool resultFirst : {true, false}) {
            ClubScene scene(size, R"(Rectangle { color: ClubPalette.clubInk
                PokerTournamentStandings { objectName: "standings"; visible: false; width: 0; height: 0 } })");
            ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
            PokerTournamentStandingsModel model;
            model.setPlayerID(QString::fromStdString(player));
            const auto result = resultWith({{"bot:sofia", "София", true, 1, 2000, 1500, 0},
                                            {player, "Игрок", false, 2, 0, 0, 500},
                                            {"bot:buran", "Буран", true, 3, 0, 0, 1000}});
            if (resultFirst) {
                model.setResult(result);
            }
            QQuickItem* standings = scene.find("standings");
            standings->setProperty("model", QVariant::fromValue(&model));
            ASSERT_TRUE(scene.qml().show());
            if (!resultFirst) {
                model.setResult(result);
            }
            // The size comes first and visibility second, so the view appears with its final
            // dimensions after having been laid out at zero width.
            standings->setSize(size);
            standings->setVisible(true);
            const QString label = QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(resultFirst);
            // A drawn frame: the layout has run.
            scene.grabAndKeep(
                QString("standings-shown-%1x%2-%3").arg(size.width()).arg(size.height()).arg(resultFirst));
            for (const char* part : {"headerTitle", "winnerName", "statistics"}) {
                QQuickItem* text = scene.find(part);
                ASSERT_NE(text, nullptr);
                // Mapping the whole rectangle applies any scaling on the way up, so this is the
                // size as drawn and not as declared.
                const QRectF drawn =
                    text->mapRectToItem(standings, QRectF(0, 0, text->width(), text->height()));
                // A long text may be narrowed, but not below about a third of the view: at a width
                // of 640 the limit is 0.34 * 640 = 217.6, or the text's natural width if that is
                // less. A text still stuck at the initial zero width fails here.
                EXPECT_GE(drawn.width(), 0.99 * std::min(text->implicitWidth(), 0.34 * size.width()))
                    << part << " " << label.toStdString();
                EXPECT_GT(drawn.height(), 10) << part << " " << label.toStdString();
                // Half a pixel of slack for rounding; apart from that the text must lie within the
                // view at the left, top and bottom.
                EXPECT_GE(drawn.left(), -0.5) << part << " " << label.toStdString();
                EXPECT_GE(drawn.top(), -0.5) << part << " " << label.toStdString();
                EXPECT_LE(drawn.bottom(), size.height() + 0.5) << part << " " << label.toStdString();
            }
            // As above, the model dies before the scene and has to be detached first.
            standings->setProperty("model", QVariant());
        }
    }
}
