/*
 * Draws one seated figure from its GuestLook and reports where its mouth lies. Shapes are given on
 * a 256 × 236 canvas; drawGuestFigure scales the painter once and paints from back to front: hair
 * behind the head, neck and clothes, then the head's parts. The body is drawn in canvas units, the
 * head under headPlacement, which enlarges and shifts its parts together. guestMouth uses the same
 * unplacedMouth and headPlacement as the drawing, so the reported mouth matches the painted one.
 * The helpers share the painter and leave pen and brush changed, so their order matters.
 */
#include "guest_figure.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace {

// Units of the drawing, not pixels. x = 128 is the axis of symmetry: mirrored parts are placed at
// centre + side * offset, with side -1 and 1.
constexpr double canvasWidth = 256;
constexpr double canvasHeight = 236;
constexpr double centre = canvasWidth / 2;

QColor colour(QRgb value) {
    // This QColor constructor ignores the alpha byte, so the result is opaque and a literal such
    // as 0xd9a441 needs no alpha.
    return QColor(value);
}

// The head's box: humans are oval, mascots round.
struct Head {
    QPointF middle;
    double rx;
    double ry;
};

Head headOf(const GuestLook& look) {
    // Both boxes end at y = 119, 86 + 33 and 88 + 31, so human and mascot chins sit at the same
    // height before placement.
    return look.mascot ? Head{{centre, 88}, 34, 31} : Head{{centre, 86}, 26, 33};
}

// The head is drawn at its own size and then enlarged about its centre onto the shoulders.
QTransform headPlacement(const GuestLook& look) {
    const Head head = headOf(look);
    QTransform placement;
    // Qt applies these calls to a point from last to first: move the middle to the origin, scale,
    // move back with the lift added. y grows downwards, so a positive headLift lowers the head.
    // With a scale of 1.2 and no lift a human chin goes from 119 to 86 + 33 * 1.2 = 125.6.
    placement.translate(head.middle.x(), head.middle.y() + look.face.headLift);
    placement.scale(look.face.headScale, look.face.headScale);
    placement.translate(-head.middle.x(), -head.middle.y());
    return placement;
}

// The mouth in the head's own drawing, before the head is placed.
std::array<double, 4> unplacedMouth(const GuestLook& look) {
    const Head head = headOf(look);
    // The result is in fractions of the canvas: a half width of 8 becomes 8 / 256 = 0.03125. The
    // painting helpers multiply by the canvas size again.
    const double y = head.middle.y() + look.face.mouthDrop;
    return {centre / canvasWidth, y / canvasHeight, look.face.mouthHalfWidth / canvasWidth,
            look.face.mouthHalfHeight / canvasHeight};
}

QPainterPath torsoPath() {
    QPainterPath path;
    // Runs down to y = 240, below the canvas height of 236, so the closing line stays out of
    // sight. The neckline is the straight piece from x = 115 to 141 at y = 141.
    path.moveTo(32, 240);
    path.cubicTo(34, 202, 40, 174, 64, 162);
    path.cubicTo(84, 153, 106, 149, 115, 141);
    path.lineTo(141, 141);
    path.cubicTo(150, 149, 172, 153, 192, 162);
    path.cubicTo(216, 174, 222, 202, 224, 240);
    path.closeSubpath();
    return path;
}

void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    // The pen stays off after this call. Buttons and knots drawn right after a fill rely on that
    // and set only their brush.
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

QLinearGradient verticalShade(QRgb base, double top, double bottom, int lighter = 112, int darker = 135) {
    // top and bottom are canvas coordinates, not parts of the path, and the end colours go on
    // beyond them. The last two arguments are percentages: 112 multiplies the brightness by 1.12,
    // 135 divides it by 1.35.
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, colour(base).lighter(lighter));
    gradient.setColorAt(1, colour(base).darker(darker));
    return gradient;
}

QPainterPath ellipse(QPointF middle, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(middle, rx, ry);
    return path;
}

