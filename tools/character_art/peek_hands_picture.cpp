#include "peek_hands_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

const PeekHandsLook peekHandsLooks[4] = {
    {"peek-hands-mira", 217.0 / 680.0, 0.049, 0.244, 0xf1cfb4, 0x1f1f24, 0x2b2b31, 0x9b2335, false, true},
    {"peek-hands-georgiy", 59.0 / 126.0, 0.049, 0.222, 0xe6bc9c, 0x1c2a4a, 0xf2efe8, 0, false, false},
    {"peek-hands-buran", 57.0 / 170.0, 0.039, 0.268, 0xa9b4bf, 0x27212e, 0xf2efe8, 0, true, false},
    {"peek-hands", 319.0 / 680.0, 0.049, 0.218, 0xdcae8a, 0x2c2e33, 0xf2efe8, 0, false, false},
};

namespace {

// The table's card width is the artwork's width ÷ 7.4; the drawing is laid out in card widths.
constexpr double artworkWidthInCards = 7.4;
constexpr double cardTilt = 10.0;

QColor colour(QRgb value) {
    return QColor(value);
}

void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

// A rounded finger or thumb from its root to its tip.
QPainterPath capsule(QPointF from, QPointF to, double width) {
    const QLineF line(from, to);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, -width / 2, line.length(), width), width / 2, width / 2);
    QTransform placement;
    placement.translate(from.x(), from.y());
    placement.rotate(-line.angle());
    return placement.map(path);
}

// Where the hands are, in card widths, for the left hand; the right hand is its mirror image.
struct Grip {
    QPointF cardBottom; // the bottom centre of the left card
    double floor;       // the bottom edge of the picture
    double hand;        // the hand's size
};

Grip gripOf(const PeekHandsLook& look) {
    const double height = look.aspect * artworkWidthInCards;
    const double centre = artworkWidthInCards / 2;
    return {QPointF(centre - look.spread * artworkWidthInCards, (look.baseline + 0.07) * height), height,
            look.slim ? 0.86 : 1.0};
}

// A point on the left card: along its bottom edge (x, from its centre) and up its side (y), both in card
// widths, with the card leaning out by its tilt.
QPointF onCard(const Grip& grip, double x, double y) {
    QTransform card;
    card.translate(grip.cardBottom.x(), grip.cardBottom.y());
    card.rotate(-cardTilt);
    return card.map(QPointF(x, -y));
}

QPainterPath forearm(const Grip& grip) {
    const double size = grip.hand;
    const QPointF wrist = onCard(grip, -0.62, -0.42);
    const double drop = grip.floor + 0.1 - wrist.y();
    const QPointF elbow(wrist.x() - 0.5 * drop, grip.floor + 0.1);
    QPainterPath arm;
    arm.moveTo(wrist + QPointF(-0.24 * size, -0.05));
    arm.lineTo(wrist + QPointF(0.22 * size, 0.08));
    arm.cubicTo(wrist + QPointF(0.24 * size, 0.5 * drop), elbow + QPointF(0.6 * size, -0.3 * drop),
                elbow + QPointF(0.55 * size, 0));
    arm.lineTo(elbow + QPointF(-0.6 * size, 0));
    arm.cubicTo(elbow + QPointF(-0.55 * size, -0.4 * drop), wrist + QPointF(-0.3 * size, 0.4 * drop),
                wrist + QPointF(-0.24 * size, -0.05));
    arm.closeSubpath();
    return arm;
}

void drawSleeve(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QPointF wrist = onCard(grip, -0.62, -0.42);
    // The wrist's skin, then the sleeve and its cuff over it.
    fill(painter, capsule(wrist + QPointF(0.02, 0.25), wrist + QPointF(0.12, -0.2), 0.4 * size),
         colour(look.skin).darker(108));
    QPainterPath sleeve = forearm(grip);
    QPainterPath belowCuff;
    belowCuff.addRect(QRectF(0, wrist.y() + 0.3, artworkWidthInCards, grip.floor));
    QLinearGradient cloth(wrist, QPointF(wrist.x() - 1.2, grip.floor));
    cloth.setColorAt(0, colour(look.sleeve).lighter(125));
    cloth.setColorAt(1, colour(look.sleeve).darker(130));
    QPainterPath cuff = sleeve.subtracted(belowCuff);
    QPainterPath cuffBand;
    cuffBand.addRect(QRectF(0, wrist.y() + 0.12, artworkWidthInCards, grip.floor));
    fill(painter, cuff.intersected(cuffBand), colour(look.cuff));
    fill(painter, sleeve.intersected(belowCuff), cloth);
    if (look.cuff == look.sleeve) {
        return;
    }
    // A cufflink on a shirt cuff.
    painter.setBrush(QColor::fromRgbF(0.89F, 0.74F, 0.50F));
    painter.drawEllipse(wrist + QPointF(-0.05, 0.21), 0.045, 0.035);
}

