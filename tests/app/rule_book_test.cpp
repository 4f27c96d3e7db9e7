/*
 * Checks the rule book's closing, title, example hands and layout by loading it into a scene and
 * reading the properties of its items. The example hands are tested in two independent ways: once
 * by ranking the cards and comparing the result with the caption, and once against a written list
 * of captions and cards. The helpers above the tests open the book, press its close button and
 * turn a drawn card face back into a PokerCard that can be ranked. The cases that look at the
 * examples show the scene first.
 */
#include "poker_card.h"
#include "poker_rank.h"
#include "qml_scene.h"
#include "quick_items.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The body is QML placed inside the RuleBook element, so a test can add properties and handlers;
// left out, it gives the plain book. The scene is returned without being shown.
std::unique_ptr<QmlScene> openBook(QSize size, const QByteArray& body = {}) {
    auto scene = std::make_unique<QmlScene>(size);
    const QByteArray qml = "import QtQuick\nimport Korvane.App\nRuleBook {\n" + body + "\n}\n";
    const bool loaded = scene->loadData(qml, QUrl(QStringLiteral("qrc:/korvane-scene/Book.qml")));
    EXPECT_TRUE(loaded) << scene->errors().toStdString();
    return scene;
}

void pressClose(QmlScene& scene) {
    // ASSERT_NE needs a function that returns void, and it leaves only this helper: the calling
    // test goes on, with the failure recorded.
    QQuickItem* button = itemNamed(scene.rootItem(), QStringLiteral("closeButton"));
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, "clicked");
}

bool isCardFace(QQuickItem* item) {
    // The class name of a type written in QML carries a generated suffix, so only its beginning
    // can be compared.
    return QString::fromUtf8(item->metaObject()->className()).startsWith(QLatin1String("CardFace"));
}

PokerCard shownCard(QQuickItem* face) {
    const QVariantMap card = face->property("card").toMap();
    // The suit travels as text. An unknown one is reported as a failure, and clubs merely fills
    // the place so that a card can be returned.
    const auto suit = fromRawValue<PokerSuit>(card.value(QStringLiteral("suit")).toString().toStdString());
    EXPECT_TRUE(suit.has_value());
    return PokerCard{card.value(QStringLiteral("rank")).toLongLong(), suit.value_or(PokerSuit::clubs)};
}

// The caption the category deserves: a straight flush to the ace is the royal flush.
QString captionOf(const PokerRank& rank) {
    // The category is tested first, so the kicker is read for a straight flush alone. With 14 on
    // top the caption is the royal flush; the one to the nine takes the category's own title.
    if (rank.category == PokerRank::Category::straightFlush && *rank.kickers.begin() == 14) {
        return QStringLiteral("Роял-флеш");
    }
    return QString::fromUtf8(title(rank.category));
}

} // namespace

TEST(RuleBook, ClosingCallsOnlyOnCloseWhenGivenAndOtherwiseDismisses) {
    const auto owned = openBook({800, 600}, "property int closes: 0\nonClose: closes += 1");
    // The spy has to exist before the press, or it would miss the signal. The text form finds the
    // signal at run time, without a C++ type for the book.
    QSignalSpy ownedDismissed(owned->root(), SIGNAL(dismissed()));
    pressClose(*owned);
    EXPECT_EQ(owned->root()->property("closes").toInt(), 1);
    EXPECT_EQ(ownedDismissed.count(), 0);
    // With onClose given the book stays visible: hiding it is left to whoever gave the handler.
    EXPECT_TRUE(owned->rootItem()->isVisible());

    const auto alone = openBook({800, 600});
    QSignalSpy dismissed(alone->root(), SIGNAL(dismissed()));
    pressClose(*alone);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(alone->rootItem()->isVisible());
}

TEST(RuleBook, TheTitleIsTheRulesOfHoldem) {
    const auto scene = openBook({800, 600});
    QQuickItem* title = itemNamed(scene->rootItem(), QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "Правила холдема");
}

// Every example shows five distinct cards that make exactly the hand its caption names, strongest first.
TEST(RuleBook, EachExampleHandIsWhatItsCaptionSays) {
    const auto scene = openBook({1488, 990});
    ASSERT_TRUE(scene->show());
    const auto examples = itemsWhere(scene->rootItem(), [](QQuickItem* item) {
        return item->objectName() == QLatin1String("exampleCard");
    });
    ASSERT_EQ(examples.size(), 10u);
    // Empty for the first example, which has no stronger hand before it to be compared with.
    std::optional<PokerRank> previous;
    for (QQuickItem* example : examples) {
        const auto faces = itemsWhere(example, isCardFace);
        ASSERT_EQ(faces.size(), 5u);
        std::vector<PokerCard> cards;
        for (QQuickItem* face : faces) {
            EXPECT_DOUBLE_EQ(face->width(), 40);
            EXPECT_FALSE(face->property("emphasized").toBool());
            cards.push_back(shownCard(face));
        }
        // The rank is worked out from the cards on the faces, not from the caption, so a wrong
        // card or a wrong caption makes the two differ.
        const auto best = PokerRank::best(cards);
        ASSERT_TRUE(best.has_value()) << "five distinct cards";
        const PokerRank rank = best->first;
        const auto captions = itemsWhere(
            example, [](QQuickItem* item) { return item->objectName() == QLatin1String("exampleTitle"); });
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions.front()->property("text").toString(), captionOf(rank));
        if (previous) {
            // Strictly less, so two examples of equal rank would fail too. The straight flush to
            // the nine, for one, must rank below the royal flush shown before it.
            EXPECT_LT(rank, *previous) << captionOf(rank).toStdString();
        }
        previous = rank;
    }
}

