/*
 * Paints one standing character as a stack of layers on a single transparent image: tail, legs,
 * skirt, bust, arms. Later layers hide the upper ends of earlier ones, so the order of the calls
 * is part of the drawing. Shapes are laid out in canvas units and the painter's scale turns them
 * into pixels; only the bust, which arrives as a finished image, needs the scale itself. Legs and
 * arms are described once and mirrored about the centre by a side factor of -1 or 1. The garment
 * is looked up once, and both the legs and the skirt choose from it what to draw.
 */
#include "hall_figure.h"

#include "guest_figure.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstring>

namespace {

// Layout units, not pixels: at scale 2 the image is 512 pixels wide while x = 128 is still its
// middle.
constexpr double canvasWidth = 256;
constexpr double canvasHeight = 480;
constexpr double centre = canvasWidth / 2;
// Where the seated figure's canvas (256 × 236) ends: its chest meets the standing body here.
constexpr double bustBottom = 235;
constexpr double floorLine = canvasHeight;

// The tables hold plain red, green and blue values without alpha. This constructor ignores the
// alpha byte, so the colours come out opaque.
QColor colour(QRgb value) {
    return QColor(value);
}

// The top and bottom are canvas positions, not relative to the shape. Shapes given the same range
// and colour therefore match where they meet, as the seat and the trouser legs do.
QLinearGradient verticalShade(const QColor& base, double top, double bottom) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, base.lighter(108));
    gradient.setColorAt(1, base.darker(140));
    return gradient;
}

// Clears the pen each time because the crease and the skirt's folds leave theirs set on the
// painter, which would outline the next shape.
void fill(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(path);
}

// The torso from the shoulders to the waist, where the bust drawn at the table ends.
QPainterPath torsoOutline(bool male) {
    // Half the waist's width: 46 puts the sides at x = 82 and 174. The seat (45 or 37) and the
    // skirt (38) start at nearly the same width, so change them together or a step shows at the
    // waist.
    const double waist = male ? 46 : 38;
    QPainterPath path;
    path.moveTo(centre, 120);
    path.lineTo(centre + 62, 120);
    path.cubicTo(centre + 78, 160, centre + 70, 200, centre + waist, bustBottom);
    path.lineTo(centre - waist, bustBottom);
    path.cubicTo(centre - 70, 200, centre - 78, 160, centre - 62, 120);
    path.closeSubpath();
    return path;
}

// What a character wears below the waist and on the feet.
enum class Lower { trousers, skirt, dress };

struct LowerLook {
    const char* id;
    Lower lower;
    QRgb cloth;
    QRgb shoes;
};

// Rows are found by id, so their order does not matter. A mascot's shoe colour is not used, as its
// paws take the hair colour.
constexpr LowerLook lowerLooks[] = {
    {"mira", Lower::trousers, 0x2a2a30, 0x141416},   {"georgiy", Lower::trousers, 0x1a2743, 0x1a1210},
    {"sofia", Lower::dress, 0xe8dcc6, 0xb08d4e},     {"buran", Lower::trousers, 0x231d29, 0x121015},
    {"timur", Lower::trousers, 0x2e3036, 0x1a1a1c},  {"nika", Lower::trousers, 0x35455f, 0xe9e2d3},
    {"daniel", Lower::trousers, 0x3b3f48, 0x5a3a22}, {"alina", Lower::dress, 0x1d6b6b, 0x20282a},
    {"roman", Lower::trousers, 0x9c8463, 0x3a2618},  {"leila", Lower::trousers, 0x0c523a, 0x1a1414},
    {"mark", Lower::trousers, 0x44474d, 0x2a2420},   {"arsen", Lower::trousers, 0x2c2e33, 0x111111},
    {"vera", Lower::skirt, 0xd9cbb0, 0x8a6d4a},      {"ilya", Lower::trousers, 0x535b66, 0x2b1e16},
    {"nadezhda", Lower::skirt, 0x19191d, 0xa3202b},  {"tamara", Lower::skirt, 0x3f5568, 0x2a2a2e},
    {"oskar", Lower::trousers, 0x5a5048, 0x3a2416},  {"yuna", Lower::trousers, 0xcfc2a8, 0xf0ece4},
    {"samir", Lower::trousers, 0x121215, 0x0c0c0d},  {"kira", Lower::trousers, 0x1f1f24, 0x141414},
    {"viktor", Lower::trousers, 0x4d4a46, 0x3a2618}, {"iney", Lower::trousers, 0xe9e6de, 0xd8d3c8},
    {"taya", Lower::dress, 0x1f3f8f, 0xd9a441},      {"ded-sneg", Lower::trousers, 0x6f7a86, 0xcfd3d8},
    {"viola", Lower::trousers, 0x5e2a55, 0x2a1420},  {"henrik", Lower::trousers, 0x3a3f4a, 0x5a3a22},
    {"celeste", Lower::skirt, 0xc9a24e, 0xe9dcc2},   {"sever", Lower::trousers, 0x15472f, 0x0f1a14},
};