// Shirt opening, lapels, buttons: what makes one outfit differ from the next.
void drawOutfitFront(QPainter& painter, const GuestLook& look) {
    const QPainterPath torso = torsoPath();
    painter.save();
    // Shapes may run past the torso, as the vee does by starting at y = 138 above the neckline at
    // 141; the clip cuts them off. The restore at the end lifts it again for the collar, which
    // reaches further up the neck.
    painter.setClipPath(torso);
    QPainterPath vee;
    vee.moveTo(112, 138);
    vee.lineTo(144, 138);
    vee.lineTo(centre, 200);
    vee.closeSubpath();
    switch (look.outfitStyle) {
    case Outfit::suit:
    case Outfit::doubleBreasted:
    case Outfit::tuxedo: {
        fill(painter, vee, colour(look.inner));
        const QColor lapel = look.outfitStyle == Outfit::tuxedo ? colour(look.outfit).lighter(135)
                                                                : colour(look.outfit).darker(118);
        for (const double side : {-1.0, 1.0}) {
            QPainterPath flap;
            flap.moveTo(centre + side * 16, 140);
            flap.lineTo(centre + side * 2, 204);
            flap.lineTo(centre + side * 30, 168);
            flap.lineTo(centre + side * 26, 156);
            flap.closeSubpath();
            fill(painter, flap, lapel);
        }
        if (look.outfitStyle == Outfit::doubleBreasted) {
            painter.setBrush(colour(look.outfit).lighter(150));
            // Two columns at x = 116 and 140, with both rows below the lapel tips at y = 204.
            for (const double y : {206.0, 224.0}) {
                painter.drawEllipse(QPointF(centre - 12, y), 2.6, 2.6);
                painter.drawEllipse(QPointF(centre + 12, y), 2.6, 2.6);
            }
        }
        break;
    }
    case Outfit::openJacket: {
        QPainterPath opening;
        opening.moveTo(104, 140);
        opening.lineTo(152, 140);
        opening.lineTo(146, 240);
        opening.lineTo(110, 240);
        opening.closeSubpath();
        fill(painter, opening, colour(look.inner));
        painter.setPen(QPen(colour(look.outfit).darker(150), 2));
        painter.drawLine(QPointF(106, 146), QPointF(112, 240));
        painter.drawLine(QPointF(150, 146), QPointF(144, 240));
        break;
    }
    case Outfit::vest: {
        QPainterPath body;
        body.moveTo(80, 158);
        body.lineTo(116, 142);
        body.lineTo(centre, 190);
        body.lineTo(140, 142);
        body.lineTo(176, 158);
        body.lineTo(180, 240);
        body.lineTo(76, 240);
        body.closeSubpath();
        fill(painter, body, verticalShade(look.outfit, 150, 240));
        painter.setBrush(colour(look.outfit).lighter(160));
        // The buttons start below the point of the vest's opening at y = 190.
        for (const double y : {200.0, 216.0, 232.0}) {
            painter.drawEllipse(QPointF(centre, y), 2.2, 2.2);
        }
        break;
    }
    case Outfit::cardigan: {
        QPainterPath opening;
        opening.moveTo(112, 140);
        opening.lineTo(144, 140);
        opening.lineTo(136, 240);
        opening.lineTo(120, 240);
        opening.closeSubpath();
        fill(painter, opening, colour(look.inner));
        painter.setBrush(colour(look.outfit).lighter(150));
        for (const double y : {192.0, 212.0, 232.0}) {
            painter.drawEllipse(QPointF(centre + 11, y), 2.2, 2.2);
        }
        break;
    }
    case Outfit::hoodie: {
        QPainterPath hood;
        hood.moveTo(92, 150);
        hood.cubicTo(100, 128, 156, 128, 164, 150);
        hood.cubicTo(150, 160, 106, 160, 92, 150);
        fill(painter, hood, colour(look.outfit).darker(112));
        painter.setPen(QPen(colour(look.inner).darker(120), 1.6));
        painter.drawLine(QPointF(120, 156), QPointF(118, 190));
        painter.drawLine(QPointF(136, 156), QPointF(138, 190));
        break;
    }
    // These four have no front of their own; drawCollar gives them their neckline. As there is no
    // default case, a compiler that checks switches can report a style added later.
    case Outfit::turtleneck:
    case Outfit::sweater:
    case Outfit::blouse:
    case Outfit::velvet:
        break;
    }
    painter.restore();
}

