#include "qml_scene.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

QVariantMap rankLine(const QString& name) {
    QVariantList cards;
    for (int rank = 10; rank <= 14; ++rank) {
        cards.append(QVariantMap{{"rank", rank}, {"suit", "spades"}, {"emphasized", false}});
    }
    return {{"text", name + QStringLiteral(" · Пара")}, {"cards", cards}};
}

void collect(QQuickItem* item, std::vector<QQuickItem*>& lines) {
    if (item->objectName() == QLatin1String("rankLine") && item->isVisible()) {
        lines.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, lines);
    }
}

// The panel form lists the winners in an adaptive grid: as many columns of at least five cards plus 15
// points as fit the width with 8 points between them, each column sharing the width, rows 5 points apart
// in a compact card and 12 otherwise.
TEST(PokerHandResultCard, ThePanelsWinnersFillAnAdaptiveGrid) {
    const struct {
        bool compact;
        double width;
        int winners;
        int columns;
        double rowSpacing;
    } cases[] = {
        {true, 470, 3, 2, 5},    // cards 29: cells of at least 160
        {false, 930, 4, 3, 12},  // cards 47: cells of at least 250
        {false, 1200, 5, 3, 12}, // no wider than 930
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "width " << row.width);
        QVariantList lines;
        for (int index = 0; index < row.winners; ++index) {
            lines.append(rankLine(QStringLiteral("Игрок %1").arg(index + 1)));
        }
        const QVariantMap result{
            {"title", "Итог раздачи"}, {"rows", QStringList{}}, {"returned", ""}, {"lines", lines}};
        QmlScene scene(QSize(static_cast<int>(row.width), 900));
        ASSERT_TRUE(scene.loadComponent("Korvane.Table", "PokerHandResultCard",
                                        {{"result", result}, {"detailed", true}, {"compact", row.compact}}))
            << scene.errors().toStdString();
        ASSERT_TRUE(scene.show());
        std::vector<QQuickItem*> items;
        collect(scene.rootItem(), items);
        ASSERT_EQ(items.size(), static_cast<std::size_t>(row.winners));
        const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
        const double gridWidth = std::min(row.width, row.compact ? 470.0 : 930.0);
        const double cell = (gridWidth - 8 * (row.columns - 1)) / row.columns;
        for (int index = 0; index < row.columns; ++index) {
            EXPECT_NEAR(sceneRect(items[static_cast<std::size_t>(index)]).width(), cell, 0.5) << index;
            EXPECT_DOUBLE_EQ(sceneRect(items[static_cast<std::size_t>(index)]).top(),
                             sceneRect(items[0]).top());
        }
        const QRectF first = sceneRect(items[0]);
        const QRectF nextRow = sceneRect(items[static_cast<std::size_t>(row.columns)]);
        EXPECT_NEAR(nextRow.left(), first.left(), 0.5) << "the next row starts in the first column";
        EXPECT_NEAR(nextRow.top() - first.bottom(), row.rowSpacing, 0.5);
        EXPECT_NEAR(sceneRect(items[1]).left() - first.right(), 8, 0.5);
    }
}

// The title's box is as tall as the lines it shows: a title that shrinks onto one line leaves no gap of a
// second line above the pot rows.
TEST(PokerHandResultCard, TheTitleIsAsTallAsItsLines) {
    for (const double width : {560.0, 700.0, 1200.0}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const QVariantMap result{{"title", "Победа · Самир · Старшая карта"},
                                 {"rows", QStringList{"Основной банк 30 · Самир +30"}},
                                 {"returned", ""},
                                 {"lines", QVariantList{rankLine(QStringLiteral("Самир"))}}};
        QmlScene scene(QSize(static_cast<int>(width), 900));
        ASSERT_TRUE(scene.loadComponent("Korvane.Table", "PokerHandResultCard",
                                        {{"result", result}, {"detailed", true}, {"compact", false}}))
            << scene.errors().toStdString();
        ASSERT_TRUE(scene.show());
        QQuickItem* title = nullptr;
        const std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("resultTitle")) {
                title = item;
            }
            for (QQuickItem* child : item->childItems()) {
                find(child);
            }
        };
        find(scene.rootItem());
        ASSERT_NE(title, nullptr);
        EXPECT_LE(title->height(), title->property("contentHeight").toDouble() + 1)
            << "lines " << title->property("lineCount").toInt();
    }
}

} // namespace
