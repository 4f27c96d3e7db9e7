/*
 * Paints a named symbol in one colour as a filled vector path. Small builder functions lay the
 * shapes out on a 24 by 24 grid with y pointing down, and lines are turned into areas, so that
 * shapes can be united and cut out of each other. outlines() maps names to builders, and known,
 * outline and names all read that one table. paint runs the builder for the current name, then
 * centres and scales the grid to fit the item.
 */
#include "club_symbol.h"

#include "club_fonts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <numbers>

namespace {

// Returns the area a pen of this width would cover, to be filled rather than stroked again. The
// round caps add half the width beyond each end: a line from y 3 to 20 at width 2.4 covers 1.8 to
// 21.2.
QPainterPath stroked(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// A four-pointed star with concave sides about a centre.
QPainterPath sparkleAt(QPointF centre, double reach) {
    // Control points this close to the centre pull the sides inwards; a smaller factor makes the
    // points thinner. A reach of 10 gives 1.6.
    const double pinch = reach * 0.16;
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - reach);
    path.quadTo(centre.x() + pinch, centre.y() - pinch, centre.x() + reach, centre.y());
    path.quadTo(centre.x() + pinch, centre.y() + pinch, centre.x(), centre.y() + reach);
    path.quadTo(centre.x() - pinch, centre.y() + pinch, centre.x() - reach, centre.y());
    path.quadTo(centre.x() - pinch, centre.y() - pinch, centre.x(), centre.y() - reach);
    path.closeSubpath();
    return path;
}

QPainterPath sparkle() {
    return sparkleAt({12, 12}, 10);
}

QPainterPath sparkles() {
    QPainterPath path = sparkleAt({10, 13.5}, 8.5);
    path.addPath(sparkleAt({18.5, 5.5}, 4));
    path.addPath(sparkleAt({19.5, 18.5}, 2.8));
    // addPath only collects the stars. simplified merges them into one outline, because under the
    // default odd-even rule overlapping parts would turn into holes.
    return path.simplified();
}

QPainterPath arrowDown() {
    QPainterPath path;
    path.moveTo(12, 3);
    path.lineTo(12, 20);
    path.moveTo(5, 13);
    path.lineTo(12, 20);
    path.lineTo(19, 13);
    return stroked(path, 2.4);
}

QPainterPath waveformPath() {
    QPainterPath path;
    path.moveTo(1.5, 12);
    for (const QPointF& point : {QPointF(4.5, 12), QPointF(7, 7), QPointF(9.5, 17.5), QPointF(12.5, 3.5),
                                 QPointF(15.5, 20.5), QPointF(18, 9), QPointF(20, 12), QPointF(22.5, 12)}) {
        path.lineTo(point);
    }
    return stroked(path, 2);
}

// One mask: a brow line on top, cheeks narrowing to a rounded chin.
QPainterPath mask(QPointF topLeft, double width, double height) {
    const double left = topLeft.x();
    const double top = topLeft.y();
    QPainterPath path;
    path.moveTo(left, top + height * 0.1);
    // The control point lies above the box, but the curve goes only halfway towards it: its middle
    // is at top + 0.01 of the height, so the brow stays inside the box.
    path.quadTo(left + width / 2, top - height * 0.08, left + width, top + height * 0.1);
    path.cubicTo(left + width, top + height * 0.75, left + width * 0.7, top + height, left + width / 2,
                 top + height);
    path.cubicTo(left + width * 0.3, top + height, left, top + height * 0.75, left, top + height * 0.1);
    path.closeSubpath();
    return path;
}

QPainterPath maskFeatures(QPointF topLeft, double width, double height, bool smiling) {
    const double left = topLeft.x();
    const double top = topLeft.y();
    QPainterPath holes;
    holes.addEllipse(QPointF(left + width * 0.3, top + height * 0.35), width * 0.11, height * 0.07);
    holes.addEllipse(QPointF(left + width * 0.7, top + height * 0.35), width * 0.11, height * 0.07);
    QPainterPath mouth;
    const double mouthY = top + height * 0.66;
    mouth.moveTo(left + width * 0.28, mouthY);
    // With y pointing down, a control point below the corners makes a smile and one above them a
    // frown.
    mouth.quadTo(left + width / 2, mouthY + (smiling ? 1 : -1) * height * 0.16, left + width * 0.72, mouthY);
    holes.addPath(stroked(mouth, 1.4));
    return holes;
}

QPainterPath theaterMasks() {
    const QPointF backCorner(10, 2.5);
    const QPointF frontCorner(2, 7);
    const QPainterPath front = mask(frontCorner, 12, 15);
    QPainterPath back = mask(backCorner, 12, 15).subtracted(maskFeatures(backCorner, 12, 15, false));
    // The back mask loses the front one's solid shape plus a rim: a stroke of 3 reaches 1.5
    // outwards, which leaves a gap of that width. The front's eyes and mouth are cut only
    // afterwards, so the back mask does not show through them.
    back = back.subtracted(stroked(front, 3).united(front));
    return back.united(front.subtracted(maskFeatures(frontCorner, 12, 15, true)));
}

QPainterPath xmark() {
    QPainterPath path;
    path.moveTo(5.5, 5.5);
    path.lineTo(18.5, 18.5);
    path.moveTo(18.5, 5.5);
    path.lineTo(5.5, 18.5);
    return stroked(path, 2.6);
}

QPainterPath trophy() {
    QPainterPath cup;
    // The parts overlap on purpose so that united joins them: the handles end just inside the
    // cup's curve, and the stand starts at 14, above the cup's lowest point at 14.5.
    cup.moveTo(6.5, 3);
    cup.lineTo(17.5, 3);
    cup.lineTo(17.5, 8);
    cup.cubicTo(17.5, 12, 15, 14.5, 12, 14.5);
    cup.cubicTo(9, 14.5, 6.5, 12, 6.5, 8);
    cup.closeSubpath();
    QPainterPath handles;
    handles.moveTo(6.5, 5);
    handles.cubicTo(2.5, 5, 2.5, 10.5, 7.5, 11);
    handles.moveTo(17.5, 5);
    handles.cubicTo(21.5, 5, 21.5, 10.5, 16.5, 11);
    QPainterPath stand;
    stand.addRect(QRectF(10.8, 14, 2.4, 4));
    stand.addRoundedRect(QRectF(7, 18, 10, 3.5), 1, 1);
    return cup.united(stroked(handles, 1.8)).united(stand);
}

// A glyph of the club font, its ink centred on the 24-point grid and scaled to span `span`.
QPainterPath centredGlyph(const QString& text, QFont::Weight weight, double span) {
    QFont font(fontFamily(ClubFontDesign::standard));
    font.setPixelSize(24);
    font.setWeight(weight);
    QPainterPath glyph;
    glyph.addText(0, 0, font, text);
    const QRectF ink = glyph.boundingRect();
    const double scale = span / std::max(ink.width(), ink.height());
    QTransform placement;
    // These steps act on the glyph in reverse order: its ink centre moves to the origin, is scaled
    // there, and then goes to (12, 12). Ink of 12 by 16 with a span of 20 gets a scale of 1.25 and
    // becomes 15 by 20.
    placement.translate(12, 12);
    placement.scale(scale, scale);
    placement.translate(-ink.center().x(), -ink.center().y());
    return placement.map(glyph);
}

QPainterPath spade() {
    return centredGlyph(QString(QChar(0x2660)), QFont::Normal, 20);
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ring(QPointF centre, double radius, double width) {
    // The width is shared equally by both sides of the radius: 9.5 with width 1.8 covers 8.6 to
    // 10.4.
    return circle(centre, radius + width / 2).subtracted(circle(centre, radius - width / 2));
}

QPainterPath polyline(std::initializer_list<QPointF> points, double width) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            // Without this move, the first lineTo would draw a line from the path's default start
            // at (0, 0).
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    return stroked(path, width);
}

QPainterPath roundedBox(QRectF box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// A filled arrowhead with its tip one unit ahead of a point, along a direction.
QPainterPath arrowHead(QPointF point, QPointF direction) {
    // The direction must have length 1, as it also sets the size. For the point (0, 0) and
    // direction (1, 0) the tip is at (3.2, 0) and the base corners are at (-1.6, 3.4) and (-1.6,
    // -3.4).
    const QPointF across(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(point + direction * 3.2);
    head.lineTo(point - direction * 1.6 + across * 3.4);
    head.lineTo(point - direction * 1.6 - across * 3.4);
    head.closeSubpath();
    return head;
}

QPainterPath chevron(bool pointsLeft) {
    return pointsLeft ? polyline({{15, 4}, {7, 12}, {15, 20}}, 2.6)
                      : polyline({{9, 4}, {17, 12}, {9, 20}}, 2.6);
}

QPainterPath chevronLeft() {
    return chevron(true);
}

QPainterPath chevronRight() {
    return chevron(false);
}

QPainterPath arrowClockwise() {
    const QRectF bounds(4.5, 4.5, 15, 15);
    constexpr double start = 135;
    // Qt counts arc angles in degrees anticlockwise from the right, so a negative sweep runs
    // clockwise. From 135 at the upper left it ends at -155, a little below the middle of the left
    // side, leaving a gap of 70 degrees.
    constexpr double sweep = -290;
    QPainterPath arc;
    arc.arcMoveTo(bounds, start);
    arc.arcTo(bounds, start, sweep);
    const double end = (start + sweep) * std::numbers::pi / 180;
    const QPointF tip = arc.currentPosition();
    // The clockwise tangent at the end angle, already of length 1. Its y is the plain cosine
    // because screen y points down.
    const QPointF direction(std::sin(end), std::cos(end));
    return stroked(arc, 2).united(arrowHead(tip, direction));
}

QPainterPath arrowTriangleBranch() {
    QPainterPath stem =
        polyline({{12, 21.5}, {12, 12.5}, {6.5, 6.5}}, 2).united(polyline({{12, 12.5}, {17.5, 6.5}}, 2));
    // Both components of a diagonal of length 1, as arrowHead expects.
    const double diagonal = std::sqrt(0.5);
    stem = stem.united(arrowHead({6.2, 6.2}, {-diagonal, -diagonal}));
    return stem.united(arrowHead({17.8, 6.2}, {diagonal, -diagonal}));
}

QPainterPath bookClosed() {
    return roundedBox({5, 2.5, 14, 19}, 2).subtracted(roundedBox({8, 2.5, 1.4, 19}, 0.2));
}

QPainterPath bookOpen() {
    QPainterPath left;
    left.moveTo(1.5, 5.5);
    left.quadTo(7, 4.5, 11.2, 7);
    left.lineTo(11.2, 20.5);
    left.quadTo(7, 18, 1.5, 19);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(22.5, 5.5);
    right.quadTo(17, 4.5, 12.8, 7);
    right.lineTo(12.8, 20.5);
    right.quadTo(17, 18, 22.5, 19);
    right.closeSubpath();
    return left.united(right);
}

QPainterPath checkmarkCircle() {
    return ring({12, 12}, 9.5, 1.8).united(polyline({{7.5, 12.5}, {10.5, 15.5}, {16.5, 8.5}}, 2.2));
}

QPainterPath circleCircle() {
    return ring({12, 12}, 9.5, 1.8).united(circle({12, 12}, 5));
}

QPainterPath circleFill() {
    return circle({12, 12}, 10);
}

QPainterPath circleHexagonGrid() {
    QPainterPath dots = circle({12, 12}, 10);
    // Six holes, 60 degrees apart and 5.6 from the centre, around a seventh in the middle.
    // Neighbours are also 5.6 apart, which leaves 2.4 between their edges.
    for (int index = 0; index < 6; ++index) {
        const double angle = index * std::numbers::pi / 3;
        dots = dots.subtracted(circle({12 + 5.6 * std::cos(angle), 12 + 5.6 * std::sin(angle)}, 1.6));
    }
    return dots.subtracted(circle({12, 12}, 1.6));
}

QPainterPath clock() {
    return ring({12, 12}, 9.5, 1.8).united(polyline({{12, 6.5}, {12, 12}, {16, 14.5}}, 1.8));
}

QPainterPath cpu() {
    QPainterPath chip = roundedBox({5.5, 5.5, 13, 13}, 2).subtracted(roundedBox({7.3, 7.3, 9.4, 9.4}, 1));
    chip = chip.united(roundedBox({9.5, 9.5, 5, 5}, 0.8));
    // Each pass adds one pin to each of the four sides. The pins end on the shell's edge, and
    // their round caps overlap it by 0.7, which joins them.
    for (double along : {9.0, 12.0, 15.0}) {
        chip = chip.united(polyline({{along, 2.5}, {along, 5.5}}, 1.4))
                   .united(polyline({{along, 18.5}, {along, 21.5}}, 1.4));
        chip = chip.united(polyline({{2.5, along}, {5.5, along}}, 1.4))
                   .united(polyline({{18.5, along}, {21.5, along}}, 1.4));
    }
    return chip;
}

QPainterPath eye() {
    QPainterPath outline;
    outline.moveTo(1.5, 12);
    // A quadratic curve reaches halfway to its control point, so the lids peak at 6.5 and 17.5,
    // not at 1 and 23.
    outline.quadTo(12, 1, 22.5, 12);
    outline.quadTo(12, 23, 1.5, 12);
    outline.closeSubpath();
    return stroked(outline, 1.8).united(circle({12, 12}, 3.6));
}

QPainterPath gearShape() {
    QPainterPath gear = circle({12, 12}, 7);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QTransform turn;
        turn.translate(12, 12);
        turn.rotate(tooth * 45.0);
        QPainterPath block;
        // The tooth is built about the origin, pointing up, and then turned into place. Its foot
        // at 5.5 lies inside the disc of radius 7, so no gap opens.
        block.addRoundedRect(QRectF(-1.9, -10.5, 3.8, 5), 0.8, 0.8);
        gear = gear.united(turn.map(block));
    }
    return gear.subtracted(circle({12, 12}, 3));
}

QPainterPath handRaised() {
    QPainterPath hand = roundedBox({6, 10.5, 12, 11.5}, 4);
    const double fingerTops[] = {4.5, 2.5, 3, 5};
    for (int finger = 0; finger < 4; ++finger) {
        // Each height is 14 minus the top, so all fingers end at y 14, well inside the palm that
        // begins at 10.5. A step of 3.05 for a width of 2.6 leaves 0.45 between them.
        hand = hand.united(
            roundedBox({6 + finger * 3.05, fingerTops[finger], 2.6, 14 - fingerTops[finger]}, 1.3));
    }
    QTransform thumbTurn;
    thumbTurn.translate(6.5, 15.5);
    thumbTurn.rotate(-35);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.4, -6.5, 2.8, 7.5), 1.4, 1.4);
    return hand.united(thumbTurn.map(thumb));
}

