#include "club_hall_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace {

const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);
const QColor hallBase = QColor::fromRgbF(0.11F, 0.075F, 0.046F);

// Heights as fractions of the picture: the wainscot's top rail and the floor's far edge.
constexpr double railLine = 0.56;
constexpr double floorLine = 0.8;
constexpr std::array<double, 4> sconces{0.13, 0.38, 0.62, 0.87};

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

void drawWall(QPainter& painter, double w, double h) {
    QLinearGradient wall(0, 0, 0, floorLine * h);
    wall.setColorAt(0, QColor::fromRgbF(0.05F, 0.035F, 0.025F));
    wall.setColorAt(0.6, QColor::fromRgbF(0.15F, 0.1F, 0.062F));
    wall.setColorAt(1, hallBase);
    painter.fillRect(QRectF(0, 0, w, floorLine * h), wall);
    // Faint damask stripes on the upper wall.
    for (double x = 0.02 * w; x < w; x += 0.05 * w) {
        painter.fillRect(QRectF(x, 0, 0.012 * w, railLine * h), QColor(255, 214, 160, 6));
    }
}

// Dark wooden panels below the rail, each with a thin gold inlay.
void drawWainscot(QPainter& painter, double w, double h) {
    const double top = railLine * h;
    const double bottom = floorLine * h;
    QLinearGradient wood(0, top, 0, bottom);
    wood.setColorAt(0, QColor::fromRgbF(0.13F, 0.075F, 0.04F));
    wood.setColorAt(1, QColor::fromRgbF(0.07F, 0.04F, 0.022F));
    painter.fillRect(QRectF(0, top, w, bottom - top), wood);
    painter.setBrush(Qt::NoBrush);
    const int panels = 8;
    const double panelWidth = w / panels;
    for (int panel = 0; panel < panels; ++panel) {
        const QRectF inlay(panel * panelWidth + 0.018 * w, top + 0.035 * h, panelWidth - 0.036 * w,
                           bottom - top - 0.07 * h);
        painter.setPen(QPen(QColor(0, 0, 0, 90), 0.004 * h));
        painter.drawRect(inlay.translated(0, 0.002 * h));
        painter.setPen(QPen(withAlpha(gold, 0.16), 0.0016 * h));
        painter.drawRect(inlay);
    }
    // The rail itself, catching the light.
    QLinearGradient rail(0, top - 0.012 * h, 0, top + 0.012 * h);
    rail.setColorAt(0, withAlpha(gold, 0.55));
    rail.setColorAt(0.5, QColor::fromRgbF(0.32F, 0.2F, 0.1F));
    rail.setColorAt(1, QColor::fromRgbF(0.06F, 0.035F, 0.02F));
    painter.fillRect(QRectF(0, top - 0.012 * h, w, 0.024 * h), rail);
}

