/*
 * Paints an empty card table from back to front, so that later layers cover the lower ends of
 * earlier ones: wall, chairs, lamp, table and last a darkening towards the corners. drawClubTable
 * owns the image and passes one painter through these steps. They measure in fractions of the
 * width and height, apart from a few fixed pixel sizes. farEdge ties the layers together: the wall
 * ends there, the chair backs reach just past it and the table begins there.
 */
#include "club_table_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdint>

namespace {

const QColor ink(0x0a, 0x14, 0x13);
const QColor gold(0xe3, 0xbd, 0x80);

// The guests' slot centres, as fractions of the width.
constexpr std::array<double, 4> slotCentres{0.116, 0.368, 0.635, 0.879};
constexpr double farEdge = 0.40;

// The table's outline at a given inset: a straight far edge with round corners, sides that widen
// towards the viewer and a near edge below the picture.
QPainterPath tableOutline(double w, double h, double inset) {
    // The inset counts for only 0.55 at the far edge but in full at the sides, which makes the
    // nested bands thinner in the distance. At 1488 × 990 the felt's inset of 0.045 w is 67
    // pixels: the sides move in by 67, the far edge comes down by 37, from 396 to 433.
    const double top = farEdge * h + inset * 0.55;
    const double left = 0.035 * w + inset;
    const double right = w - left;
    const double corner = 0.07 * w;
    QPainterPath path;
    path.moveTo(left + corner, top);
    path.lineTo(right - corner, top);
    path.cubicTo(right + 0.01 * w, top, right + 0.035 * w - inset * 0.3, top + 0.16 * h, w + 0.06 * w - inset,
                 1.08 * h);
    path.lineTo(-0.06 * w + inset, 1.08 * h);
    path.cubicTo(left - 0.035 * w + inset * 0.3, top + 0.16 * h, left - 0.01 * w, top, left + corner, top);
    path.closeSubpath();
    return path;
}

void drawWall(QPainter& painter, double w, double h) {
    QLinearGradient wall(0, 0, 0, farEdge * h);
    wall.setColorAt(0, QColor(0x0c, 0x1b, 0x19));
    wall.setColorAt(1, QColor(0x14, 0x2a, 0x25));
    // Four pixels more than the wall's height, so that the ink background doesn't show through
    // along the table's antialiased far edge.
    painter.fillRect(QRectF(0, 0, w, farEdge * h + 4), wall);
    // Panelling: slim darker grooves and a rail of gold.
    painter.setPen(QPen(QColor(0, 0, 0, 70), 0.004 * w));
    for (int panel = 1; panel < 12; ++panel) {
        const double x = w * panel / 12.0;
        painter.drawLine(QPointF(x, 0.19 * h), QPointF(x, farEdge * h));
    }
    painter.setPen(QPen(QColor(0xe3, 0xbd, 0x80, 90), 0.003 * h));
    painter.drawLine(QPointF(0, 0.19 * h), QPointF(w, 0.19 * h));
    // Warm light falling from the lamp onto the wall.
    QRadialGradient glow(QPointF(0.5 * w, 0.02 * h), 0.55 * w);
    glow.setColorAt(0, QColor(0xff, 0xd9, 0x9a, 70));
    glow.setColorAt(1, QColor(0xff, 0xd9, 0x9a, 0));
    painter.fillRect(QRectF(0, 0, w, farEdge * h + 4), glow);
}

void drawChairs(QPainter& painter, double w, double h) {
    for (const double x : slotCentres) {
        // The back runs from 0.17 h to 0.42 h, 0.02 h past the far edge, so the table painted
        // later covers its lower end along the straight part of that edge.
        const QRectF back(x * w - 0.075 * w, 0.17 * h, 0.15 * w, (farEdge - 0.15) * h);
        QLinearGradient leather(back.left(), 0, back.right(), 0);
        leather.setColorAt(0, QColor(0x3a, 0x12, 0x16));
        leather.setColorAt(0.5, QColor(0x5e, 0x1e, 0x24));
        leather.setColorAt(1, QColor(0x32, 0x0f, 0x13));
        QPainterPath shape;
        shape.addRoundedRect(back, 0.05 * w, 0.05 * w);
        painter.setPen(QPen(QColor(0x1c, 0x08, 0x0a), 0.003 * w));
        painter.setBrush(leather);
        painter.drawPath(shape);
        // Buttoned tufting.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x24, 0x0a, 0x0d));
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                painter.drawEllipse(QPointF(back.left() + back.width() * (0.25 + 0.25 * column),
                                            back.top() + back.height() * (0.18 + 0.22 * row)),
                                    0.003 * w, 0.003 * w);
            }
        }
    }
}

