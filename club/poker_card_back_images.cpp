/*
 * Paints the card backs into bitmaps and keeps them in a table built on first use. A back is built
 * up in layers: ground and frames, a translucent pattern clipped to the inner field, a medallion
 * that covers the pattern's middle, the emblem, and four corner lozenges. The helpers draw with
 * whatever pen the painter holds, so the order of pen changes in renderImage matters. Coordinates
 * are y-up except inside drawEmblem.
 */
#include "poker_card_back_images.h"

#include "club_fonts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

QPen accentPen(const QColor& color, double width) {
    QPen pen(color, width);
    // The joins and caps of the bitmap library the backs were designed with.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Only the width changes; colour, cap and join carry over from the current pen.
void setLineWidth(QPainter& painter, double width) {
    QPen pen = painter.pen();
    pen.setWidthF(width);
    painter.setPen(pen);
}

// half is the distance from the centre to a corner: lozenge(26, 26, 5) spans 21 to 31 in both
// directions.
QPainterPath lozenge(double x, double y, double half) {
    QPainterPath path;
    path.moveTo(x - half, y);
    path.lineTo(x, y + half);
    path.lineTo(x + half, y);
    path.lineTo(x, y - half);
    path.closeSubpath();
    return path;
}

// Uses the pen alone. drawPath would also fill the shape with the painter's brush, which is set
// while patterns are drawn.
void strokePath(QPainter& painter, const QPainterPath& path) {
    painter.strokePath(path, painter.pen());
}

void drawRaysAndRings(QPainter& painter, int rays, double step) {
    QPainterPath path;
    for (int index = 0; index < rays; ++index) {
        const double angle = 2.0 * std::numbers::pi * index / rays;
        path.moveTo(80, 112);
        path.lineTo(80 + 135 * std::cos(angle), 112 + 135 * std::sin(angle));
    }
    strokePath(painter, path);
    // Rings start just outside the medallion, whose radius is 34. A step of 14 gives radii 35, 49,
    // 63, 77, 91 and 105; a step of 19 gives 35, 54, 73, 92 and 111.
    for (double radius = 35; radius <= 112; radius += step) {
        QPainterPath ring;
        ring.addEllipse(QRectF(80 - radius, 112 - radius, 2 * radius, 2 * radius));
        strokePath(painter, ring);
    }
}

// The 13 x 9 positions shared by the lozenge and ellipse grids.
std::vector<QPointF> gridPositions() {
    std::vector<QPointF> positions;
    for (int row = 0; row <= 12; ++row) {
        for (int column = 0; column <= 8; ++column) {
            // Odd rows move by half the column spacing of 17, which staggers the grid: row 0
            // starts at x = 7, row 1 at 15.5.
            const double shift = row % 2 == 1 ? 8.5 : 0.0;
            positions.emplace_back(17.0 * column + 7 + shift, 17.0 * row + 10);
        }
    }
    return positions;
}

// With half = 9 neighbours in a row overlap by one unit, as 18 is more than the spacing of 17;
// with half = 5 they stand 7 apart.
void drawLozengeGrid(QPainter& painter, double half) {
    for (const QPointF& point : gridPositions()) {
        strokePath(painter, lozenge(point.x(), point.y(), half));
    }
}

// The ellipses are 24 wide on a spacing of 17, so those in a row interlock by 7 units, while rows
// stay 7 apart.
void drawEllipseGrid(QPainter& painter) {
    for (const QPointF& point : gridPositions()) {
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(point.x() - 12, point.y() - 5, 24, 10));
        strokePath(painter, ellipse);
    }
}

void drawLattice(QPainter& painter) {
    QPainterPath path;
    // Lines lean 200 units over the full height, so the starts begin at -200: that line reaches x
    // = 0 only at the top edge, and those after it fill the left side.
    for (int start = -200; start <= 160; start += 11) {
        path.moveTo(start, 0);
        path.lineTo(start + 200, 224);
        path.moveTo(start + 200, 0);
        path.lineTo(start, 224);
    }
    strokePath(painter, path);
}

void drawWaves(QPainter& painter) {
    QPainterPath path;
    for (int row = 0; row <= 24; ++row) {
        // The phase grows by 0.6 per row, which moves a wave 5.4 units to the left of the one
        // below it (0.6 times 9), so the crests run diagonally.
        const double phase = 0.6 * row;
        const double base = 9.0 * row;
        path.moveTo(0, base + 4.5 * std::sin(phase));
        for (int x = 1; x <= 160; ++x) {
            path.lineTo(x, base + 4.5 * std::sin(x / 9.0 + phase));
        }
    }
    strokePath(painter, path);
}

void drawStarGrid(QPainter& painter, double smallSize, double largeSize) {
    for (int row = 0; row <= 10; ++row) {
        const double y = 19.0 * row + 18;
        const double firstX = row % 2 == 0 ? 15.0 : 23.0;
        for (int column = 0; column <= 6; ++column) {
            const double x = firstX + 21.0 * column;
            // Sizes alternate like a chessboard: row 0 starts small at (15, 18), then large at
            // (36, 18), and row 1 starts large at (23, 37).
            const double size = (row + column) % 2 == 0 ? smallSize : largeSize;
            strokePath(painter, lozenge(x, y, size));
            QPainterPath cross;
            cross.moveTo(x - size, y);
            cross.lineTo(x + size, y);
            cross.moveTo(x, y - size);
            cross.lineTo(x, y + size);
            strokePath(painter, cross);
        }
    }
}

} // namespace