// Heavy curtains at both sides, deep wine red with soft folds.
void drawCurtains(QPainter& painter, double w, double h) {
    for (const double side : {0.0, 1.0}) {
        const double inner = side == 0.0 ? 0.07 * w : 0.93 * w;
        const double outer = side == 0.0 ? -0.01 * w : 1.01 * w;
        QPainterPath curtain;
        curtain.moveTo(outer, 0);
        curtain.lineTo(inner, 0);
        curtain.cubicTo(inner + (inner - outer) * 0.1, 0.35 * h, inner - (inner - outer) * 0.35, 0.6 * h,
                        inner - (inner - outer) * 0.1, floorLine * h + 0.02 * h);
        curtain.lineTo(outer, floorLine * h + 0.02 * h);
        curtain.closeSubpath();
        QLinearGradient folds(outer, 0, inner, 0);
        for (int fold = 0; fold <= 6; ++fold) {
            const double t = fold / 6.0;
            const QColor red = fold % 2 == 0 ? QColor::fromRgbF(0.26F, 0.05F, 0.06F)
                                             : QColor::fromRgbF(0.14F, 0.025F, 0.035F);
            folds.setColorAt(t, red);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(folds);
        painter.drawPath(curtain);
    }
}

// Wall lamps: a warm pool of light on the wall and a small gold fitting with a shade.
void drawSconces(QPainter& painter, double w, double h) {
    for (const double x : sconces) {
        const QPointF at(x * w, 0.34 * h);
        QRadialGradient glow(at, 0.26 * h);
        glow.setColorAt(0, QColor(255, 196, 120, 70));
        glow.setColorAt(0.45, QColor(230, 150, 80, 22));
        glow.setColorAt(1, QColor(230, 150, 80, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(at, 0.26 * h, 0.26 * h);
        // A gold back plate and a curved arm holding an upturned shade.
        painter.setBrush(withAlpha(gold, 0.75));
        painter.drawRoundedRect(QRectF(at.x() - 0.008 * h, at.y() + 0.03 * h, 0.016 * h, 0.05 * h), 0.006 * h,
                                0.006 * h);
        painter.setPen(QPen(withAlpha(gold, 0.8), 0.005 * h));
        painter.setBrush(Qt::NoBrush);
        QPainterPath bracket;
        bracket.moveTo(at.x(), at.y() + 0.055 * h);
        bracket.quadTo(at.x() + 0.02 * h, at.y() + 0.04 * h, at.x(), at.y() + 0.012 * h);
        painter.drawPath(bracket);
        painter.setPen(Qt::NoPen);
        QPainterPath shade;
        shade.moveTo(at.x() - 0.026 * h, at.y() - 0.034 * h);
        shade.lineTo(at.x() + 0.026 * h, at.y() - 0.034 * h);
        shade.lineTo(at.x() + 0.014 * h, at.y() + 0.012 * h);
        shade.lineTo(at.x() - 0.014 * h, at.y() + 0.012 * h);
        shade.closeSubpath();
        QLinearGradient lit(0, at.y() - 0.034 * h, 0, at.y() + 0.012 * h);
        lit.setColorAt(0, QColor(255, 232, 182));
        lit.setColorAt(1, QColor(200, 132, 66));
        painter.setBrush(lit);
        painter.drawPath(shade);
    }
}

// Framed paintings between the lamps, only a dark canvas with a hint of a landscape.
void drawPaintings(QPainter& painter, double w, double h) {
    for (int painting = 0; painting < 3; ++painting) {
        const double middle =
            (sconces[static_cast<std::size_t>(painting)] + sconces[static_cast<std::size_t>(painting) + 1]) /
            2;
        const QRectF frame(middle * w - 0.07 * h, 0.2 * h, 0.14 * h, 0.19 * h);
        painter.setPen(QPen(withAlpha(gold, 0.45), 0.008 * h));
        QLinearGradient canvas(frame.topLeft(), frame.bottomLeft());
        canvas.setColorAt(0, QColor::fromRgbF(0.1F, 0.12F, 0.1F));
        canvas.setColorAt(0.6, QColor::fromRgbF(0.17F, 0.13F, 0.08F));
        canvas.setColorAt(1, QColor::fromRgbF(0.08F, 0.06F, 0.04F));
        painter.setBrush(canvas);
        painter.drawRect(frame);
    }
}

// A polished floor with a dark green rug, its gold border running across the front of the room.
void drawFloor(QPainter& painter, double w, double h) {
    const double top = floorLine * h;
    QLinearGradient floor(0, top, 0, h);
    floor.setColorAt(0, QColor::fromRgbF(0.16F, 0.09F, 0.045F));
    floor.setColorAt(1, QColor::fromRgbF(0.06F, 0.035F, 0.02F));
    painter.fillRect(QRectF(0, top, w, h - top), floor);
    // Floorboards running away from the viewer.
    painter.setPen(QPen(QColor(0, 0, 0, 60), 0.0015 * h));
    for (int board = -12; board <= 12; ++board) {
        const double far = w / 2 + board * 0.045 * w;
        const double near = w / 2 + board * 0.11 * w;
        painter.drawLine(QPointF(far, top), QPointF(near, h));
    }
    QPainterPath rug;
    rug.moveTo(0.16 * w, top + 0.05 * h);
    rug.lineTo(0.84 * w, top + 0.05 * h);
    rug.lineTo(0.98 * w, h + 0.02 * h);
    rug.lineTo(0.02 * w, h + 0.02 * h);
    rug.closeSubpath();
    QLinearGradient felt(0, top, 0, h);
    felt.setColorAt(0, QColor::fromRgbF(0.05F, 0.16F, 0.12F));
    felt.setColorAt(1, QColor::fromRgbF(0.025F, 0.08F, 0.06F));
    painter.setPen(QPen(withAlpha(gold, 0.5), 0.004 * h));
    painter.setBrush(felt);
    painter.drawPath(rug);
    // The skirting where the wall meets the floor.
    painter.fillRect(QRectF(0, top - 0.006 * h, w, 0.012 * h), QColor::fromRgbF(0.05F, 0.03F, 0.018F));
}

// Darker corners draw the eye to the middle of the room.
void drawVignette(QPainter& painter, double w, double h) {
    QRadialGradient vignette(QPointF(w / 2, 0.55 * h), 0.75 * w);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 40));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace

QImage drawClubHall(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(hallBase);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width;
    const double h = height;
    drawWall(painter, w, h);
    drawSconces(painter, w, h);
    drawPaintings(painter, w, h);
    drawWainscot(painter, w, h);
    drawFloor(painter, w, h);
    drawCurtains(painter, w, h);
    drawVignette(painter, w, h);
    painter.end();
    return image;
}