LowerLook lowerOf(const GuestLook& look) {
    for (const LowerLook& lower : lowerLooks) {
        if (std::strcmp(lower.id, look.id) == 0) {
            return lower;
        }
    }
    // A character without a row still gets a complete figure: trousers in the outfit's colour and
    // nearly black shoes.
    return {look.id, Lower::trousers, look.outfit, 0x151515};
}

void drawLegs(QPainter& painter, const GuestLook& look, const LowerLook& lower, bool male) {
    const QColor cloth = colour(lower.cloth);
    const double footTop = floorLine - 14;
    const double waist = male ? 45 : 37;
    const double hip = male ? 47 : 42;
    // Legs showing below a skirt or dress are skin (a mascot's fur).
    const bool bareLegs = lower.lower != Lower::trousers;
    // The seat joins the trouser legs to the waist. It starts 6 units above the bust's lower edge,
    // so the bust painted later overlaps it and no gap opens. Under a skirt it is left out, since
    // the skirt covers the same stretch.
    if (!bareLegs) {
        QPainterPath seat;
        seat.moveTo(centre - waist, bustBottom - 6);
        seat.lineTo(centre + waist, bustBottom - 6);
        seat.cubicTo(centre + hip, 256, centre + hip, 270, centre + hip - 2, 292);
        seat.lineTo(centre - hip + 2, 292);
        seat.cubicTo(centre - hip, 270, centre - hip, 256, centre - waist, bustBottom - 6);
        seat.closeSubpath();
        fill(painter, seat, verticalShade(cloth, bustBottom, 480));
    }
    for (const double side : {-1.0, 1.0}) {
        QPainterPath leg;
        // The inner edges start 2 units either side of the centre, leaving a gap of 4. With
        // trousers the seat, which reaches down to 292, fills the top of that gap.
        leg.moveTo(centre + side * 2, 282);
        leg.lineTo(centre + side * (hip - 2), 282);
        leg.cubicTo(centre + side * (hip - 4), 360, centre + side * (male ? 34 : 26), 420,
                    centre + side * (male ? 33 : 22), footTop);
        leg.lineTo(centre + side * 9, footTop);
        leg.cubicTo(centre + side * 9, 400, centre + side * 4, 330, centre + side * 2, 282);
        leg.closeSubpath();
        const QColor legColour = bareLegs ? colour(look.skin) : cloth;
        fill(painter, leg, verticalShade(legColour, bustBottom, 480));
        // A shoe, or a mascot's paw, pointing a little outwards.
        QPainterPath shoe;
        const double heel = centre + side * (male ? 11 : 9);
        const double toe = centre + side * (male ? 46 : 34);
        // The shoe begins 4 units above the leg's end, at 462 against 466, so the two overlap at
        // the ankle.
        shoe.moveTo(heel, footTop - 4);
        shoe.lineTo(toe - side * 8, footTop - 4);
        shoe.quadTo(toe + side * 4, footTop, toe, floorLine);
        shoe.lineTo(heel, floorLine);
        shoe.closeSubpath();
        fill(painter, shoe, look.mascot ? QBrush(colour(look.hair)) : QBrush(colour(lower.shoes)));
    }
    if (!bareLegs) {
        // The crease between the legs.
        painter.setPen(QPen(cloth.darker(150), 1.6));
        painter.drawLine(QPointF(centre, 276), QPointF(centre, 300));
    }
}

void drawSkirt(QPainter& painter, const LowerLook& lower) {
    if (lower.lower == Lower::trousers) {
        return;
    }
    const bool dress = lower.lower == Lower::dress;
    // The hem decides how much leg shows: bare skin runs from about 364 under a skirt, or 400
    // under a dress, to the shoes at 462.
    const double hem = dress ? 400 : 364;
    const double flare = dress ? 62 : 54;
    QPainterPath skirt;
    skirt.moveTo(centre - 38, bustBottom - 6);
    skirt.lineTo(centre + 38, bustBottom - 6);
    skirt.cubicTo(centre + 46, 280, centre + flare, hem - 30, centre + flare, hem);
    skirt.quadTo(centre, hem + 8, centre - flare, hem);
    skirt.cubicTo(centre - flare, hem - 30, centre - 46, 280, centre - 38, bustBottom - 6);
    skirt.closeSubpath();
    // The shade ends 60 units below the hem, so the cloth never reaches its darkest tone: a
    // skirt's hem at 364 lies about 68% of the way along.
    fill(painter, skirt, verticalShade(colour(lower.cloth), bustBottom, hem + 60));
    // Soft folds.
    painter.setPen(QPen(colour(lower.cloth).darker(125), 1.4));
    for (const double x : {-22.0, 0.0, 22.0}) {
        // Folds fan out towards the hem: the outer ones start 11 units from the centre and end 22
        // from it.
        painter.drawLine(QPointF(centre + x * 0.5, 262), QPointF(centre + x, hem - 4));
    }
}