// The fingers behind the card, curled round its outer edge.
void drawFingers(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QColor skin = colour(look.skin);
    const int count = look.paws ? 3 : 4;
    for (int finger = 0; finger < count; ++finger) {
        const double t = finger / static_cast<double>(count - 1);
        const double height = 0.08 + 0.62 * t * size;
        const QPointF root = onCard(grip, -0.3, height - 0.18);
        const QPointF tip = onCard(grip, -0.5 - (look.paws ? 0.12 : 0.2) * size, height);
        const double width = (look.paws ? 0.24 : 0.17) * size;
        QLinearGradient shade(root, tip);
        shade.setColorAt(0, skin.darker(118));
        shade.setColorAt(1, skin);
        fill(painter, capsule(root, tip, width), shade);
        if (look.nails != 0) {
            fill(painter, capsule(tip - (tip - root) * 0.12, tip, width * 0.62), colour(look.nails));
        }
    }
}

void drawPalm(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QPointF middle = onCard(grip, -0.42, -0.12);
    QRadialGradient shade(middle + QPointF(0.08, -0.1), 0.6 * size);
    shade.setColorAt(0, colour(look.skin).lighter(104));
    shade.setColorAt(1, colour(look.skin).darker(118));
    QPainterPath palm;
    palm.addEllipse(middle, 0.38 * size, 0.36 * size);
    fill(painter, palm, shade);
}

// The heel of the hand and the thumb, in front of the card's lower corner.
void drawThumb(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QColor skin = colour(look.skin);
    const QPointF heel = onCard(grip, -0.36, -0.22);
    QPainterPath mound;
    mound.addEllipse(heel, 0.3 * size, 0.22 * size);
    QRadialGradient moundShade(heel + QPointF(0.06, -0.08), 0.4 * size);
    moundShade.setColorAt(0, skin.lighter(106));
    moundShade.setColorAt(1, skin.darker(112));
    fill(painter, mound, moundShade);
    const QPointF root = onCard(grip, -0.3, -0.14);
    const QPointF tip = onCard(grip, look.paws ? -0.06 : 0.02, look.paws ? 0.2 : 0.3);
    const double width = (look.paws ? 0.26 : 0.2) * size;
    QLinearGradient shade(root, tip);
    shade.setColorAt(0, skin.darker(106));
    shade.setColorAt(1, skin.lighter(104));
    fill(painter, capsule(root, tip, width), shade);
    const QPointF nailAt = tip - (tip - root) * 0.16;
    if (look.paws) {
        // A dark pad instead of a nail.
        painter.setBrush(QColor(0x3a, 0x30, 0x34));
        painter.drawEllipse(nailAt, 0.06, 0.05);
        return;
    }
    QPainterPath nail = capsule(nailAt - (tip - root) * 0.1, tip - (tip - root) * 0.03, width * 0.55);
    fill(painter, nail, look.nails != 0 ? colour(look.nails) : skin.lighter(118));
}

using HandDrawing = void (*)(QPainter&, const PeekHandsLook&, const Grip&);

QImage drawBothHands(const PeekHandsLook& look, int width, std::initializer_list<HandDrawing> parts) {
    const int height = static_cast<int>(std::lround(width * look.aspect));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cardWidth = width / artworkWidthInCards;
    const Grip grip = gripOf(look);
    for (const double side : {-1.0, 1.0}) {
        painter.save();
        painter.scale(cardWidth, cardWidth);
        if (side > 0) {
            painter.translate(artworkWidthInCards, 0);
            painter.scale(-1, 1);
        }
        for (HandDrawing part : parts) {
            part(painter, look, grip);
        }
        painter.restore();
    }
    painter.end();
    return image;
}

} // namespace

PeekHandsPicture drawPeekHands(const PeekHandsLook& look, int width) {
    return {drawBothHands(look, width, {drawSleeve, drawFingers, drawPalm}),
            drawBothHands(look, width, {drawThumb})};
}
