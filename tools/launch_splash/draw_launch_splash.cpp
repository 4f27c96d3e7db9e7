// Draws the launch splash's pictures at a pixel scale (1, or 2 for high-density screens):
//   mark   172 × 172 points: a gold ring around a dark felt disc with an ivory spade, transparent outside the
//   ring; track  92 × 3 points: the loading bar's track, a gold capsule (the splash shows it at 30 %
//   opacity); pill   36 × 3 points: the loading bar's pill, a gold capsule; ground 4 × 4 pixels of the
//   splash's background colour, which the splash stretches over the window.
// Every picture keeps an alpha channel, even the opaque ground: then the whole splash draws with one shader
// program, and a software OpenGL renderer has only that one to compile before the first frame.
// Usage: draw-launch-splash <out.png> <mark|track|pill|ground> <scale>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);
const QColor ivory = QColor::fromRgbF(0.96F, 0.91F, 0.82F);
const QColor felt = QColor::fromRgbF(0.07F, 0.22F, 0.16F);
const QColor ground = QColor::fromRgbF(0.035F, 0.09F, 0.065F);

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

QImage transparentImage(QSize size) {
    QImage image{size, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    return image;
}

QImage drawMark(int side) {
    QImage image = transparentImage({side, side});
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
    return image;
}

// A capsule: a rectangle whose short sides are half circles.
QImage drawCapsule(QSize size) {
    QImage image = transparentImage(size);
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    const double radius = size.height() / 2.0;
    painter.drawRoundedRect(QRectF{QPointF{}, size}, radius, radius);
    painter.end();
    return image;
}

QImage drawGround() {
    QImage image{4, 4, QImage::Format_ARGB32_Premultiplied};
    image.fill(ground);
    return image;
}

QImage drawPicture(const QString& picture, int scale) {
    if (picture == QLatin1String("mark")) {
        return drawMark(172 * scale);
    }
    if (picture == QLatin1String("track")) {
        return drawCapsule(QSize{92, 3} * scale);
    }
    if (picture == QLatin1String("pill")) {
        return drawCapsule(QSize{36, 3} * scale);
    }
    if (picture == QLatin1String("ground")) {
        return drawGround();
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    const int scale = argc == 4 ? std::atoi(argv[3]) : 0;
    QGuiApplication application(argc, argv);
    const QImage image = scale > 0 ? drawPicture(QString::fromLocal8Bit(argv[2]), scale) : QImage();
    if (image.isNull()) {
        std::fputs("usage: draw-launch-splash <out.png> <mark|track|pill|ground> <scale>\n", stderr);
        return 2;
    }
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