void drawLamp(QPainter& painter, double w, double h) {
    painter.setPen(QPen(QColor(0x20, 0x1a, 0x12), 0.002 * w));
    painter.drawLine(QPointF(0.5 * w, 0), QPointF(0.5 * w, 0.03 * h));
    QPainterPath shade;
    shade.moveTo(0.47 * w, 0.03 * h);
    shade.lineTo(0.53 * w, 0.03 * h);
    shade.lineTo(0.555 * w, 0.085 * h);
    shade.lineTo(0.445 * w, 0.085 * h);
    shade.closeSubpath();
    QLinearGradient brass(0.445 * w, 0, 0.555 * w, 0);
    brass.setColorAt(0, QColor(0x6a, 0x4a, 0x22));
    brass.setColorAt(0.5, gold);
    brass.setColorAt(1, QColor(0x5a, 0x3e, 0x1c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brass);
    painter.drawPath(shade);
    painter.setBrush(QColor(0xff, 0xf0, 0xc8));
    painter.drawEllipse(QPointF(0.5 * w, 0.085 * h), 0.05 * w, 0.006 * h);
}

// A faint weave: tiny lighter and darker dots from a fixed sequence, the same on every build.
void drawWeave(QPainter& painter, double w, double h) {
    std::uint32_t state = 0x2545F491U;
    painter.setPen(Qt::NoPen);
    for (int dot = 0; dot < 9000; ++dot) {
        state = state * 1664525U + 1013904223U;
        // Unsigned arithmetic wraps at 2^32, which keeps the sequence the same on each platform.
        // The lowest eight bits are dropped and the rest is cut down to a fraction from 0 to
        // 0.9999.
        const double x = (state >> 8) % 10000 / 10000.0 * w;
        state = state * 1664525U + 1013904223U;
        const double y = (farEdge + (state >> 8) % 10000 / 10000.0 * (1 - farEdge)) * h;
        painter.setBrush((state & 1U) != 0 ? QColor(255, 255, 255, 7) : QColor(0, 0, 0, 12));
        // The radius is in pixels and doesn't grow with the picture. Nothing here keeps a dot on
        // the felt: drawTable sets the clip for that.
        painter.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
}

void drawTable(QPainter& painter, double w, double h) {
    // Outlines of growing inset are filled one over the other, and what stays visible of each is
    // the ring the next leaves free: wood up to 0.012 w at the sides, leather up to 0.045 w, then
    // felt.
    const QPainterPath rail = tableOutline(w, h, 0);
    QLinearGradient wood(0, farEdge * h, 0, h);
    wood.setColorAt(0, QColor(0x5a, 0x33, 0x1c));
    wood.setColorAt(0.4, QColor(0x3e, 0x22, 0x12));
    wood.setColorAt(1, QColor(0x24, 0x13, 0x0a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawPath(rail);
    // The rail's padded leather.
    const QPainterPath cushion = tableOutline(w, h, 0.012 * w);
    painter.setBrush(QColor(0x1b, 0x12, 0x0e));
    painter.drawPath(cushion);
    const QPainterPath felt = tableOutline(w, h, 0.045 * w);
    QRadialGradient cloth(QPointF(0.5 * w, 0.66 * h), 0.62 * w);
    cloth.setColorAt(0, QColor(0x1d, 0x6a, 0x4c));
    cloth.setColorAt(0.55, QColor(0x13, 0x4f, 0x38));
    cloth.setColorAt(1, QColor(0x0a, 0x2e, 0x21));
    painter.setBrush(cloth);
    painter.drawPath(felt);
    painter.save();
    // The clip holds the weave, the gold line and the pool of light to the felt. The restore has
    // to come before the rail's highlight, which lies outside the felt and would be cut away.
    painter.setClipPath(felt);
    drawWeave(painter, w, h);
    // A gold line inside the felt's edge, and the lamp's pool of light in the middle.
    painter.setPen(QPen(QColor(0xe3, 0xbd, 0x80, 120), 0.0025 * h));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tableOutline(w, h, 0.075 * w));
    QRadialGradient pool(QPointF(0.5 * w, 0.6 * h), 0.4 * w);
    pool.setColorAt(0, QColor(0xff, 0xe6, 0xb0, 40));
    pool.setColorAt(1, QColor(0xff, 0xe6, 0xb0, 0));
    painter.fillRect(QRectF(0, 0, w, h), pool);
    painter.restore();
    // Light catching the rail's far edge.
    painter.setPen(QPen(QColor(0xe3, 0xbd, 0x80, 110), 0.0025 * h));
    // The straight part of the outline at inset 0: 0.035 w for the side plus 0.07 w for the
    // corner. A change to these numbers in tableOutline has to be repeated here.
    painter.drawLine(QPointF(0.035 * w + 0.07 * w, farEdge * h + 1), QPointF(w - 0.105 * w, farEdge * h + 1));
}

void drawVignette(QPainter& painter, double w, double h) {
    QRadialGradient vignette(QPointF(0.5 * w, 0.5 * h), 0.75 * w);
    // Up to 0.6 of the radius, 0.45 w from the middle, nothing changes. At 1488 × 990 a corner
    // lies 894 pixels out, 0.8 of the radius, and gets an alpha of about 75.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(ink.red(), ink.green(), ink.blue(), 150));
    painter.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace

QImage drawClubTable(int width, int height) {
    // Both sizes must be positive, as a QImage without pixels is null and can't be painted on.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ink);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width;
    const double h = height;
    drawWall(painter, w, h);
    drawChairs(painter, w, h);
    drawLamp(painter, w, h);
    drawTable(painter, w, h);
    drawVignette(painter, w, h);
    painter.end();
    return image;
}