void drawCollar(QPainter& painter, const GuestLook& look) {
    if (look.outfitStyle == Outfit::turtleneck) {
        // Drawn outside the torso's clip, so that it can cover the neck from y = 118 down to 150.
        QPainterPath collar;
        collar.addRoundedRect(QRectF(110, 118, 36, 32), 9, 9);
        fill(painter, collar, verticalShade(look.outfit, 118, 150, 125, 110));
    } else if (look.outfitStyle == Outfit::sweater) {
        painter.setPen(QPen(colour(look.outfit).darker(125), 4));
        painter.setBrush(Qt::NoBrush);
        // drawArc counts sixteenths of a degree anticlockwise from three o'clock. This runs from
        // 200° over 140° to 340°, the lower part of the ellipse, which sags to y = 150 in the
        // middle.
        painter.drawArc(QRectF(110, 124, 36, 26), 200 * 16, 140 * 16);
    } else if (look.outfitStyle == Outfit::blouse || look.outfitStyle == Outfit::velvet) {
        painter.setPen(QPen(colour(look.inner).darker(125), 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(104, 112, 48, 46), 205 * 16, 130 * 16);
    }
}

void drawNeckwear(QPainter& painter, const GuestLook& look) {
    const QColor accent = colour(look.accent);
    // extras is a set of bits tested one by one, so a guest can wear several pieces. Later ones
    // lie over earlier ones, such as pearls over a scarf.
    if (look.extras & tie) {
        QPainterPath knot;
        knot.moveTo(124, 141);
        knot.lineTo(132, 141);
        knot.lineTo(130, 149);
        knot.lineTo(126, 149);
        knot.closeSubpath();
        QPainterPath blade;
        blade.moveTo(126, 149);
        blade.lineTo(130, 149);
        blade.lineTo(134, 186);
        blade.lineTo(centre, 194);
        blade.lineTo(122, 186);
        blade.closeSubpath();
        fill(painter, knot, accent.darker(115));
        fill(painter, blade, accent);
    }
    if (look.extras & bowTie) {
        QPainterPath bow;
        bow.moveTo(centre, 146);
        bow.lineTo(116, 139);
        bow.lineTo(116, 153);
        bow.closeSubpath();
        bow.moveTo(centre, 146);
        bow.lineTo(140, 139);
        bow.lineTo(140, 153);
        bow.closeSubpath();
        fill(painter, bow, accent);
        painter.setBrush(accent.darker(130));
        // Covers the point at (128, 146) where the two triangles meet.
        painter.drawEllipse(QPointF(centre, 146), 3, 3.2);
    }
    if (look.extras & scarf) {
        QPainterPath wrap;
        wrap.addRoundedRect(QRectF(104, 134, 48, 18), 9, 9);
        QPainterPath end;
        end.moveTo(134, 140);
        end.lineTo(148, 142);
        end.lineTo(146, 196);
        end.lineTo(134, 194);
        end.closeSubpath();
        // The hanging end goes first, so that the wrap, which spans y = 134 to 152, hides its
        // upper edge.
        fill(painter, end, accent.darker(112));
        fill(painter, wrap, verticalShade(look.accent, 134, 152, 118, 112));
    }
    if (look.extras & pearls) {
        painter.setPen(QPen(QColor(0x9a, 0x92, 0x86), 0.6));
        painter.setBrush(QColor(0xf8, 0xf4, 0xea));
        for (int bead = 0; bead <= 12; ++bead) {
            const double t = bead / 12.0;
            const double x = 110 + 36 * t;
            // A parabola that hangs 10 units deep: y = 146 at both ends and 156 in the middle.
            // Bead 3 has t = 0.25, so it lies at x = 119 and y = 146 + 10 * 0.75 = 153.5.
            const double y = 146 + 10 * (1 - (2 * t - 1) * (2 * t - 1));
            painter.drawEllipse(QPointF(x, y), 2.3, 2.3);
        }
    }
    if (look.extras & necklace) {
        painter.setPen(QPen(colour(0xd9a441), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(110, 126, 36, 28), 200 * 16, 140 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(0xd9a441));
        // Hangs at the lowest point of the chain, the bottom of the arc's box at 126 + 28 = 154.
        painter.drawEllipse(QPointF(centre, 154), 2.4, 2.8);
    }
    if (look.extras & brooch) {
        painter.setPen(QPen(colour(0xa77a2a), 0.8));
        painter.setBrush(colour(0xe2b655));
        painter.drawEllipse(QPointF(100, 176), 5, 5);
        painter.setBrush(colour(0xf6e3a8));
        painter.drawEllipse(QPointF(99, 175), 1.8, 1.8);
    }
}

void drawBody(QPainter& painter, const GuestLook& look) {
    const Head head = headOf(look);
    // Neck, with a shadow under the chin.
    const double neckTop = headPlacement(look).map(QPointF(centre, head.middle.y() + head.ry - 14)).y();
    QPainterPath neck;
    neck.addRoundedRect(QRectF(centre - 12, neckTop, 24, 150 - neckTop), 8, 8);
    QLinearGradient neckShade(0, neckTop, 0, 150);
    neckShade.setColorAt(0, colour(look.skin).darker(135));
    neckShade.setColorAt(0.5, colour(look.skin).darker(112));
    neckShade.setColorAt(1, colour(look.skin));
    fill(painter, neck, neckShade);
    // Painted after the neck to hide its lower end, which reaches 9 units below the neckline.
    fill(painter, torsoPath(), verticalShade(look.outfit, 140, 236));
    drawOutfitFront(painter, look);
    drawCollar(painter, look);
    drawNeckwear(painter, look);
    // A soft edge of light on the shoulders.
    painter.setPen(QPen(QColor(255, 255, 255, 34), 2));
    painter.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.moveTo(46, 180);
    rim.cubicTo(58, 163, 92, 154, 113, 143);
    rim.moveTo(210, 180);
    rim.cubicTo(198, 163, 164, 154, 143, 143);
    painter.drawPath(rim);
}

// Hair that falls behind the shoulders or the head.
void drawBackHair(QPainter& painter, const GuestLook& look) {
    const QColor hair = colour(look.hair);
    const Head head = headOf(look);
    // The caller has set headPlacement, so this and the offsets below are head units. For a human
    // the crown is at 86 - 33 = 53.
    const double top = head.middle.y() - head.ry;
    switch (look.hairStyle) {
    case Hair::long_: {
        QPainterPath fall;
        // Ends at top + 118, for a human y = 171 before placement, well below the neckline. The
        // torso is painted afterwards and hides what overlaps it, which puts the hair behind the
        // shoulders.
        fall.moveTo(centre - 30, top + 12);
        fall.cubicTo(centre - 46, top + 50, centre - 44, top + 96, centre - 38, top + 118);
        fall.lineTo(centre + 38, top + 118);
        fall.cubicTo(centre + 44, top + 96, centre + 46, top + 50, centre + 30, top + 12);
        fall.closeSubpath();
        fill(painter, fall, verticalShade(look.hair, top, top + 118, 110, 125));
        break;
    }
    case Hair::bob: {
        QPainterPath bob;
        bob.addRoundedRect(QRectF(centre - 36, top - 2, 72, 80), 30, 30);
        fill(painter, bob, hair);
        break;
    }
    case Hair::curls:
        painter.setPen(Qt::NoPen);
        painter.setBrush(hair.darker(110));
        for (int curl = 0; curl < 16; ++curl) {
            const double angle = 3.14159 * (0.95 + 1.1 * curl / 15.0);
            const QPointF at(centre + 40 * std::cos(angle), head.middle.y() - 4 + 44 * std::sin(angle) * -1);
            painter.drawEllipse(at, 13, 13);
        }
        painter.drawEllipse(QPointF(centre - 34, head.middle.y() + 26), 13, 15);
        painter.drawEllipse(QPointF(centre + 34, head.middle.y() + 26), 13, 15);
        break;
    case Hair::braid: {
        painter.setPen(QPen(hair.darker(125), 0.8));
        painter.setBrush(hair);
        for (int part = 0; part < 6; ++part) {
            // Steps of 13 are shorter than a part's height of 17, so the parts overlap and form
            // one braid.
            painter.drawEllipse(QPointF(centre + 30 + part * 2.5, head.middle.y() + 24 + part * 13), 7, 8.5);
        }
        break;
    }
    case Hair::bun:
        // Reaches from top - 19 to top + 7, and the head painted later covers its lower rim.
        fill(painter, ellipse({centre, top - 6}, 15, 13), hair);
        break;
    default:
        break;
    }
}

void drawEars(QPainter& painter, const GuestLook& look, const Head& head) {
    if (look.mascot) {
        for (const double side : {-1.0, 1.0}) {
            QPainterPath ear;
            // The ears come before the face. Both base corners, 30 across and 14 up, and 12 across
            // and 28 up from the middle, lie just inside the head's ellipse of 34 by 31, so the
            // face hides the joint.
            ear.moveTo(centre + side * 30, head.middle.y() - 14);
            ear.lineTo(centre + side * 32, head.middle.y() - 52);
            ear.lineTo(centre + side * 12, head.middle.y() - 28);
            ear.closeSubpath();
            fill(painter, ear, colour(look.skin).darker(106));
            QPainterPath inner;
            inner.moveTo(centre + side * 27, head.middle.y() - 20);
            inner.lineTo(centre + side * 30, head.middle.y() - 44);
            inner.lineTo(centre + side * 17, head.middle.y() - 28);
            inner.closeSubpath();
            fill(painter, inner, colour(look.hair));
        }
        return;
    }
    for (const double side : {-1.0, 1.0}) {
        fill(painter, ellipse({centre + side * head.rx, head.middle.y() + 4}, 4.5, 7.5),
             colour(look.skin).darker(108));
    }
}

void drawHeadShape(QPainter& painter, const GuestLook& look, const Head& head) {
    // The bright spot sits up and to the left of the middle, the same side as the glint in the
    // eyes.
    QRadialGradient shade(head.middle + QPointF(-6, -10), head.rx * 1.5);
    shade.setColorAt(0, colour(look.skin).lighter(106));
    shade.setColorAt(1, colour(look.skin).darker(118));
    QPainterPath face;
    if (look.mascot) {
        face.addEllipse(head.middle, head.rx, head.ry);
        // Fur tufts at the cheeks.
        for (const double side : {-1.0, 1.0}) {
            QPainterPath tuft;
            tuft.moveTo(centre + side * (head.rx - 4), head.middle.y() - 2);
            tuft.lineTo(centre + side * (head.rx + 9), head.middle.y() + 14);
            tuft.lineTo(centre + side * (head.rx - 6), head.middle.y() + 20);
            tuft.closeSubpath();
            // United instead of added, because overlapping subpaths would cancel out under
            // QPainterPath's default odd-even fill and leave holes. One path also gets one
            // unbroken shade.
            face = face.united(tuft);
        }
    } else {
        // The curve doesn't reach its control points: with 1.1 rx and 1.05 rx the half width comes
        // to about 0.81 rx, 21 instead of 26 for a human. Hair, ears and earrings are measured
        // from rx itself.
        face.moveTo(head.middle.x(), head.middle.y() - head.ry);
        face.cubicTo(head.middle.x() + head.rx * 1.1, head.middle.y() - head.ry,
                     head.middle.x() + head.rx * 1.05, head.middle.y() + head.ry * 0.45, head.middle.x(),
                     head.middle.y() + head.ry);
        face.cubicTo(head.middle.x() - head.rx * 1.05, head.middle.y() + head.ry * 0.45,
                     head.middle.x() - head.rx * 1.1, head.middle.y() - head.ry, head.middle.x(),
                     head.middle.y() - head.ry);
    }
    fill(painter, face, shade);
    if (look.mascot) {
        fill(painter, ellipse({centre, head.middle.y() + 12}, 17, 12), colour(look.skin).lighter(118));
        QPainterPath nose;
        nose.moveTo(centre - 5, head.middle.y() + 5);
        nose.lineTo(centre + 5, head.middle.y() + 5);
        nose.lineTo(centre, head.middle.y() + 10);
        nose.closeSubpath();
        fill(painter, nose, QColor(0x2b, 0x22, 0x24));
    }
}

void drawEyes(QPainter& painter, const GuestLook& look, const Head& head) {
    // drawHeadwear repeats these spreads and the mascot's offset of -4 to place the glasses, so
    // both have to change together.
    const double spread = look.mascot ? 13 : 10.5;
    const double y = head.middle.y() + (look.mascot ? -4 : 0);
    const double size = look.mascot ? 4.2 : 2.8;
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(centre + side * spread, y);
        if (!look.mascot) {
            fill(painter, ellipse(eye, 5, 3.2), QColor(0xf7, 0xf3, 0xec));
        }
        fill(painter, ellipse(eye, size, size), QColor(0x2a, 0x1f, 0x1c));
        fill(painter, ellipse(eye + QPointF(-size * 0.35, -size * 0.35), size * 0.3, size * 0.3),
             QColor(255, 255, 255, 220));
    }
    // Brows.
    const bool bushy = (look.extras & bushyBrows) != 0;
    // darker(100) leaves a colour as it is, so a human's bushy brows keep the hair's own colour
    // and stand out by their width.
    const QColor brow = look.mascot ? colour(look.hair) : colour(look.hair).darker(bushy ? 100 : 115);
    painter.setPen(QPen(brow, bushy ? 3.6 : 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const double side : {-1.0, 1.0}) {
        QPainterPath arc;
        arc.moveTo(centre + side * (spread - 6), y - 8);
        arc.quadTo(centre + side * spread, y - 11, centre + side * (spread + 6), y - 7.5);
        painter.drawPath(arc);
    }
}

void drawNoseAndMouth(QPainter& painter, const GuestLook& look, const Head& head) {
    const std::array<double, 4> mouth = unplacedMouth(look);
    // Turns the fractions back into head units. The painter already carries the placement, so
    // mapping the point through headPlacement here would apply it twice.
    const QPointF mouthCentre(mouth[0] * canvasWidth, mouth[1] * canvasHeight);
    const double halfWidth = mouth[2] * canvasWidth;
    const double halfHeight = mouth[3] * canvasHeight;
    if (!look.mascot) {
        painter.setPen(QPen(colour(look.skin).darker(135), 1.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath nose;
        nose.moveTo(centre - 1, head.middle.y() + 4);
        nose.quadTo(centre - 4, head.middle.y() + 12, centre + 1, head.middle.y() + 13);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(nose);
    }
    const QColor lips = look.mascot ? QColor(0x3a, 0x2c, 0x2e) : colour(look.skin).darker(145);
    painter.setPen(QPen(lips, look.mascot ? 1.6 : 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile;
    // The ends lie 0.25 of the half height above the centre. The curve goes only halfway towards
    // its control point, so its lowest point is (-0.25 + 0.75) / 2 = 0.25 below, which centres the
    // line on the mouth.
    smile.moveTo(mouthCentre + QPointF(-halfWidth, -0.25 * halfHeight));
    smile.quadTo(mouthCentre + QPointF(0, 0.75 * halfHeight),
                 mouthCentre + QPointF(halfWidth, -0.25 * halfHeight));
    // The brush has to be empty or the smile would be filled as a shape. For humans it was cleared
    // with the nose above; for mascots drawEyes left it empty.
    painter.drawPath(smile);
}

void drawFacialHair(QPainter& painter, const GuestLook& look, const Head& head) {
    const QColor hair = colour(look.hair);
    if (look.extras & beard) {
        QPainterPath chin;
        const double y = head.middle.y();
        // The outline is tied to the head, and only the lip patch below follows mouthDrop. The
        // control points lie 10 below the chin, but the curve stops at 0.25 * 2 + 0.75 * 43 =
        // 32.75 under a human's middle, just short of the chin at 33.
        chin.moveTo(centre - head.rx + 1, y + 2);
        chin.cubicTo(centre - head.rx, y + head.ry + 10, centre + head.rx, y + head.ry + 10,
                     centre + head.rx - 1, y + 2);
        chin.cubicTo(centre + 18, y + 22, centre + 10, y + 16, centre, y + 17);
        chin.cubicTo(centre - 10, y + 16, centre - 18, y + 22, centre - head.rx + 1, y + 2);
        fill(painter, chin, look.mascot ? colour(look.skin).lighter(104) : hair);
        const std::array<double, 4> mouth = unplacedMouth(look);
        // A patch of darkened skin around the mouth, on which drawNoseAndMouth later draws the
        // lips.
        fill(painter, ellipse({mouth[0] * canvasWidth, mouth[1] * canvasHeight + 1}, 7, 3.2),
             colour(look.skin).darker(150));
    }
    if (look.extras & moustache) {
        QPainterPath tache;
        // Placed from the head's middle, so a change to mouthDrop moves the mouth but not the
        // moustache.
        tache.moveTo(centre, head.middle.y() + 15);
        tache.cubicTo(centre - 6, head.middle.y() + 13, centre - 12, head.middle.y() + 16, centre - 12,
                      head.middle.y() + 20);
        tache.cubicTo(centre - 6, head.middle.y() + 17, centre, head.middle.y() + 19, centre,
                      head.middle.y() + 17);
        tache.cubicTo(centre, head.middle.y() + 19, centre + 6, head.middle.y() + 17, centre + 12,
                      head.middle.y() + 20);
        tache.cubicTo(centre + 12, head.middle.y() + 16, centre + 6, head.middle.y() + 13, centre,
                      head.middle.y() + 15);
        fill(painter, tache, hair);
    }
    if (look.extras & stubble) {
        QPainterPath jaw;
        jaw.moveTo(centre - head.rx + 3, head.middle.y() + 6);
        jaw.cubicTo(centre - head.rx + 2, head.middle.y() + head.ry + 2, centre + head.rx - 2,
                    head.middle.y() + head.ry + 2, centre + head.rx - 3, head.middle.y() + 6);
        jaw.cubicTo(centre + 10, head.middle.y() + 14, centre - 10, head.middle.y() + 14,
                    centre - head.rx + 3, head.middle.y() + 6);
        // An alpha of 46 out of 255 lets the skin show through.
        fill(painter, jaw, QColor(40, 30, 28, 46));
    }
}

// Hair on top of the head, in front of the face's edge.
void drawFrontHair(QPainter& painter, const GuestLook& look, const Head& head) {
    // Mascots leave before the switch, so hairStyle has no effect on them here and look.hair only
    // colours the tuft.
    if (look.mascot) {
        // A small tuft of darker fur on the crown.
        QPainterPath tuft;
        tuft.moveTo(centre - 8, head.middle.y() - head.ry + 2);
        tuft.lineTo(centre - 2, head.middle.y() - head.ry - 7);
        tuft.lineTo(centre + 2, head.middle.y() - head.ry + 1);
        tuft.lineTo(centre + 8, head.middle.y() - head.ry - 5);
        tuft.lineTo(centre + 9, head.middle.y() - head.ry + 4);
        tuft.closeSubpath();
        fill(painter, tuft, colour(look.hair));
        return;
    }
    const QColor hair = colour(look.hair);
    const double top = head.middle.y() - head.ry;
    const double y = head.middle.y();
    QPainterPath cover;
    switch (look.hairStyle) {
    case Hair::balding:
        // Two patches at the sides are all this style gets; the return skips the fill of the
        // cover, which is still empty.
        fill(painter, ellipse({centre - head.rx + 2, y - 6}, 5, 11), hair);
        fill(painter, ellipse({centre + head.rx - 2, y - 6}, 5, 11), hair);
        return;
    case Hair::temples:
    case Hair::crop:
    case Hair::slicked:
        // The first curve goes along the top from left to right, the second comes back as the
        // hairline. For a human its middle lies at 0.25 * 82 + 0.75 * 67 = 70.75, above the brows.
        cover.moveTo(centre - head.rx - 1, y - 4);
        cover.cubicTo(centre - head.rx - 2, top - 8, centre + head.rx + 2, top - 8, centre + head.rx + 1,
                      y - 4);
        cover.cubicTo(centre + head.rx - 4, top + 14, centre - head.rx + 4, top + 14, centre - head.rx - 1,
                      y - 4);
        break;
    case Hair::sidePart:
    case Hair::pixie:
        cover.moveTo(centre - head.rx - 1, y - 2);
        cover.cubicTo(centre - head.rx - 3, top - 10, centre + head.rx + 3, top - 8, centre + head.rx + 1,
                      y - 4);
        cover.cubicTo(centre + head.rx - 6, top + 10, centre - 2, top + 18, centre - 10, top + 8);
        cover.cubicTo(centre - 16, top + 16, centre - head.rx + 2, top + 22, centre - head.rx - 1, y - 2);
        break;
    case Hair::wavy:
    case Hair::curls:
        cover.moveTo(centre - head.rx - 2, y);
        cover.cubicTo(centre - head.rx - 8, top - 14, centre + head.rx + 8, top - 14, centre + head.rx + 2,
                      y);
        cover.cubicTo(centre + head.rx - 4, top + 14, centre + 8, top + 6, centre, top + 14);
        cover.cubicTo(centre - 8, top + 6, centre - head.rx + 4, top + 14, centre - head.rx - 2, y);
        break;
    case Hair::fringe:
        cover.moveTo(centre - head.rx - 2, y + 4);
        cover.cubicTo(centre - head.rx - 4, top - 10, centre + head.rx + 4, top - 10, centre + head.rx + 2,
                      y + 4);
        // The fringe ends in a straight line at top + 22, for a human y = 75, just above the
        // brows.
        cover.lineTo(centre + head.rx - 3, top + 22);
        cover.lineTo(centre - head.rx + 3, top + 22);
        cover.closeSubpath();
        break;
    case Hair::bob:
    case Hair::long_:
    case Hair::bun:
    case Hair::braid:
        cover.moveTo(centre - head.rx - 3, y + 6);
        cover.cubicTo(centre - head.rx - 6, top - 10, centre + head.rx + 6, top - 10, centre + head.rx + 3,
                      y + 6);
        cover.cubicTo(centre + head.rx - 2, top + 16, centre + 6, top + 8, centre - 4, top + 4);
        cover.cubicTo(centre - 12, top + 14, centre - head.rx + 2, top + 16, centre - head.rx - 3, y + 6);
        break;
    }
    fill(painter, cover, verticalShade(look.hair, top - 10, y, 118, 110));
    // Temples and slicked share the crop's cover and differ only by what is painted on it from
    // here on.
    if (look.hairStyle == Hair::temples) {
        fill(painter, ellipse({centre - head.rx + 1, y - 4}, 3.5, 8), QColor(0xc8, 0xc8, 0xcc));
        fill(painter, ellipse({centre + head.rx - 1, y - 4}, 3.5, 8), QColor(0xc8, 0xc8, 0xcc));
    }
    if (look.hairStyle == Hair::slicked) {
        painter.setPen(QPen(hair.lighter(160), 1));
        painter.setBrush(Qt::NoBrush);
        // From 30° to 150°, the upper part of the ellipse, as a shine on the hair.
        painter.drawArc(QRectF(centre - 18, top - 2, 36, 20), 30 * 16, 120 * 16);
    }
}

void drawHeadwear(QPainter& painter, const GuestLook& look, const Head& head) {
    const QColor accent = colour(look.accent);
    const double top = head.middle.y() - head.ry;
    if (look.extras & cap) {
        QPainterPath crown;
        crown.moveTo(centre - head.rx - 3, top + 20);
        crown.cubicTo(centre - head.rx - 2, top - 12, centre + head.rx + 2, top - 12, centre + head.rx + 3,
                      top + 20);
        crown.closeSubpath();
        fill(painter, crown, verticalShade(look.accent, top - 10, top + 20, 120, 110));
        QPainterPath visor;
        // Starts one unit above the crown's lower edge at top + 20, so the two shapes overlap at
        // the sides and no gap opens.
        visor.moveTo(centre - head.rx - 4, top + 19);
        visor.cubicTo(centre - 10, top + 30, centre + 10, top + 30, centre + head.rx + 4, top + 19);
        visor.cubicTo(centre + 10, top + 23, centre - 10, top + 23, centre - head.rx - 4, top + 19);
        fill(painter, visor, accent.darker(130));
    }
    if (look.extras & (glasses | roundGlasses)) {
        // With both bits set the round shape wins, while a human's frame still takes the accent
        // colour. Round glasses alone, and a mascot's glasses, get the fixed dark frame.
        const bool round = (look.extras & roundGlasses) != 0;
        const double y = head.middle.y() + (look.mascot ? -4 : 0);
        const double spread = look.mascot ? 13 : 10.5;
        const QColor frame = (look.extras & glasses) && !look.mascot ? accent : QColor(0x2a, 0x3a, 0x4a);
        painter.setPen(QPen(frame, round ? 1.6 : 1.3));
        painter.setBrush(QColor(255, 255, 255, 26));
        for (const double side : {-1.0, 1.0}) {
            // Each lens reaches 8 units to both sides of the eye and the bridge spans what is
            // left: from -2.5 to 2.5 around the centre for a human, as 10.5 - 8 = 2.5, and from -5
            // to 5 for a mascot.
            const QRectF lens(centre + side * spread - 8, y - 6, 16, 12);
            if (round) {
                painter.drawEllipse(lens.center(), 8, 8);
            } else {
                painter.drawRoundedRect(lens, 3.5, 3.5);
            }
        }
        painter.drawLine(QPointF(centre - spread + 8, y - 1), QPointF(centre + spread - 8, y - 1));
    }
    if (look.extras & earrings) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(0xe0b050));
        // Meets the lower end of a human ear, whose ellipse ends 4 + 7.5 = 11.5 below the head's
        // middle.
        painter.drawEllipse(QPointF(centre - head.rx, head.middle.y() + 14), 2.6, 2.6);
        painter.drawEllipse(QPointF(centre + head.rx, head.middle.y() + 14), 2.6, 2.6);
    }
}

} // namespace

std::array<double, 4> guestMouth(const GuestLook& look) {
    const std::array<double, 4> mouth = unplacedMouth(look);
    const QTransform placement = headPlacement(look);
    // For a human with headScale 1.25, headLift 4 and mouthDrop 20 the mouth goes from y = 106 to
    // 86 + 4 + 20 * 1.25 = 115, reported as 115 / 236 = 0.487.
    const QPointF middle = placement.map(QPointF(mouth[0] * canvasWidth, mouth[1] * canvasHeight));
    // The placement has no rotation and scales both axes alike, so m11 is headScale and holds for
    // the half width and the half height.
    const double scale = placement.m11();
    return {middle.x() / canvasWidth, middle.y() / canvasHeight, mouth[2] * scale, mouth[3] * scale};
}

QImage drawGuestFigure(const GuestLook& look, int scale) {
    // The pixel size is a whole multiple of the canvas, so the fractions from guestMouth hold at
    // each scale. scale must be at least 1, or there is no image to paint on.
    QImage image(static_cast<int>(canvasWidth) * scale, static_cast<int>(canvasHeight) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const Head head = headOf(look);
    painter.save();
    // true combines the placement with the scale set above, which would otherwise be replaced. The
    // save and restore around it keep the placement away from the body.
    painter.setTransform(headPlacement(look), true);
    drawBackHair(painter, look);
    painter.restore();
    drawBody(painter, look);
    // Not undone, since only parts of the head follow. Facial hair comes before the mouth so that
    // the lips stay visible on a beard, and headwear comes last to lie over hair and eyes.
    painter.setTransform(headPlacement(look), true);
    drawEars(painter, look, head);
    drawHeadShape(painter, look, head);
    drawFacialHair(painter, look, head);
    drawEyes(painter, look, head);
    drawNoseAndMouth(painter, look, head);
    drawFrontHair(painter, look, head);
    drawHeadwear(painter, look, head);
    painter.end();
    return image;
}