// The examples as the rule book is written: caption and the five cards in the order shown.
TEST(RuleBook, TheExamplesAreTheTenOfTheRuleBookInItsOrder) {
    const std::pair<const char*, const char*> written[] = {
        {"Роял-флеш", "A♠ K♠ Q♠ J♠ 10♠"},    {"Стрит-флеш", "9♥ 8♥ 7♥ 6♥ 5♥"}, {"Каре", "Q♠ Q♥ Q♣ Q♦ 5♠"},
        {"Фулл-хаус", "J♠ J♥ J♦ 7♠ 7♥"},     {"Флеш", "A♦ J♦ 8♦ 6♦ 3♦"},       {"Стрит", "10♣ 9♠ 8♥ 7♦ 6♣"},
        {"Тройка", "8♣ 8♥ 8♠ K♦ 4♣"},        {"Две пары", "K♠ K♥ 5♦ 5♣ 9♥"},   {"Пара", "10♠ 10♥ K♣ 8♥ 4♦"},
        {"Старшая карта", "A♣ Q♥ 9♦ 6♠ 3♣"},
    };
    const auto scene = openBook({1488, 990});
    ASSERT_TRUE(scene->show());
    const auto examples = itemsWhere(scene->rootItem(), [](QQuickItem* item) {
        return item->objectName() == QLatin1String("exampleCard");
    });
    // Stops here on a different count, because the loop uses one index for both lists.
    ASSERT_EQ(examples.size(), std::size(written));
    for (std::size_t index = 0; index < examples.size(); ++index) {
        QStringList shown;
        for (QQuickItem* face : itemsWhere(examples[index], isCardFace)) {
            // Takes the texts the face displays, such as "10" and "♠", while the ranking test
            // reads the card behind them. Faces come in the order of the item tree, so a changed
            // card order fails as well.
            shown.append(face->property("rankText").toString() + face->property("glyph").toString());
        }
        const auto captions = itemsWhere(examples[index], [](QQuickItem* item) {
            return item->objectName() == QLatin1String("exampleTitle");
        });
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions.front()->property("text").toString(), QString::fromUtf8(written[index].first));
        EXPECT_EQ(shown.join(QLatin1Char(' ')), QString::fromUtf8(written[index].second))
            << written[index].first;
    }
}

TEST(RuleBook, ExampleColumnsFollowTheWidthThreeTwoOrOne) {
    for (const auto& [size, columns] :
         {std::pair{QSize(1488, 990), 3}, std::pair{QSize(800, 600), 2}, std::pair{QSize(640, 480), 1}}) {
        const auto scene = openBook(size);
        ASSERT_TRUE(scene->show());
        QQuickItem* grid = itemNamed(scene->rootItem(), QStringLiteral("categoryGrid"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->property("columns").toInt(), columns);
        const auto examples = itemsWhere(scene->rootItem(), [](QQuickItem* item) {
            return item->objectName() == QLatin1String("exampleCard");
        });
        ASSERT_EQ(examples.size(), 10u);
        // Cards in one grid row line up: a one-line detail still takes 36 points.
        if (columns == 3) {
            // With three columns the examples 0, 1 and 2 share the first grid row, so they must
            // agree in height and in top edge.
            EXPECT_DOUBLE_EQ(examples[0]->height(), examples[1]->height());
            EXPECT_DOUBLE_EQ(examples[0]->y(), examples[2]->y());
        }
        QQuickItem* legend = itemNamed(scene->rootItem(), QStringLiteral("chipLegend"));
        ASSERT_NE(legend, nullptr);
        EXPECT_LE(legend->width(), 360);
        // The middle size keeps no frame. The jump stands after the checks, so the column count
        // and the legend's width are still tested there.
        if (columns == 2) {
            continue;
        }
        const QImage frame = scene->grab();
        ASSERT_FALSE(frame.isNull());
        keepFrame(frame, QStringLiteral("rule-book-") + QString::number(size.width()) + QLatin1Char('x') +
                             QString::number(size.height()));
    }
}
