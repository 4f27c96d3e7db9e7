// Draws the launch mark "poker-launch-mark": a gold ring around a dark felt disc with an ivory spade.
// Usage: draw-launch-mark <out.png> <side> (side × side pixels, transparent outside the ring).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);
const QColor ivory = QColor::fromRgbF(0.96F, 0.91F, 0.82F);
const QColor felt = QColor::fromRgbF(0.07F, 0.22F, 0.16F);

// A spade as four filled pieces: the pointed top, two round lobes and the stem.
void drawSpade(QPainter& painter, QPointF centre, double size) {
    const double x = centre.x();
    const double y = centre.y();
    QPainterPath top;
    top.moveTo(x, y - size * 0.5);
    top.cubicTo(x - size * 0.12, y - size * 0.32, x - size * 0.47, y - size * 0.14, x - size * 0.47,
                y + size * 0.1);
    top.lineTo(x + size * 0.47, y + size * 0.1);
    top.cubicTo(x + size * 0.47, y - size * 0.14, x + size * 0.12, y - size * 0.32, x, y - size * 0.5);
    painter.drawPath(top);
    const double lobe = size * 0.235;
    painter.drawEllipse(QPointF{x - size * 0.235, y + size * 0.12}, lobe, lobe);
    painter.drawEllipse(QPointF{x + size * 0.235, y + size * 0.12}, lobe, lobe);
    QPainterPath stem;
    stem.moveTo(x - size * 0.05, y + size * 0.1);
    stem.quadTo(x - size * 0.06, y + size * 0.42, x - size * 0.2, y + size * 0.52);
    stem.lineTo(x + size * 0.2, y + size * 0.52);
    stem.quadTo(x + size * 0.06, y + size * 0.42, x + size * 0.05, y + size * 0.1);
    stem.closeSubpath();
    painter.drawPath(stem);
}

} // namespace

int main(int argc, char* argv[]) {
    const int side = argc == 3 ? std::atoi(argv[2]) : 0;
    if (side <= 0) {
        std::fputs("usage: draw-launch-mark <out.png> <side>\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QImage image{side, side, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 512-point canvas, scaled to the side asked for.
    constexpr double canvas = 512;
    painter.scale(side / canvas, side / canvas);
    const QPointF centre{canvas / 2.0, canvas / 2.0};
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawEllipse(centre, 250.0, 250.0);
    painter.setBrush(felt);
    painter.drawEllipse(centre, 226.0, 226.0);
    painter.setPen(QPen{gold, 4.0});
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 208.0, 208.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ivory);
    drawSpade(painter, QPointF{centre.x(), centre.y() - 12.0}, 250.0);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