QPainterPath lightbulb() {
    QPainterPath bulb = ring({12, 9.5}, 6.5, 1.8);
    // The neck lines start almost exactly on the ring's inner edge, 5.6 from its centre, and their
    // round caps carry them into it.
    bulb = bulb.united(polyline({{9.5, 14.5}, {9.5, 17}}, 1.8))
               .united(polyline({{14.5, 14.5}, {14.5, 17}}, 1.8));
    return bulb.united(polyline({{9, 18}, {15, 18}}, 1.8)).united(polyline({{10, 21}, {14, 21}}, 1.8));
}

QPainterPath pauseFill() {
    return roundedBox({6, 4, 4.5, 16}, 1.2).united(roundedBox({13.5, 4, 4.5, 16}, 1.2));
}

QPainterPath playFill() {
    QPainterPath triangle;
    triangle.moveTo(7, 4);
    triangle.lineTo(19.5, 12);
    triangle.lineTo(7, 20);
    triangle.closeSubpath();
    // The added stroke rounds the corners and grows the triangle by 0.6 on every side.
    return triangle.united(stroked(triangle, 1.2));
}

// A head and shoulders filling a box, the shoulders cut level at its bottom.
QPainterPath person(QRectF box) {
    // Every measure follows from the width, and the shoulders are cut at 18 units, so the box's
    // height is not read. A box filled exactly is 18/16 as high as it is wide: 16 by 18, 14 by
    // 15.75 or 12 by 13.5.
    const double unit = box.width() / 16;
    QPainterPath head = circle({box.center().x(), box.top() + 4.5 * unit}, 4.2 * unit);
    QPainterPath shoulders;
    shoulders.addEllipse(QRectF(box.left(), box.top() + 10.5 * unit, box.width(), 14 * unit));
    QPainterPath level;
    level.addRect(QRectF(box.left(), box.top(), box.width(), 18 * unit));
    return head.united(shoulders.intersected(level));
}

