/*
 * Checks the legend of chip values in two stages: the row data of chipLegendRows() against fixed
 * titles, values and colours, then the drawn PokerChipLegend against that same row data. The
 * second stage takes its expected colours from the rows, so it shows that picture and data agree,
 * while the first pins the data itself.
 */
#include "club_scene.h"
#include "poker_chip_legend.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(PokerChipLegend, RowsFromIvoryToGoldWithTheirValues) {
    const auto rows = chipLegendRows();
    struct Expected {
        const char* title;
        const char* value;
        QColor color;
    };
    const Expected expected[] = {
        {"Белая", "1", QColor::fromRgbF(0.85f, 0.80f, 0.68f)},
        {"Красная", "5", QColor::fromRgbF(0.62f, 0.10f, 0.15f)},
        {"Зелёная", "25", QColor::fromRgbF(0.08f, 0.43f, 0.29f)},
        {"Чёрная", "100", QColor::fromRgbF(0.09f, 0.11f, 0.16f)},
        {"Золотая", "500", QColor::fromRgbF(0.88f, 0.53f, 0.16f)},
    };
    // A fatal check, because the loop below indexes expected by the size of rows.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].title, QString::fromUtf8(expected[index].title));
        EXPECT_EQ(rows[index].value, expected[index].value);
        EXPECT_EQ(rows[index].color, expected[index].color);
    }
}

TEST(PokerChipLegend, DrawsEveryChip) {
    ClubScene scene({260, 220}, R"(Rectangle { color: ClubPalette.clubInk
        PokerChipLegend { x: 10; y: 10; width: 240 } })");
    ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
    const QImage image = scene.grabAndKeep("chip-legend");
    ASSERT_FALSE(image.isNull());
    const auto chips = scene.findAll("chip");
    ASSERT_EQ(chips.size(), 5u);
    const auto rows = chipLegendRows();
    for (std::size_t index = 0; index < chips.size(); ++index) {
        // The point is given in the chip's own coordinates, so the sample follows the chip
        // wherever the legend lays it out.
        const QPoint centre = chips[index]->mapToScene(QPointF(10.5, 10.5)).toPoint();
        const QColor drawn = image.pixelColor(centre);
        EXPECT_LT(std::abs(drawn.red() - rows[index].color.red()), 6) << index;
        EXPECT_LT(std::abs(drawn.green() - rows[index].color.green()), 6) << index;
    }
}