void drawTail(QPainter& painter, const GuestLook& look) {
    if (!look.mascot) {
        return;
    }
    QPainterPath tail;
    tail.moveTo(centre + 30, 300);
    tail.cubicTo(centre + 96, 300, centre + 112, 380, centre + 80, 430);
    tail.cubicTo(centre + 72, 400, centre + 60, 340, centre + 26, 330);
    tail.closeSubpath();
    QLinearGradient fur(centre + 30, 300, centre + 90, 430);
    fur.setColorAt(0, colour(look.skin).darker(110));
    fur.setColorAt(0.75, colour(look.skin));
    // Two stops only 0.01 apart make a sharp edge instead of a blend, which gives the last quarter
    // of the tail a pale tip.
    fur.setColorAt(0.76, colour(look.skin).lighter(130));
    fur.setColorAt(1, colour(look.skin).lighter(135));
    fill(painter, tail, fur);
}

// The bust drawn at the table, cut to the standing torso: its head, collar and front stay as they are.
void drawUpperBody(QPainter& painter, const GuestLook& look, bool male, int scale) {
    const QImage bust = drawGuestFigure(look, scale);
    QPainterPath keep;
    // Above 150 the full width is kept, so nothing beside the head is cut off; below that only the
    // torso outline remains.
    keep.addRect(QRectF(0, 0, canvasWidth, 150));
    keep = keep.united(torsoOutline(male));
    // The clip must not outlast the bust: the arms painted next reach outside the torso and down
    // past 290.
    painter.save();
    painter.setClipPath(keep);
    painter.drawImage(QRectF(0, 0, canvasWidth, bustBottom), bust);
    painter.restore();
}

void drawArms(QPainter& painter, const GuestLook& look, bool male) {
    const QColor sleeve = colour(look.outfit);
    const QColor hand = colour(look.skin);
    // Brings the lower arm and hand 6 units closer to the narrower body; the shoulder end stays
    // where it is.
    const double reach = male ? 0 : 6;
    for (const double side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(centre + side * 52, 156);
        arm.cubicTo(centre + side * 74, 160, centre + side * (82 - reach), 200, centre + side * (80 - reach),
                    290);
        arm.lineTo(centre + side * (60 - reach), 292);
        arm.cubicTo(centre + side * (60 - reach), 240, centre + side * 56, 200, centre + side * 50, 178);
        arm.closeSubpath();
        // Runs from the body outwards on either side, because both ends are mirrored along with
        // the arm.
        QLinearGradient shade(centre + side * 50, 0, centre + side * 82, 0);
        shade.setColorAt(0, sleeve.darker(135));
        shade.setColorAt(0.5, sleeve);
        shade.setColorAt(1, sleeve.darker(118));
        fill(painter, arm, shade);
        // The hand hangs relaxed, a little narrower than the sleeve.
        const QPointF knuckles(centre + side * (70 - reach), 301);
        QLinearGradient skin(knuckles.x(), 290, knuckles.x(), 314);
        skin.setColorAt(0, hand.darker(118));
        skin.setColorAt(1, hand);
        painter.setPen(Qt::NoPen);
        painter.setBrush(skin);
        // The hand starts at 288, just above the sleeve's end at 290 to 292, and is painted over
        // it so that no gap shows at the wrist.
        painter.drawRoundedRect(QRectF(knuckles.x() - 8, 288, 16, 25), 8, 8);
    }
}

} // namespace

QImage drawHallFigure(const GuestLook& look, bool male, int scale) {
    QImage image(static_cast<int>(canvasWidth) * scale, static_cast<int>(canvasHeight) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on every helper works in canvas units, so this must come before the first layer.
    painter.scale(scale, scale);
    const LowerLook lower = lowerOf(look);
    drawTail(painter, look);
    drawLegs(painter, look, lower, male);
    drawSkirt(painter, lower);
    drawUpperBody(painter, look, male, scale);
    drawArms(painter, look, male);
    // Finishes painting before the image is returned, so that no painter is still active on it.
    painter.end();
    return image;
}
