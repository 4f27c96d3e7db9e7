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

// The forearm's axis from the wrist down to where it leaves the picture, widening towards the viewer.
struct Arm {
    QPointF wrist;
    QPointF elbow;
    double wristWidth;
    double elbowWidth;

    QPointF at(double t, double across) const {
        const QPointF along = elbow - wrist;
        const double length = std::hypot(along.x(), along.y());
        const QPointF normal(-along.y() / length, along.x() / length);
        const double width = wristWidth + (elbowWidth - wristWidth) * t;
        return wrist + along * t + normal * (across * width / 2);
    }

    // The stretch of the arm from t0 to t1, its ends bowed a little like a sleeve's opening.
    QPainterPath band(double t0, double t1) const {
        QPainterPath path;
        path.moveTo(at(t0, -1));
        path.quadTo(at(t0 - 0.03, 0), at(t0, 1));
        path.lineTo(at(t1, 1));
        path.quadTo(at(t1 + 0.03, 0), at(t1, -1));
        path.closeSubpath();
        return path;
    }
};

Arm armOf(const Grip& grip) {
    const QPointF wrist = onCard(grip, -0.5, -0.5);
    const double drop = grip.floor + 0.2 - wrist.y();
    return {wrist, QPointF(wrist.x() - 0.45 * drop, grip.floor + 0.2), 0.44 * grip.hand, 1.15 * grip.hand};
}

void drawSleeve(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const Arm arm = armOf(grip);
    // The wrist's skin, then the cuff and the sleeve over it.
    fill(painter, arm.band(-0.12, 0.1), colour(look.skin).darker(110));
    const double cuffEnd = 0.16;
    QLinearGradient cuffShade(arm.at(0, -1), arm.at(0, 1));
    cuffShade.setColorAt(0, colour(look.cuff).darker(115));
    cuffShade.setColorAt(0.6, colour(look.cuff));
    cuffShade.setColorAt(1, colour(look.cuff).darker(108));
    fill(painter, arm.band(0.03, cuffEnd + 0.02), cuffShade);
    QLinearGradient cloth(arm.at(0.3, -1), arm.at(0.3, 1));
    cloth.setColorAt(0, colour(look.sleeve).darker(135));
    cloth.setColorAt(0.55, colour(look.sleeve).lighter(118));
    cloth.setColorAt(1, colour(look.sleeve).darker(112));
    fill(painter, arm.band(cuffEnd, 1.05), cloth);
    const QColor gold = QColor::fromRgbF(0.89F, 0.74F, 0.50F);
    if (look.cuff == look.sleeve) {
        return;
    }
    if (look.nails != 0) {
        // A thin gold bracelet where the sleeve is pushed back.
        painter.setPen(QPen(gold, 0.035));
        painter.setBrush(Qt::NoBrush);
        QPainterPath bracelet;
        bracelet.moveTo(arm.at(0.02, -1));
        bracelet.quadTo(arm.at(0.06, 0), arm.at(0.02, 1));
        painter.drawPath(bracelet);
        return;
    }
    // A cufflink on a shirt cuff.
    painter.setBrush(gold);
    painter.drawEllipse(arm.at(0.1, 0.45), 0.045, 0.035);
}

// The fingers behind the card, curled round its outer edge.
void drawFingers(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QColor skin = colour(look.skin);
    const int count = look.paws ? 3 : 4;
    for (int finger = 0; finger < count; ++finger) {
        const double t = finger / static_cast<double>(count - 1);
        const double height = (0.12 + 0.6 * t) * size;
        const double reach = (look.paws ? 0.14 : 0.2 - 0.05 * t) * size;
        const QPointF root = onCard(grip, -0.2, height - 0.12);
        const QPointF tip = onCard(grip, -0.5 - reach, height + 0.02);
        const double width = (look.paws ? 0.27 : 0.2 - 0.02 * t) * size;
        QLinearGradient shade(root, tip);
        shade.setColorAt(0, skin.darker(125));
        shade.setColorAt(1, skin.darker(104));
        fill(painter, capsule(root, tip, width), shade);
        if (look.nails != 0) {
            fill(painter, capsule(tip - (tip - root) * 0.1, tip, width * 0.6), colour(look.nails));
        }
    }
}

// The back of the hand behind the card's lower corner.
void drawPalm(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QPointF middle = onCard(grip, -0.4, -0.05);
    QRadialGradient shade(middle + QPointF(0.1, -0.12), 0.65 * size);
    shade.setColorAt(0, colour(look.skin).lighter(104));
    shade.setColorAt(1, colour(look.skin).darker(122));
    QPainterPath palm;
    palm.addRoundedRect(QRectF(middle.x() - 0.34 * size, middle.y() - 0.4 * size, 0.68 * size, 0.8 * size),
                        0.3 * size, 0.3 * size);
    QTransform tilt;
    tilt.translate(middle.x(), middle.y());
    tilt.rotate(-cardTilt - 18);
    tilt.translate(-middle.x(), -middle.y());
    fill(painter, tilt.map(palm), shade);
}

// The heel of the hand and the thumb, in front of the card's lower corner.
void drawThumb(QPainter& painter, const PeekHandsLook& look, const Grip& grip) {
    const double size = grip.hand;
    const QColor skin = colour(look.skin);
    const QPointF heel = onCard(grip, -0.34, -0.3);
    QPainterPath mound;
    mound.addEllipse(heel, 0.3 * size, 0.22 * size);
    QRadialGradient moundShade(heel + QPointF(0.06, -0.08), 0.4 * size);
    moundShade.setColorAt(0, skin.lighter(106));
    moundShade.setColorAt(1, skin.darker(112));
    fill(painter, mound, moundShade);
    const QPointF root = onCard(grip, -0.3, -0.2);
    const QPointF tip = onCard(grip, look.paws ? -0.08 : 0.0, look.paws ? 0.2 : 0.32);
    const double width = (look.paws ? 0.28 : 0.22) * size;
    QLinearGradient shade(root, tip);
    shade.setColorAt(0, skin.darker(106));
    shade.setColorAt(1, skin.lighter(104));
    fill(painter, capsule(root, tip, width), shade);
    const QPointF nailAt = tip - (tip - root) * 0.16;
    if (look.paws) {
        // A dark pad instead of a nail.
        painter.setBrush(QColor(0x3a, 0x30, 0x34));
        painter.drawEllipse(nailAt, 0.065, 0.055);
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