QPainterPath personFill() {
    return person({4, 3, 16, 18});
}

QPainterPath personTwo() {
    const QPainterPath front = person({1, 5, 14, 15.75});
    QPainterPath back = person({10, 3, 12, 13.5});
    // Cutting away the front figure with a stroke of 2.4 leaves a gap of 1.2 between the two.
    return back.subtracted(stroked(front, 2.4).united(front)).united(front);
}

QPainterPath personThree() {
    const QPainterPath front = person({6, 6, 12, 13.5});
    QPainterPath sides = person({0.5, 4, 9, 10.125}).united(person({14.5, 4, 9, 10.125}));
    return sides.subtracted(stroked(front, 2.4).united(front)).united(front);
}

QPainterPath personBadgePlus() {
    return person({1, 4, 14, 15.75})
        .united(polyline({{19, 6}, {19, 14}}, 2))
        .united(polyline({{15, 10}, {23, 10}}, 2));
}

QPainterPath personCropCircle() {
    // Clips the figure at 8.6, just short of the ring's inner edge at 8.8, so the shoulders do not
    // touch it.
    const QPainterPath inside = circle({12, 12}, 8.6);
    return ring({12, 12}, 9.6, 1.6).united(person({5.5, 5, 13, 14.6}).intersected(inside));
}