// The static local is built by the first call, and later calls return the same table. Building it
// lays out text, so the QGuiApplication must exist by then. Look styles up with find, since a
// failed one has no entry.
const std::map<PokerCardBackStyle, QImage>& PokerCardBackImages::images() {
    static const std::map<PokerCardBackStyle, QImage> table = [] {
        std::map<PokerCardBackStyle, QImage> made;
        for (PokerCardBackStyle style : allPokerCardBackStyles) {
            if (std::optional<QImage> image = renderImage(style)) {
                made.emplace(style, *image);
            }
        }
        return made;
    }();
    return table;
}

std::optional<QImage> PokerCardBackImages::renderImage(PokerCardBackStyle style) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return std::nullopt;
    }
    const QColor accent = colorFromRGB(accentRGB(style));
    const QColor ground = colorFromRGB(groundRGB(style));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The backs are laid out with the origin at the lower left and y growing upwards.
    painter.setTransform(QTransform(1, 0, 0, -1, 0, height));
    // A new QImage has undefined pixels, so the ground has to cover the whole bitmap before
    // anything else is drawn.
    painter.fillRect(QRectF(0, 0, width, height), ground);
    painter.setPen(accentPen(accent, 2.4));
    // No brush is set yet, so only the outline is drawn. The margin is 6 on all sides: 6 + 148 =
    // 154 and 6 + 212 = 218.
    painter.drawRect(QRectF(6, 6, 148, 212));
    setLineWidth(painter, 0.9);
    painter.drawRect(QRectF(10, 10, 140, 204));

    // The restore below drops the clip, the brush and the translucent pen together. The medallion
    // and corners then use the opaque accent pen again, and setLineWidth relies on that.
    painter.save();
    painter.setClipRect(QRectF(13, 13, 134, 198));
    QColor patternColor = accent;
    patternColor.setAlphaF(0.38f);
    painter.setPen(accentPen(patternColor, 0.8));
    painter.setBrush(patternColor);
    drawPattern(painter, style);
    painter.restore();

    QPainterPath medallion;
    medallion.addEllipse(QRectF(46, 78, 68, 68));
    // Filling with the ground colour wipes the pattern from the middle, so this has to come after
    // the pattern and before the emblem.
    painter.fillPath(medallion, ground);
    setLineWidth(painter, 1.6);
    strokePath(painter, medallion);
    setLineWidth(painter, 0.8);
    QPainterPath innerRing;
    innerRing.addEllipse(QRectF(51, 83, 58, 58));
    strokePath(painter, innerRing);

    drawEmblem(painter, emblemGlyph(style), accent);

    // The centres lie 26 units in from the edges (160 - 26 = 134, 224 - 26 = 198), and the
    // lozenges use the 0.8 pen left by the inner ring.
    for (const QPointF& centre : {QPointF(26, 26), QPointF(134, 26), QPointF(26, 198), QPointF(134, 198)}) {
        strokePath(painter, lozenge(centre.x(), centre.y(), 5));
    }
    // Ended by hand because the return value is made before the painter would be destroyed.
    painter.end();
    return image;
}

void PokerCardBackImages::drawPattern(QPainter& painter, PokerCardBackStyle style) {
    // Without a default case, compilers that check enum switches can point out a style that has no
    // pattern; at run time its field would stay plain.
    switch (style) {
    case PokerCardBackStyle::burgundy:
        drawRaysAndRings(painter, 54, 14);
        break;
    case PokerCardBackStyle::violet:
        drawRaysAndRings(painter, 38, 19);
        break;
    case PokerCardBackStyle::charcoal:
        drawRaysAndRings(painter, 24, 14);
        break;
    case PokerCardBackStyle::evergreen:
        drawLozengeGrid(painter, 9);
        break;
    case PokerCardBackStyle::ivory:
        drawLozengeGrid(painter, 5);
        break;
    case PokerCardBackStyle::rosewood:
        drawEllipseGrid(painter);
        break;
    case PokerCardBackStyle::copper:
        drawLattice(painter);
        break;
    case PokerCardBackStyle::ocean:
        drawWaves(painter);
        break;
    case PokerCardBackStyle::sapphire:
        drawStarGrid(painter, 2.5, 4.2);
        break;
    case PokerCardBackStyle::cobalt:
        drawStarGrid(painter, 4.5, 7.0);
        break;
    }
}

void PokerCardBackImages::drawEmblem(QPainter& painter, char32_t codePoint, const QColor& color) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return;
    }
    // The array has no terminator, so the length 1 is passed to fromUcs4. A code point above
    // 0xFFFF becomes two UTF-16 units.
    const char32_t text[] = {codePoint};
    QFont font(fontFamily(ClubFontDesign::standard));
    // A size in pixels keeps the emblem independent of the display's DPI.
    font.setPixelSize(35);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString::fromUcs4(text, 1));
    // Centring uses the outline's bounds, not the font metrics, whose side bearings would shift
    // it. Ink from (2, -26) to (30, 0) has its centre at (16, -13), so the glyph moves by (64,
    // 125).
    const QRectF ink = glyph.boundingRect();
    painter.save();
    // Text is laid out y-down; the card's centre is the same point in both directions.
    painter.resetTransform();
    painter.translate(80 - ink.center().x(), 112 - ink.center().y());
    painter.fillPath(glyph, color);
    painter.restore();
}
