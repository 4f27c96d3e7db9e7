/*
 * Paints the club's hall as one opaque picture, from the back of the room to the front. Each layer
 * covers part of those before it, so the order of calls in drawClubHall is part of the design.
 * Positions and sizes are fractions of the picture's width and height, which lets the same code
 * serve any size. The layers meet at two shared heights, the rail and the floor's edge, and the
 * lamp positions also decide where the paintings hang.
 */
#include "club_hall_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace {

const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);
// Used both for the first fill of the image and for the foot of the wall.
const QColor hallBase = QColor::fromRgbF(0.11F, 0.075F, 0.046F);

// Heights as fractions of the picture: the wainscot's top rail and the floor's far edge.
constexpr double railLine = 0.56;
// The wall ends and the floor begins here; the panels fill the 0.24 of the height between the two
// lines.
constexpr double floorLine = 0.8;
// Fractions of the width, from left to right. A painting hangs midway between each pair of
// neighbours, so four lamps leave room for three paintings.
constexpr std::array<double, 4> sconces{0.13, 0.38, 0.62, 0.87};

// Takes the colour by value, so the shared gold keeps its own alpha.
QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

void drawWall(QPainter& painter, double w, double h) {
    QLinearGradient wall(0, 0, 0, floorLine * h);
    wall.setColorAt(0, QColor::fromRgbF(0.05F, 0.035F, 0.025F));
    // The lightest point lies at 0.6 of the wall's 0.8, so at 0.48 of the picture's height, just
    // above the rail.
    wall.setColorAt(0.6, QColor::fromRgbF(0.15F, 0.1F, 0.062F));
    wall.setColorAt(1, hallBase);
    painter.fillRect(QRectF(0, 0, w, floorLine * h), wall);
    // Faint damask stripes on the upper wall.
    for (double x = 0.02 * w; x < w; x += 0.05 * w) {
        // Starting at 0.02 and stepping by 0.05 of the width gives twenty stripes. An alpha of 6
        // out of 255 keeps them barely visible.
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
        // A panel is 0.125 of the width, and a margin of 0.018 on both sides leaves an inlay of
        // 0.089. The height shrinks likewise from 0.24 to 0.17.
        const QRectF inlay(panel * panelWidth + 0.018 * w, top + 0.035 * h, panelWidth - 0.036 * w,
                           bottom - top - 0.07 * h);
        // The wider dark line goes first and slightly lower, so it shows as a shadow beneath the
        // gold one.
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
    // Reaches equally far above and below the rail line and is painted last, which hides the seam
    // between wall and panels.
    painter.fillRect(QRectF(0, top - 0.012 * h, w, 0.024 * h), rail);
}

// Heavy curtains at both sides, deep wine red with soft folds.
void drawCurtains(QPainter& painter, double w, double h) {
    for (const double side : {0.0, 1.0}) {
        // The difference between inner and outer is 0.08 of the width on the left and minus 0.08
        // on the right, so the offsets below mirror themselves without a second case.
        const double inner = side == 0.0 ? 0.07 * w : 0.93 * w;
        // Lies just outside the picture, so the curtain's outer edge is never seen.
        const double outer = side == 0.0 ? -0.01 * w : 1.01 * w;
        QPainterPath curtain;
        curtain.moveTo(outer, 0);
        curtain.lineTo(inner, 0);
        // The hem hangs 0.02 of the height below the floor's edge, so the floor has to be painted
        // before the curtains.
        curtain.cubicTo(inner + (inner - outer) * 0.1, 0.35 * h, inner - (inner - outer) * 0.35, 0.6 * h,
                        inner - (inner - outer) * 0.1, floorLine * h + 0.02 * h);
        curtain.lineTo(outer, floorLine * h + 0.02 * h);
        curtain.closeSubpath();
        QLinearGradient folds(outer, 0, inner, 0);
        for (int fold = 0; fold <= 6; ++fold) {
            // The divisor must be floating point: with integers every stop but the last would land
            // on 0.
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
        // Only the lamp's place across the room follows the width. Its parts are measured by the
        // height, so a wider picture does not stretch them.
        const QPointF at(x * w, 0.34 * h);
        QRadialGradient glow(at, 0.26 * h);
        glow.setColorAt(0, QColor(255, 196, 120, 70));
        glow.setColorAt(0.45, QColor(230, 150, 80, 22));
        // The same colour as the stop before it but with no alpha, so the light fades out without
        // changing hue.
        glow.setColorAt(1, QColor(230, 150, 80, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        // The ellipse has the gradient's radius, where the light has already reached zero, so no
        // rim shows.
        painter.drawEllipse(at, 0.26 * h, 0.26 * h);
        // A gold back plate and a curved arm holding an upturned shade.
        painter.setBrush(withAlpha(gold, 0.75));
        painter.drawRoundedRect(QRectF(at.x() - 0.008 * h, at.y() + 0.03 * h, 0.016 * h, 0.05 * h), 0.006 * h,
                                0.006 * h);
        painter.setPen(QPen(withAlpha(gold, 0.8), 0.005 * h));
        // Without this the arm's curve would be filled with the plate's gold.
        painter.setBrush(Qt::NoBrush);
        QPainterPath bracket;
        bracket.moveTo(at.x(), at.y() + 0.055 * h);
        bracket.quadTo(at.x() + 0.02 * h, at.y() + 0.04 * h, at.x(), at.y() + 0.012 * h);
        painter.drawPath(bracket);
        painter.setPen(Qt::NoPen);
        QPainterPath shade;
        // Wider at the top, 0.052 of the height against 0.028 at the bottom, so the shade opens
        // upward.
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

// A river valley at dusk: a warm sky over blue hills, the river catching the last light.
void paintLandscape(QPainter& painter, const QRectF& canvas) {
    // The painter is not moved to the canvas, so every point in the three paintings has to add the
    // canvas's own corner.
    const double x = canvas.x();
    const double y = canvas.y();
    const double w = canvas.width();
    const double h = canvas.height();
    QLinearGradient sky(0, y, 0, y + 0.62 * h);
    sky.setColorAt(0, QColor::fromRgbF(0.18F, 0.2F, 0.3F));
    sky.setColorAt(0.7, QColor::fromRgbF(0.78F, 0.52F, 0.3F));
    sky.setColorAt(1, QColor::fromRgbF(0.93F, 0.74F, 0.46F));
    painter.fillRect(canvas, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0.98F, 0.88F, 0.62F));
    // Both radii come from the width, which keeps the sun round on a canvas that is not square.
    painter.drawEllipse(QPointF(x + 0.68 * w, y + 0.5 * h), 0.07 * w, 0.07 * w);
    const auto hills = [&](double top, double bottom, QColor colour, double phase) {
        QPainterPath ridge;
        ridge.moveTo(x, y + bottom * h);
        ridge.lineTo(x, y + top * h);
        // The phase moves the two control points in opposite directions, so the ridges do not run
        // parallel: 0.05 puts them at 0.30 and 0.45 of the width, -0.08 at 0.17 and 0.58.
        ridge.cubicTo(x + (0.25 + phase) * w, y + (top - 0.14) * h, x + (0.5 - phase) * w,
                      y + (top + 0.08) * h, x + 0.72 * w, y + (top - 0.06) * h);
        ridge.quadTo(x + 0.88 * w, y + (top - 0.1) * h, x + w, y + (top + 0.02) * h);
        ridge.lineTo(x + w, y + bottom * h);
        ridge.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(ridge);
    };
    hills(0.58, 1, QColor::fromRgbF(0.28F, 0.3F, 0.36F), 0.05);
    // The nearer ridge is darker and lower, and comes second so that it covers the foot of the
    // farther one.
    hills(0.68, 1, QColor::fromRgbF(0.16F, 0.2F, 0.17F), -0.08);
    QPainterPath river;
    // Widens from 0.06 of the canvas at the far end to 0.30 at the bottom edge, which gives the
    // valley its depth.
    river.moveTo(x + 0.44 * w, y + 0.7 * h);
    river.cubicTo(x + 0.3 * w, y + 0.8 * h, x + 0.62 * w, y + 0.86 * h, x + 0.36 * w, y + h);
    river.lineTo(x + 0.66 * w, y + h);
    river.cubicTo(x + 0.8 * w, y + 0.86 * h, x + 0.5 * w, y + 0.8 * h, x + 0.5 * w, y + 0.7 * h);
    river.closeSubpath();
    QLinearGradient water(0, y + 0.7 * h, 0, y + h);
    water.setColorAt(0, QColor::fromRgbF(0.92F, 0.72F, 0.44F));
    water.setColorAt(1, QColor::fromRgbF(0.36F, 0.36F, 0.4F));
    painter.setBrush(water);
    painter.drawPath(river);
    // A dark tree on the near bank.
    painter.setBrush(QColor::fromRgbF(0.07F, 0.09F, 0.06F));
    painter.drawRect(QRectF(x + 0.17 * w, y + 0.62 * h, 0.025 * w, 0.3 * h));
    // The crown reaches down to 0.68 and the trunk starts at 0.62, so the later crown hides the
    // trunk's top.
    painter.drawEllipse(QRectF(x + 0.06 * w, y + 0.4 * h, 0.25 * w, 0.28 * h));
}

// A still life of the club's own game: a fan of cards and a short stack of chips on green baize.
void paintStillLife(QPainter& painter, const QRectF& canvas) {
    const double x = canvas.x();
    const double y = canvas.y();
    const double w = canvas.width();
    const double h = canvas.height();
    QRadialGradient baize(QPointF(x + 0.5 * w, y + 0.45 * h), 0.8 * h);
    baize.setColorAt(0, QColor::fromRgbF(0.14F, 0.36F, 0.26F));
    baize.setColorAt(1, QColor::fromRgbF(0.03F, 0.1F, 0.07F));
    painter.fillRect(canvas, baize);
    const QSizeF card(0.3 * w, 0.3 * w * 1.4);
    // The point all three cards turn around, at the middle of each card's lower edge.
    const QPointF pivot(x + 0.46 * w, y + 0.78 * h);
    const std::array<double, 3> angles{-22, 0, 22};
    const std::array<QColor, 3> suits{QColor::fromRgbF(0.08F, 0.08F, 0.1F),
                                      QColor::fromRgbF(0.62F, 0.1F, 0.15F),
                                      QColor::fromRgbF(0.08F, 0.08F, 0.1F)};
    for (std::size_t index = 0; index < angles.size(); ++index) {
        // Saving and restoring lets each card turn from the upright position; otherwise the angles
        // would add up.
        painter.save();
        painter.translate(pivot);
        painter.rotate(angles.at(index));
        // The origin is now the pivot, so the card stands on it and extends upward into negative
        // y.
        const QRectF face(-card.width() / 2, -card.height(), card.width(), card.height());
        painter.setPen(QPen(QColor(0, 0, 0, 90), 0.01 * w));
        painter.setBrush(QColor::fromRgbF(0.95F, 0.91F, 0.82F));
        painter.drawRoundedRect(face, 0.03 * w, 0.03 * w);
        painter.setPen(Qt::NoPen);
        painter.setBrush(suits.at(index));
        painter.drawEllipse(QPointF(0, -card.height() * 0.55), 0.055 * w, 0.055 * w);
        painter.restore();
    }
    // Chips: red, ivory and black discs seen from the side.
    const std::array<QColor, 4> chips{
        QColor::fromRgbF(0.62F, 0.1F, 0.15F), QColor::fromRgbF(0.85F, 0.8F, 0.68F),
        QColor::fromRgbF(0.09F, 0.11F, 0.16F), QColor::fromRgbF(0.62F, 0.1F, 0.15F)};
    for (std::size_t index = 0; index < chips.size(); ++index) {
        // Each chip sits 0.05 higher than the last but is 0.07 tall, so neighbours overlap by
        // 0.02. The bottom chip must be painted first for the upper ones to lie on it.
        const QRectF chip(x + 0.68 * w, y + (0.84 - 0.05 * static_cast<double>(index)) * h, 0.24 * w,
                          0.07 * h);
        painter.setPen(QPen(QColor(0, 0, 0, 120), 0.008 * w));
        painter.setBrush(chips.at(index));
        painter.drawEllipse(chip);
    }
}

// A gentleman's portrait in the old manner: a dark bust against a warm, smoky ground.
void paintPortrait(QPainter& painter, const QRectF& canvas) {
    const double x = canvas.x();
    const double y = canvas.y();
    const double w = canvas.width();
    const double h = canvas.height();
    QRadialGradient ground(QPointF(x + 0.45 * w, y + 0.35 * h), 0.8 * h);
    ground.setColorAt(0, QColor::fromRgbF(0.55F, 0.36F, 0.18F));
    ground.setColorAt(1, QColor::fromRgbF(0.14F, 0.08F, 0.04F));
    painter.fillRect(canvas, ground);
    painter.setPen(Qt::NoPen);
    // Shoulders in a black coat with a white collar.
    QPainterPath coat;
    coat.moveTo(x + 0.05 * w, y + h);
    coat.cubicTo(x + 0.08 * w, y + 0.7 * h, x + 0.3 * w, y + 0.64 * h, x + 0.5 * w, y + 0.64 * h);
    coat.cubicTo(x + 0.7 * w, y + 0.64 * h, x + 0.92 * w, y + 0.7 * h, x + 0.95 * w, y + h);
    coat.closeSubpath();
    painter.setBrush(QColor::fromRgbF(0.06F, 0.05F, 0.05F));
    painter.drawPath(coat);
    QPainterPath collar;
    collar.moveTo(x + 0.4 * w, y + 0.64 * h);
    collar.lineTo(x + 0.5 * w, y + 0.8 * h);
    collar.lineTo(x + 0.6 * w, y + 0.64 * h);
    collar.closeSubpath();
    painter.setBrush(QColor::fromRgbF(0.88F, 0.84F, 0.76F));
    painter.drawPath(collar);
    // The face, lit from the left, under dark hair.
    QLinearGradient skin(x + 0.34 * w, 0, x + 0.66 * w, 0);
    skin.setColorAt(0, QColor::fromRgbF(0.9F, 0.72F, 0.56F));
    skin.setColorAt(1, QColor::fromRgbF(0.52F, 0.36F, 0.26F));
    painter.setBrush(skin);
    // The chin reaches 0.66 while coat and collar start at 0.64, so there is no gap at the neck.
    painter.drawEllipse(QRectF(x + 0.34 * w, y + 0.26 * h, 0.32 * w, 0.4 * h));
    painter.setBrush(QColor::fromRgbF(0.12F, 0.08F, 0.06F));
    // Qt measures these angles in sixteenths of a degree, so this is the upper half of an ellipse
    // a little wider than the face, ending at 0.37 of the height.
    painter.drawChord(QRectF(x + 0.32 * w, y + 0.22 * h, 0.36 * w, 0.3 * h), 0, 180 * 16);
}

// Framed paintings between the lamps: a landscape, a still life of cards and a portrait, each in a gilt
// frame with a shadowed inner edge.
void drawPaintings(QPainter& painter, double w, double h) {
    using Subject = void (*)(QPainter&, const QRectF&);
    const std::array<Subject, 3> subjects{paintLandscape, paintStillLife, paintPortrait};
    for (std::size_t painting = 0; painting < subjects.size(); ++painting) {
        // With the lamps as given, the middles are 0.255, 0.5 and 0.745 of the width. Another
        // painting needs another lamp, or at() throws.
        const double middle = (sconces.at(painting) + sconces.at(painting + 1)) / 2;
        const QRectF frame(middle * w - 0.07 * h, 0.2 * h, 0.14 * h, 0.19 * h);
        const QRectF canvas = frame.adjusted(0.012 * h, 0.012 * h, -0.012 * h, -0.012 * h);
        painter.save();
        // Holds the subject and the varnish inside the canvas. It is lifted again before the
        // frame, which lies outside this area, is painted.
        painter.setClipRect(canvas);
        subjects.at(painting)(painter, canvas);
        // Old varnish: the canvas darkens toward its edges.
        QRadialGradient varnish(canvas.center(), 0.6 * canvas.height());
        varnish.setColorAt(0, QColor(0, 0, 0, 30));
        varnish.setColorAt(1, QColor(20, 10, 0, 150));
        painter.fillRect(canvas, varnish);
        painter.restore();
        QLinearGradient gilt(frame.topLeft(), frame.bottomRight());
        gilt.setColorAt(0, withAlpha(gold, 0.95));
        gilt.setColorAt(0.5, QColor::fromRgbF(0.5F, 0.34F, 0.16F));
        gilt.setColorAt(1, withAlpha(gold, 0.8));
        // The pen is as wide as the gap between frame and canvas, and its line runs 0.006 inside
        // the frame, so the gilt fills that gap exactly. The miter join keeps the corners sharp.
        painter.setPen(QPen(QBrush(gilt), 0.012 * h, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0.006 * h, 0.006 * h, -0.006 * h, -0.006 * h));
        painter.setPen(QPen(QColor(0, 0, 0, 140), 0.003 * h));
        // Centred on the canvas edge, so it covers the seam between gilt and paint.
        painter.drawRect(canvas);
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
        // Lines are 0.045 of the width apart at the wall and 0.11 at the front, which makes the
        // boards spread toward the viewer. Twelve on each side reach 0.54 from the middle, enough
        // to cover the whole far edge.
        const double far = w / 2 + board * 0.045 * w;
        const double near = w / 2 + board * 0.11 * w;
        painter.drawLine(QPointF(far, top), QPointF(near, h));
    }
    QPainterPath rug;
    rug.moveTo(0.16 * w, top + 0.05 * h);
    rug.lineTo(0.84 * w, top + 0.05 * h);
    // The near edge lies below the picture, so its border is cut off and the rug seems to run on
    // toward the viewer.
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
    // The radius follows the width: the side edges, half a width away, lie two thirds of the way
    // out and get an alpha of about 58, while corners get more.
    QRadialGradient vignette(QPointF(w / 2, 0.55 * h), 0.75 * w);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 40));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(QRectF(0, 0, w, h), vignette);
}

} // namespace

QImage drawClubHall(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(hallBase);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width;
    const double h = height;
    drawWall(painter, w, h);
    // The lamps' light falls on the bare wall, so it comes before the paintings, which it would
    // otherwise tint. It reaches down to 0.60 of the height, and the panels painted later cover
    // the part below the rail.
    drawSconces(painter, w, h);
    drawPaintings(painter, w, h);
    drawWainscot(painter, w, h);
    drawFloor(painter, w, h);
    drawCurtains(painter, w, h);
    // Comes last so that it darkens all the layers alike.
    drawVignette(painter, w, h);
    // Finishes the painting before the image is returned, while the painter is still in scope.
    painter.end();
    return image;
}