QPainterPath threeCircle() {
    return ring({12, 12}, 9.5, 1.8).united(centredGlyph(QStringLiteral("3"), QFont::Bold, 10.5));
}

QPainterPath plusCircle() {
    return ring({12, 12}, 9.5, 1.8)
        .united(polyline({{12, 7}, {12, 17}}, 2))
        .united(polyline({{7, 12}, {17, 12}}, 2));
}

// A pole with a flag of four by three squares, every other one filled.
QPainterPath flagCheckered() {
    QPainterPath pole;
    pole.moveTo(5, 3);
    pole.lineTo(5, 21.5);
    const QRectF flag(6, 3.5, 14, 10);
    QPainterPath frame;
    frame.addRect(flag);
    QPainterPath squares;
    const double side = flag.width() / 4;
    const double rowHeight = flag.height() / 3;
    for (int row = 0; row < 3; ++row) {
        // Starting at row % 2 shifts every other row: columns 0 and 2, then 1 and 3, then 0 and 2.
        for (int column = row % 2; column < 4; column += 2) {
            squares.addRect(
                QRectF(flag.left() + column * side, flag.top() + row * rowHeight, side, rowHeight));
        }
    }
    return stroked(pole, 2).united(stroked(frame, 1.2)).united(squares);
}

QPainterPath spadeOutline() {
    return stroked(spade(), 1.5);
}

