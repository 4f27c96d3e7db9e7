/*
 * Checks the ten card back bitmaps by sampling pixels, and the bare patterns by drawing them on a
 * larger black canvas. Finished images come from the shared map in PokerCardBackImages::images(),
 * while patternOnly calls drawPattern itself to show strokes that the card's clip would hide.
 * Drawing coordinates have y running upwards and image rows run downwards, so sample and
 * patternOnly each convert between the two. Limits of 1 on a channel mean plain ground; larger
 * ones leave room for antialiasing.
 */
#include "poker_card_back_images.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Largest difference of one channel between a pixel and a colour.
int distance(QColor pixel, QColor expected) {
    return std::max({std::abs(pixel.red() - expected.red()), std::abs(pixel.green() - expected.green()),
                     std::abs(pixel.blue() - expected.blue())});
}

// A pixel at drawing coordinates (y up) of a 160 x 224 back.
QColor sample(const QImage& image, int x, int upwardY) {
    // Drawing row 0 is the bottom image row, 223, and drawing row 3 is image row 220.
    return image.pixelColor(x, PokerCardBackImages::height - 1 - upwardY);
}

// The pattern alone, unclipped, on black, with a margin of 100 around the card's area.
QImage patternOnly(PokerCardBackStyle style) {
    QImage image(360, 424, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Flips y and shifts the origin: drawing point (0, 0) lands at (100, 324) and the card's top
    // edge, y 224, at image row 100. The card therefore fills columns and rows from 100 up to 260
    // and 324.
    painter.setTransform(QTransform(1, 0, 0, -1, 100, 324));
    painter.setPen(QPen(Qt::white, 0.8));
    PokerCardBackImages::drawPattern(painter, style);
    return image;
}

// Separate strokes met walking out from the card's centre between two rays, past where the rays merge.
int ringsCrossed(PokerCardBackStyle style, int rays) {
    const QImage image = patternOnly(style);
    // Rays lie 2 pi / rays apart, so half of that runs midway between the one at angle 0 and the
    // next. For 54 rays this is 3.33 degrees.
    const double angle = std::numbers::pi / rays;
    int crossings = 0;
    bool inside = false;
    // Steps of a quarter pixel do not jump over a thin stroke. The walk ends 125 from the centre
    // at (180, 212), beyond the card's half width of 80 but still within the canvas.
    for (double radius = 28; radius <= 125; radius += 0.25) {
        const int x = static_cast<int>(std::lround(180 + radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(212 - radius * std::sin(angle)));
        const bool lit = qGray(image.pixel(x, y)) > 40;
        // Counts only the change from dark to lit, so a stroke sampled several times in a row is
        // one crossing.
        if (lit && !inside) {
            ++crossings;
        }
        inside = lit;
    }
    return crossings;
}

} // namespace

TEST(PokerCardBackImages, TenOpaqueBitmapsOfTheCardSize) {
    const auto& images = PokerCardBackImages::images();
    ASSERT_EQ(images.size(), 10u);
    for (PokerCardBackStyle style : allPokerCardBackStyles) {
        const QImage& image = images.at(style);
        EXPECT_EQ(image.size(), QSize(160, 224));
        EXPECT_FALSE(image.hasAlphaChannel());
        // Four bytes a pixel: 160 * 224 * 4 = 143,360.
        EXPECT_EQ(image.sizeInBytes(), 143'360);
    }
    // A second call must return the same map, not paint the backs again; the references taken
    // above rely on it staying alive.
    EXPECT_EQ(&PokerCardBackImages::images(), &images);
}

TEST(PokerCardBackImages, GroundAtTheCornersAndInsideTheMedallion) {
    for (PokerCardBackStyle style : allPokerCardBackStyles) {
        const QImage& image = PokerCardBackImages::images().at(style);
        const QColor ground = colorFromRGB(groundRGB(style));
        for (const QPoint& corner : {QPoint(3, 3), QPoint(156, 3), QPoint(3, 220), QPoint(156, 220)}) {
            EXPECT_LE(distance(sample(image, corner.x(), corner.y()), ground), 1) << rawValue(style);
        }
        // A circle of radius 23 about the centre: inside the inner ring, outside the emblem's ink.
        for (int step = 0; step < 16; ++step) {
            // Sixteen steps of 22.5 degrees go once round the centre at (80, 112).
            const double angle = step * std::numbers::pi / 8;
            const int x = static_cast<int>(std::lround(80 + 23 * std::cos(angle)));
            const int y = static_cast<int>(std::lround(112 + 23 * std::sin(angle)));
            EXPECT_LE(distance(sample(image, x, y), ground), 1) << rawValue(style) << " at " << x << "," << y;
        }
        // The emblem is drawn in the accent colour at the centre.
        const QColor accent = colorFromRGB(accentRGB(style));
        // Looks at the 21 x 21 pixels around the centre. The limit of 8 takes in solid accent ink
        // and leaves out most blended edge pixels, so more than 20 hits need a real glyph.
        int inked = 0;
        for (int x = 70; x <= 90; ++x) {
            for (int y = 102; y <= 122; ++y) {
                inked += distance(sample(image, x, y), accent) <= 8 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 20) << rawValue(style);
    }
}

TEST(PokerCardBackImages, PatternStaysInsideItsClipAndFillsIt) {
    for (PokerCardBackStyle style : allPokerCardBackStyles) {
        const QImage& image = PokerCardBackImages::images().at(style);
        const QColor ground = colorFromRGB(groundRGB(style));
        // Between the inner frame (x, y = 10) and the clip (13): columns and rows 11 and 12, away from the
        // corner lozenges.
        for (int along = 40; along < 180; ++along) {
            // 147 and 148 mirror 12 and 11 across the 160 columns, as 159 - 12 = 147. In the same
            // way 211 and 212 mirror the rows below, counted from 223.
            for (int band : {11, 12, 147, 148}) {
                EXPECT_LE(distance(sample(image, band, along), ground), 1)
                    << rawValue(style) << " x " << band;
            }
        }
        for (int along = 40; along < 120; ++along) {
            for (int band : {11, 12, 211, 212}) {
                EXPECT_LE(distance(sample(image, along, band), ground), 1)
                    << rawValue(style) << " y " << band;
            }
        }
        // Samples the part of the clip below the medallion, 132 x 58 = 7,656 pixels. A difference
        // above 6 counts as pattern, well clear of the 1 allowed for ground.
        int patterned = 0;
        for (int x = 14; x < 146; ++x) {
            for (int y = 14; y < 72; ++y) {
                patterned += distance(sample(image, x, y), ground) > 6 ? 1 : 0;
            }
        }
        EXPECT_GT(patterned, 300) << rawValue(style);
    }
}

TEST(PokerCardBackImages, IvoryDrawsDarkLinesOnLightGround) {
    const QImage& image = PokerCardBackImages::images().at(PokerCardBackStyle::ivory);
    const QColor ground = sample(image, 3, 3);
    const QColor frame = sample(image, 6, 100);
    EXPECT_GT(ground.lightnessF(), 0.8);
    // The sign matters: a frame lighter than the ground would fail however strong its contrast.
    EXPECT_LT(frame.lightnessF(), ground.lightnessF() - 0.3);
}

TEST(PokerCardBackImages, OceanWavesRunUpwardsNineApart) {
    const QImage& image = PokerCardBackImages::images().at(PokerCardBackStyle::ocean);
    const QColor ground = colorFromRGB(groundRGB(PokerCardBackStyle::ocean));
    // Columns clear of the corner lozenges and the medallion.
    for (int x : {16, 40, 120, 143}) {
        for (int row = 16; row < 208; ++row) {
            // Pixels are compared at their centres, hence the half added here to the row and below
            // to x.
            const double centre = row + 0.5;
            double nearest = 1e9;
            // The phase moves by 0.6 a wave, so the vertical gap between neighbours varies from
            // about 6.3 to 11.7 around 9. The nearest line is therefore searched for among all
            // waves instead of being computed from the row.
            for (int wave = 0; wave <= 24; ++wave) {
                const double y = 9.0 * wave + 4.5 * std::sin((x + 0.5) / 9.0 + 0.6 * wave);
                nearest = std::min(nearest, std::abs(y - centre));
            }
            const int difference = distance(sample(image, x, row), ground);
            // Beyond 2.5 from any line the ground must be untouched, and within 0.2 a line must
            // show. Distances between the two are left unchecked, since antialiasing blends them.
            if (nearest > 2.5) {
                EXPECT_LE(difference, 1) << "x " << x << " row " << row;
            } else if (nearest < 0.2) {
                EXPECT_GT(difference, 10) << "x " << x << " row " << row;
            }
        }
    }
}

TEST(PokerCardBackImages, OceanReachesTheRightEdgeOnEveryRow) {
    const QImage image = patternOnly(PokerCardBackStyle::ocean);
    for (int wave = 0; wave <= 24; ++wave) {
        const double y = 9.0 * wave + 4.5 * std::sin(160 / 9.0 + 0.6 * wave);
        // Inverts patternOnly's transform and takes off half a pixel to reach a row index. Wave 0
        // ends at y = -3.95, below the card, which gives row 327; the canvas margin still shows
        // it.
        const int pixelRow = static_cast<int>(std::lround(324 - y - 0.5));
        int lit = 0;
        // The line slopes and its row was rounded, so the brightest of five rows counts. Column
        // 259 is the card's last, while 262 is already outside and has to stay black.
        for (int row = pixelRow - 2; row <= pixelRow + 2; ++row) {
            lit = std::max(lit, qGray(image.pixel(259, row)));
        }
        EXPECT_GT(lit, 40) << wave;
        EXPECT_LT(qGray(image.pixel(262, pixelRow)), 10) << wave;
    }
}

TEST(PokerCardBackImages, RingsPerRaysAndRingsStyle) {
    // The expected numbers are strokes met between radius 28 and 125, so changing the walk in
    // ringsCrossed changes them too.
    EXPECT_EQ(ringsCrossed(PokerCardBackStyle::burgundy, 54), 6);
    EXPECT_EQ(ringsCrossed(PokerCardBackStyle::charcoal, 24), 6);
    EXPECT_EQ(ringsCrossed(PokerCardBackStyle::violet, 38), 5);
}

TEST(PokerCardBackImages, InvalidEmblemDrawsNothing) {
    QImage image(160, 224, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // 0xD800 is a lone surrogate and 0x110000 is one past the last Unicode code point, so neither
    // names a character.
    PokerCardBackImages::drawEmblem(painter, 0xD800, Qt::white);
    PokerCardBackImages::drawEmblem(painter, 0x110000, Qt::white);
    painter.end();
    QImage black(160, 224, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(image, black);
}

// A sheet of all ten backs for a person to look at, kept with the test output.
TEST(PokerCardBackImages, SheetOfAllBacks) {
    QImage sheet(5 * 170 + 10, 2 * 234 + 10, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    int index = 0;
    for (PokerCardBackStyle style : allPokerCardBackStyles) {
        // Five backs a row, each cell 10 pixels larger than the card. Index 7 goes to column 2,
        // row 1, at (350, 244).
        painter.drawImage(QPoint(10 + (index % 5) * 170, 10 + (index / 5) * 234),
                          PokerCardBackImages::images().at(style));
        ++index;
    }
    painter.end();
    const QString folder = QDir::current().absoluteFilePath("artifacts");
    // QImage::save does not create folders, so the folder has to exist first.
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(folder + "/card-backs.png"));
}