QPainterPath trophyOutline() {
    return stroked(trophy(), 1.5);
}

// The table is built on the first call and kept. It stores the builders, not their paths, so a
// glyph's font is looked up only when its symbol is asked for. Some names share a builder, such as
// chevron.left and chevron.backward.
const std::map<QString, std::function<QPainterPath()>>& outlines() {
    static const std::map<QString, std::function<QPainterPath()>> table{
        {QStringLiteral("sparkle"), sparkle},
        {QStringLiteral("sparkles"), sparkles},
        {QStringLiteral("arrow.down"), arrowDown},
        {QStringLiteral("waveform.path"), waveformPath},
        {QStringLiteral("theatermasks"), theaterMasks},
        {QStringLiteral("xmark"), xmark},
        {QStringLiteral("trophy.fill"), trophy},
        {QStringLiteral("suit.spade.fill"), spade},
        {QStringLiteral("suit.spade"), spadeOutline},
        {QStringLiteral("trophy"), trophyOutline},
        {QStringLiteral("chevron.left"), chevronLeft},
        {QStringLiteral("chevron.backward"), chevronLeft},
        {QStringLiteral("chevron.right"), chevronRight},
        {QStringLiteral("chevron.forward"), chevronRight},
        {QStringLiteral("arrow.clockwise"), arrowClockwise},
        {QStringLiteral("arrow.triangle.branch"), arrowTriangleBranch},
        {QStringLiteral("book"), bookOpen},
        {QStringLiteral("book.closed"), bookClosed},
        {QStringLiteral("checkmark.circle"), checkmarkCircle},
        {QStringLiteral("circle.circle"), circleCircle},
        {QStringLiteral("circle.fill"), circleFill},
        {QStringLiteral("circle.hexagongrid"), circleHexagonGrid},
        {QStringLiteral("clock"), clock},
        {QStringLiteral("cpu"), cpu},
        {QStringLiteral("eye"), eye},
        {QStringLiteral("flag.checkered"), flagCheckered},
        {QStringLiteral("gearshape"), gearShape},
        {QStringLiteral("hand.raised"), handRaised},
        {QStringLiteral("lightbulb"), lightbulb},
        {QStringLiteral("pause.fill"), pauseFill},
        {QStringLiteral("play.fill"), playFill},
        {QStringLiteral("person.fill"), personFill},
        {QStringLiteral("person.2"), personTwo},
        {QStringLiteral("person.3"), personThree},
        {QStringLiteral("person.badge.plus"), personBadgePlus},
        {QStringLiteral("person.crop.circle"), personCropCircle},
        {QStringLiteral("plus.circle"), plusCircle},
        {QStringLiteral("3.circle"), threeCircle},
    };
    return table;
}

} // namespace

ClubSymbol::ClubSymbol(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

// An unknown name is kept and announced like any other; known() then returns false and paint draws
// nothing.
void ClubSymbol::setName(const QString& value) {
    if (value == symbolName) {
        return;
    }
    symbolName = value;
    update();
    emit nameChanged();
}

void ClubSymbol::setColor(const QColor& value) {
    if (value == symbolColor) {
        return;
    }
    symbolColor = value;
    update();
    emit colorChanged();
}

bool ClubSymbol::known() const {
    return outlines().count(symbolName) == 1;
}

QPainterPath ClubSymbol::outline(const QString& name) {
    const auto found = outlines().find(name);
    return found == outlines().end() ? QPainterPath() : found->second();
}

QStringList ClubSymbol::names() {
    QStringList all;
    // The map is sorted by name, so the list has a fixed order that starts with 3.circle.
    for (const auto& entry : outlines()) {
        all.append(entry.first);
    }
    return all;
}

void ClubSymbol::paint(QPainter* painter) {
    const QPainterPath path = outline(symbolName);
    if (path.isEmpty()) {
        return;
    }
    const double side = std::min(width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    // The offset comes before the scale, so it is in item units. In an item of 48 by 30 the side
    // is 30: the grid moves 9 to the right and each of its units becomes 1.25.
    painter->translate((width() - side) / 2, (height() - side) / 2);
    painter->scale(side / 24, side / 24);
    painter->fillPath(path, symbolColor);
}
